#pragma once
// 3D colliders: the shapes ray casts hit. Each shape is given in its
// object's local space and follows the object's position, rotation and
// scale. A ray that starts inside a shape does not hit that shape.
#include <optional>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/physics/Ray.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  // Mesh colliders only: the hit triangle, the hit's weights on its three
  // corners and the texture coordinate interpolated with them.
  int triangleIndex = -1;
  Vector3 barycentricCoordinate;
  Vector2 textureCoord;

  GameObject* gameObject() const;
  Transform* transform() const;
};

class Collider : public Component {
 public:
  bool isTrigger = false;  // ray casts hit triggers too

  // The nearest hit of this shape alone within maxDistance.
  virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const = 0;
  // The shape's centre in world space.
  virtual Vector3 worldCenter() const = 0;
};

class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size{1, 1, 1};
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;
  Vector3 worldCenter() const override;
};

// Stays a sphere under any scale: the largest scale axis sizes it.
class SphereCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;
  Vector3 worldCenter() const override;
};

// A cylinder with round ends along one local axis (0 x, 1 y, 2 z); height
// is end to end.
class CapsuleCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;
  float height = 2;
  int direction = 1;
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;
  Vector3 worldCenter() const override;
};

}  // namespace engine
