#pragma once
// Ray casts against the 3D colliders of the scene. Only enabled colliders
// on active objects, on a layer of the mask, are hit.
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/physics/Collider.h"

namespace engine {

class Physics3D {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest hit; ties go to the collider made first.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                           int layerMask = kDefaultRaycastLayers);
  static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                           int layerMask = kDefaultRaycastLayers);
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            int layerMask = kDefaultRaycastLayers);

  // The scene's gravity, as the game sets it.
  static Vector3 gravity;
};

}  // namespace engine
