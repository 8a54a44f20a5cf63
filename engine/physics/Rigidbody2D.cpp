/*
 * Gathers forces between fixed steps, then turns them, gravity and drag into velocity and the
 * velocity into a new position.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

ENGINE_CLASS(Rigidbody2D, Component)
    .Field(ENGINE_FIELD(Rigidbody2D, velocity))
    .Field(ENGINE_FIELD(Rigidbody2D, gravityScale))
    .Field(ENGINE_FIELD(Rigidbody2D, mass))
    .Field(ENGINE_FIELD(Rigidbody2D, drag))
    .Field(ENGINE_FIELD(Rigidbody2D, isKinematic))
    .Field(ENGINE_FIELD(Rigidbody2D, simulated));

namespace {
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
// Keeps the divisor above zero: a zero, negative or NaN mass counts as 1e-6.
float Mass(float m) { return m > 1e-6f ? m : 1e-6f; }
}  // namespace

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!Finite(force)) return;
  if (mode == ForceMode2D::Impulse) velocity += force / Mass(mass);
  else force_ += force;
}

void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) {
  Vector3 w = transform().TransformDirection({force.x, force.y, 0});
  AddForce({w.x, w.y}, mode);
}

Vector2 Rigidbody2D::position() const {
  Vector3 p = transform().position();
  return {p.x, p.y};
}

void Rigidbody2D::Step(float dt, Vector2 gravity) {
  if (!isKinematic) {
    velocity += (gravity * gravityScale + force_ / Mass(mass)) * dt;
    // Dividing slows the body without turning it back, however large the step: drag 2 over 0.5 s
    // gives 1 / (1 + 1), half the speed.
    if (drag > 0) velocity = velocity * (1 / (1 + drag * dt));
  }
  // Cleared for kinematic bodies too, so forces given meanwhile do not burst out later.
  force_ = {};
  if (!Finite(velocity)) velocity = {};
  Vector3 p = transform().position();
  transform().setPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
}

}  // namespace engine
