/*
 * Reads a tagged value back as the type a caller wants: each conversion checks the kind first and
 * answers a default when it has no rule for that kind, so a mismatch never fails.
 */
#include "engine/core/Value.h"

#include <cmath>

namespace engine {

bool Value::AsBool() const {
  if (kind_ == Kind::Bool) return b_;
  if (kind_ == Kind::Int) return i_ != 0;
  return false;
}
int Value::AsInt() const {
  if (kind_ == Kind::Int) return i_;
  if (kind_ == Kind::Float) {
    // Out of range or not a number would be undefined as an int.
    if (std::isnan(f_)) return 0;
    // As a float this limit rounds up to 2147483648; the next float below, 2147483520, still fits
    // an int.
    if (f_ >= 2147483647.0f) return 2147483647;
    if (f_ <= -2147483648.0f) return -2147483647 - 1;
    // Drops the fraction towards zero: 2.9 gives 2, -2.9 gives -2.
    return static_cast<int>(f_);
  }
  if (kind_ == Kind::Bool) return b_ ? 1 : 0;
  return 0;
}
float Value::AsFloat() const {
  if (kind_ == Kind::Float) return f_;
  if (kind_ == Kind::Int) return static_cast<float>(i_);
  return 0.0f;
}
std::string Value::AsString() const { return kind_ == Kind::String ? s_ : std::string(); }
Vector3 Value::AsVector3() const { return kind_ == Kind::Vector3 ? p_ : Vector3{}; }
GameObject* Value::AsObject() const { return kind_ == Kind::Object ? o_ : nullptr; }
std::string Value::Describe() const {
  switch (kind_) {
    case Kind::None: return "none";
    case Kind::Bool: return b_ ? "true" : "false";
    case Kind::Int: return std::to_string(i_);
    case Kind::Float: return std::to_string(f_);
    case Kind::String: return '"' + s_ + '"';
    case Kind::Vector3: return "(" + std::to_string(p_.x) + "," + std::to_string(p_.y) + "," + std::to_string(p_.z) + ")";
    // The pointer is not followed, so a null object also prints as "object".
    case Kind::Object: break;
  }
  return "object";
}

}  // namespace engine
