#pragma once
// A half-line from an origin along a unit direction.
#include "engine/base/Math.h"

namespace engine {

// What ray casts and point queries see unless told otherwise: every layer
// but layer 2, "Ignore Raycast".
inline constexpr int kDefaultRaycastLayers = ~(1 << 2);

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};
  Ray() = default;
  // The direction is normalised (a zero direction stays zero and hits nothing).
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
