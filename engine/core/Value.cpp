#include "engine/core/Value.h"

#include <cmath>

namespace engine {

bool Value::AsBool() const {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* i = std::get_if<int>(&v)) return *i != 0;
  return false;
}
int Value::AsInt() const {
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* f = std::get_if<float>(&v)) {
    // Out of range or not a number would be undefined as an int.
    if (std::isnan(*f)) return 0;
    if (*f >= 2147483647.0f) return 2147483647;
    if (*f <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(*f);
  }
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  return 0;
}
float Value::AsFloat() const {
  if (auto* f = std::get_if<float>(&v)) return *f;
  if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
  return 0.0f;
}
std::string Value::AsString() const {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}
Vector3 Value::AsVector3() const {
  if (auto* p = std::get_if<Vector3>(&v)) return *p;
  return {};
}
GameObject* Value::AsObject() const {
  if (auto* o = std::get_if<GameObject*>(&v)) return *o;
  return nullptr;
}
std::string Value::Describe() const {
  switch (v.index()) {
    case 0: return "none";
    case 1: return AsBool() ? "true" : "false";
    case 2: return std::to_string(AsInt());
    case 3: return std::to_string(AsFloat());
    case 4: return '"' + AsString() + '"';
    case 5: { auto p = AsVector3(); return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + ")"; }
    default: return "object";
  }
}

}  // namespace engine
