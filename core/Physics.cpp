/*
 * Wraps the engine's ray casts behind one guard and builds the tap test on top of them. Each
 * Raycast overload casts first and hands the result to Guarded, which decides what the caller
 * sees. Tap goes through these overloads, so the open dialog blocks it too.
 */
#include "core/Physics.h"

#include <optional>

#include "core/Konstante.h"
#include "engine/base/Log.h"
#include "engine/physics/Camera.h"

namespace {
bool Guarded(const std::optional<engine::RaycastHit>& found, engine::RaycastHit& hit) {
  if (Konstante::NativeInterstitialDialogOn) {
    engine::Log::Debug("blokiran klik");
    hit = {};
    return false;
  }
  // A miss overwrites the caller's hit with an empty one, so no earlier result is left in it.
  hit = found.value_or(engine::RaycastHit{});
  return found.has_value();
}
}  // namespace

bool Physics::Raycast(const engine::Ray& ray, engine::RaycastHit& hit, float maxDistance) {
  return Guarded(engine::Physics3D::Raycast(ray, maxDistance), hit);
}

bool Physics::Raycast(const engine::Ray& ray, engine::RaycastHit& hit) {
  return Guarded(engine::Physics3D::Raycast(ray), hit);
}

bool Physics::Raycast(engine::Vector3 origin, engine::Vector3 direction, engine::RaycastHit& hit) {
  return Guarded(engine::Physics3D::Raycast(origin, direction), hit);
}

bool Physics::Raycast(engine::Vector3 origin, engine::Vector3 direction, engine::RaycastHit& hit, float maxDistance,
                      int layerMask) {
  return Guarded(engine::Physics3D::Raycast(origin, direction, maxDistance, layerMask), hit);
}

engine::GameObject* Physics::Tap(const engine::Camera* kamera, engine::Vector3 tacka, engine::RaycastHit& hit,
                                 float domet) {
  // Cleared before the early return, so a blocked tap leaves no old hit behind.
  hit = {};
  if (Konstante::blockAllClicks || !kamera) return nullptr;
  // tacka is a copy, so the caller's point is unchanged; a point with z 0 becomes z 4.71.
  tacka.z += kDubinaTapa;
  return Raycast(kamera->ScreenPointToRay(tacka), hit, domet) ? hit.gameObject() : nullptr;
}

engine::GameObject* Physics::Tap(const engine::Camera* kamera, engine::Vector3 tacka, float domet) {
  engine::RaycastHit hit;
  return Tap(kamera, tacka, hit, domet);
}
