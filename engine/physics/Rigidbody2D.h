#pragma once
// A body that moves its object in the x-y plane at the fixed step: gravity
// (Physics2D::gravity times gravityScale) and forces change its velocity,
// the velocity its position. Bodies do not push one another; they only
// make trigger contacts happen.
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  Vector2 velocity;
  float gravityScale = 1;
  float mass = 1;
  float drag = 0;
  // Kinematic bodies keep their velocity: no gravity, no forces.
  bool isKinematic = false;
  // Not simulated: neither moves nor makes contacts.
  bool simulated = true;

  // A force acts over the next fixed step; an impulse changes the velocity now.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // The force given in the object's own axes.
  void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  Vector2 position() const;

  // One fixed step of `dt` seconds (the physics step calls it).
  void Step(float dt, Vector2 gravity);

 private:
  Vector2 force_;
};

}  // namespace engine
