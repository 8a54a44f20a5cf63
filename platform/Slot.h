#pragma once
// The current implementation of one service: the offline stand-in unless a
// test or the window host put another in. A process reset drops it, so the
// next use makes a fresh stand-in.
#include <memory>

#include "engine/base/ProcessState.h"

namespace platform {

template <class Interface, class Default>
class Slot {
 public:
  Slot() { engine::ProcessState::Register([this] { impl_.reset(); }); }
  Interface& Get() {
    if (!impl_) impl_ = std::make_unique<Default>();
    return *impl_;
  }
  void Set(std::unique_ptr<Interface> impl) { impl_ = std::move(impl); }
  // The stand-in when it is the current implementation, else null.
  Default* Offline() { return dynamic_cast<Default*>(&Get()); }

 private:
  std::unique_ptr<Interface> impl_;
};

}  // namespace platform
