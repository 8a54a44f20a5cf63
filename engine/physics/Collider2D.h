#pragma once
// 2D colliders in the world's x-y plane. The shape follows its object's
// position, rotation about z and scale; z plays no part except in choosing
// between overlapping colliders (the lowest z wins).
#include <array>

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

class Rigidbody2D;

// A shape in world space: a circle, or a convex quadrilateral.
struct Shape2D {
  bool circle = false;
  Vector2 center;
  float radius = 0;
  std::array<Vector2, 4> corners{};

  bool Contains(Vector2 p) const;
  bool Overlaps(const Shape2D& other) const;
  // Distance along a unit direction to the first crossing of the outline
  // (the origin outside); negative when the ray misses. `normal` is the
  // outline's outward normal there.
  float RayEntry(Vector2 origin, Vector2 direction, Vector2& normal) const;
};

class Collider2D : public Component {
 public:
  Vector2 offset;
  bool isTrigger = false;

  virtual Shape2D worldShape() const = 0;
  bool OverlapPoint(Vector2 point) const { return worldShape().Contains(point); }
  // The body this collider moves with (its own object's or a parent's).
  Rigidbody2D* attachedRigidbody() const;
  Vector3 worldCenter() const;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};
  Shape2D worldShape() const override;
};

// Stays a circle under any scale: the larger of x and y scale sizes it.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  Shape2D worldShape() const override;
};

// A component that wants to hear of trigger contacts derives from this as
// well as from Component: when two 2D colliders start to overlap (one a
// trigger, one moving with a Rigidbody2D), every such component on each
// collider's object is told of the other collider, once per contact.
class TriggerListener2D {
 public:
  virtual ~TriggerListener2D() = default;
  virtual void OnTriggerEnter2D(Collider2D* other) = 0;
};

}  // namespace engine
