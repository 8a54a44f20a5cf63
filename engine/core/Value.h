#pragma once
// The one argument a message, an invocation or a host call may carry.
#include <string>
#include <variant>

#include "engine/base/Math.h"

namespace engine {

class GameObject;

struct Value {
  std::variant<std::monostate, bool, int, float, std::string, Vector3, GameObject*> v;

  Value() = default;
  Value(bool b) : v(b) {}
  Value(int i) : v(i) {}
  Value(float f) : v(f) {}
  Value(double d) : v(static_cast<float>(d)) {}
  Value(const char* s) : v(std::string(s)) {}
  Value(std::string s) : v(std::move(s)) {}
  Value(Vector3 p) : v(p) {}
  Value(GameObject* o) : v(o) {}

  bool empty() const { return v.index() == 0; }
  // Conversions used when a method's parameter type differs from the
  // value's (ints and floats convert; anything else answers the default).
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  std::string AsString() const;
  Vector3 AsVector3() const;
  GameObject* AsObject() const;
  std::string Describe() const;
};

}  // namespace engine
