#pragma once
// The one argument a message, an invocation or a host call may carry.
// A tagged value rather than a std::variant: this header is in nearly
// every source.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/Math.h"

namespace engine {

class GameObject;

struct Value {
  enum class Kind : std::uint8_t { None, Bool, Int, Float, String, Vector3, Object };

  Value() = default;
  Value(bool b) : kind_(Kind::Bool), b_(b) {}
  Value(int i) : kind_(Kind::Int), i_(i) {}
  Value(float f) : kind_(Kind::Float), f_(f) {}
  Value(double d) : kind_(Kind::Float), f_(static_cast<float>(d)) {}
  Value(const char* s) : kind_(Kind::String), s_(s) {}
  Value(std::string s) : kind_(Kind::String), s_(std::move(s)) {}
  Value(Vector3 p) : kind_(Kind::Vector3), p_(p) {}
  Value(GameObject* o) : kind_(Kind::Object), o_(o) {}

  Kind kind() const { return kind_; }
  bool empty() const { return kind_ == Kind::None; }
  // Conversions used when a method's parameter type differs from the
  // value's (ints and floats convert; anything else answers the default).
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  std::string AsString() const;
  Vector3 AsVector3() const;
  GameObject* AsObject() const;
  std::string Describe() const;

 private:
  Kind kind_ = Kind::None;
  bool b_ = false;
  int i_ = 0;
  float f_ = 0.0f;
  std::string s_;
  Vector3 p_{};
  GameObject* o_ = nullptr;
};

}  // namespace engine
