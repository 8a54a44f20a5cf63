#pragma once
// The current instance of a component class, kept as a static of the class:
//
//   static inline engine::InstanceSlot<Kitchen> instance;
//
// The class fills it in its creation or enable step (`instance = this`) and
// empties it in its destroy or disable step (`instance.Clear(this)`); a
// process reset empties it too. It holds a Ref, so it answers null once the
// component is freed even when no step emptied it: it never dangles.
// Callers read it as a pointer: `if (Kitchen::instance)`,
// `Kitchen::instance->OpenFridge()`.
#include <cstddef>

#include "engine/base/ProcessState.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class InstanceSlot {
 public:
  InstanceSlot() { ProcessState::Register([this] { ref_ = nullptr; }); }
  InstanceSlot(const InstanceSlot&) = delete;
  InstanceSlot& operator=(const InstanceSlot&) = delete;

  InstanceSlot& operator=(T* p) {
    ref_ = Ref<T>(p);
    return *this;
  }
  InstanceSlot& operator=(std::nullptr_t) {
    ref_ = nullptr;
    return *this;
  }
  // Empties the slot if `p` is still its instance, so that a copy on its
  // way out leaves the one that took its place.
  void Clear(const T* p) {
    if (ref_.get() == p) ref_ = nullptr;
  }

  T* get() const { return ref_.get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  template <class U>
  bool operator==(U* p) const {
    return get() == p;
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  Ref<T> ref_;
};

}  // namespace engine
