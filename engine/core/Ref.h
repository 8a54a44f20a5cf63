#pragma once
// A reference to an engine object that never dangles: it answers null
// once the object has been freed (at the end of the frame it was
// destroyed in), as game code expects when it tests a field for presence.
#include <memory>

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& p) : ptr_(p), raw_(p.get()) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : ptr_(o.weak()), raw_(o.get()) {}
  // From a live object that is owned by the engine (has shared ownership).
  Ref(T* p) {
    if (p) {
      if (auto sp = std::static_pointer_cast<T>(p->SharedFromThis())) { ptr_ = sp; raw_ = p; }
    }
  }

  T* get() const { return ptr_.expired() ? nullptr : raw_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  const std::weak_ptr<T>& weak() const { return ptr_; }

  template <class U>
  bool operator==(const Ref<U>& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  std::weak_ptr<T> ptr_;
  T* raw_ = nullptr;
};

}  // namespace engine
