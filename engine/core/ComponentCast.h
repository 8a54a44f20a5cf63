#pragma once
// A checked cast of a component to a class it may be, without the run-time
// type walk of dynamic_cast on every call. Each concrete component class
// gets a small number when it is added to an object; the answer for that
// class (not a T, or where its T part lies) is remembered per T. The
// answer is the same as dynamic_cast's: a class is a T or it is not.
#include <atomic>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine {

namespace componentcast {

inline constexpr int kMaxKinds = 1024;
// The number of a concrete class (1..kMaxKinds-1); 0 once every number is
// taken, and then casts fall back to dynamic_cast.
uint16_t KindOf(const std::type_info& type);

// Where the T part of a class lies from its Component part, plus one
// (0: not looked up yet); kNotA: the class is not a T.
inline constexpr int32_t kNotA = INT32_MIN;
template <class T>
inline std::atomic<int32_t> gWhere[kMaxKinds];

}  // namespace componentcast

// dynamic_cast<T*>(c) for a component; null for null.
template <class T>
T* ComponentAs(Component* c) {
  if (!c) return nullptr;
  const uint16_t kind = c->castKind();
  if (kind == 0) return dynamic_cast<T*>(c);
  std::atomic<int32_t>& where = componentcast::gWhere<std::remove_cv_t<T>>[kind];
  int32_t w = where.load(std::memory_order_relaxed);
  if (w == 0) {
    // Every thread that gets here finds the same answer.
    T* t = dynamic_cast<T*>(c);
    if (!t) {
      w = componentcast::kNotA;
    } else {
      auto off = reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c);
      if (off >= INT32_MAX || off <= INT32_MIN) return t;
      w = off >= 0 ? static_cast<int32_t>(off + 1) : static_cast<int32_t>(off);
    }
    where.store(w, std::memory_order_relaxed);
  }
  if (w == componentcast::kNotA) return nullptr;
  const auto off = w > 0 ? w - 1 : w;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + off);
}
template <class T>
const T* ComponentAs(const Component* c) {
  return ComponentAs<T>(const_cast<Component*>(c));
}

}  // namespace engine
