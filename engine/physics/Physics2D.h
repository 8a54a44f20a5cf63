#pragma once
// Queries against the 2D colliders of the scene, and the 2D physics step:
// bodies move at each fixed step, then contacts with triggers are found.
// Only enabled colliders on active objects take part; triggers are found
// by queries too.
#include <limits>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Ray.h"

namespace engine {

class GameObject;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;

  explicit operator bool() const { return collider != nullptr; }
  GameObject* gameObject() const;
  Transform* transform() const;
};

class Physics2D {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The collider holding the point; of several, the one with the lowest z.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kDefaultRaycastLayers);
  // The first collider along the ray. A collider holding the origin is hit
  // at distance 0; a zero direction or distance asks only what is at the
  // origin. No hit answers a hit whose collider is null.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                              int layerMask = kDefaultRaycastLayers);

  static Vector2 gravity;

  // One physics step (the frame loop's physics phase calls it).
  static void Step(float dt);
};

}  // namespace engine
