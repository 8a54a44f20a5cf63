#pragma once
// The tap ray cast every screen uses. While the full-screen native-ad
// dialog is open (Konstante::NativeInterstitialDialogOn) it casts as asked
// but reports no hit and logs "blokiran klik", so taps cannot reach the
// game behind the dialog. It does not look at Konstante::blockAllClicks:
// tap handlers test that themselves.
#include "engine/base/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/Ray.h"

class Physics {
 public:
  static bool Raycast(const engine::Ray& ray, engine::RaycastHit& hit, float maxDistance);
  static bool Raycast(const engine::Ray& ray, engine::RaycastHit& hit);
  static bool Raycast(engine::Vector3 origin, engine::Vector3 direction, engine::RaycastHit& hit);
  static bool Raycast(engine::Vector3 origin, engine::Vector3 direction, engine::RaycastHit& hit, float maxDistance,
                      int layerMask);
};
