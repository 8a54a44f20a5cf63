#pragma once
// Multicast events: handlers are added with an owner key (any pointer) so
// that the owner can remove its own handlers.
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(const void* owner, Handler h) { handlers_.push_back({owner, std::move(h), nextId_++}); }
  void Add(Handler h) { Add(nullptr, std::move(h)); }
  // Removes every handler added with this owner.
  void Remove(const void* owner) {
    std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; });
  }
  void Clear() { handlers_.clear(); }
  size_t Count() const { return handlers_.size(); }
  // Handlers added or removed while raising take effect from the next raise
  // (a removed one is no longer called).
  void Raise(Args... args) {
    auto now = handlers_;
    for (auto& e : now) {
      bool still = false;
      for (auto& h : handlers_) if (h.id == e.id) { still = true; break; }
      if (still && e.fn) e.fn(args...);
    }
  }

 private:
  struct Entry {
    const void* owner;
    Handler fn;
    unsigned long id;
  };
  std::vector<Entry> handlers_;
  unsigned long nextId_ = 1;
};

}  // namespace engine
