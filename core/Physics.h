#pragma once
// The tap ray cast every screen uses. While the full-screen native-ad
// dialog is open (Konstante::NativeInterstitialDialogOn) it casts as asked
// but reports no hit and logs "blokiran klik", so taps cannot reach the
// game behind the dialog. It does not look at Konstante::blockAllClicks:
// tap handlers test that themselves; Tap does.
#include "engine/base/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/Ray.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class Physics {
 public:
  static bool Raycast(const engine::Ray& ray, engine::RaycastHit& hit, float maxDistance);
  static bool Raycast(const engine::Ray& ray, engine::RaycastHit& hit);
  static bool Raycast(engine::Vector3 origin, engine::Vector3 direction, engine::RaycastHit& hit);
  static bool Raycast(engine::Vector3 origin, engine::Vector3 direction, engine::RaycastHit& hit, float maxDistance,
                      int layerMask);

  // What a tap at the screen point hits through `kamera`: the ray starts at
  // the tap's depth and reaches `domet` units. Nothing while every click is
  // blocked (Konstante::blockAllClicks) or without a camera.
  static constexpr float kDubinaTapa = 4.71f;
  static constexpr float kDometTapa = 30;
  static engine::GameObject* Tap(const engine::Camera* kamera, engine::Vector3 tacka, float domet = kDometTapa);
  static engine::GameObject* Tap(const engine::Camera* kamera, engine::Vector3 tacka, engine::RaycastHit& hit,
                                 float domet = kDometTapa);
};
