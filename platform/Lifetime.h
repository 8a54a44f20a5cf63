#pragma once
// Guards work that outlives the service that queued it: a delayed answer or
// a posted action captured `this`, and the service may have been swapped out
// (a test, a process reset) before it runs. Guarded work then does nothing.
// Main-thread work only: the check and the destruction happen on one thread.
#include <memory>
#include <utility>

namespace platform {

class Lifetime {
 public:
  template <class F>
  auto Guard(F f) const {
    return [alive = std::weak_ptr<char>(token_), f = std::move(f)](auto&&... args) mutable {
      if (alive.lock()) f(std::forward<decltype(args)>(args)...);
    };
  }
  // For holders that outlive the owner and check it themselves.
  std::weak_ptr<char> Token() const { return token_; }

 private:
  std::shared_ptr<char> token_ = std::make_shared<char>(0);
};

}  // namespace platform
