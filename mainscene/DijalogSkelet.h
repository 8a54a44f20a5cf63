#pragma once
// What every dialog and panel of the main scene shares: it registers its
// name while shown (rooms ignore taps then), reads taps through the
// interface camera (a press and a release on the same button act on the
// button's name, with the pressed look between), and the back key.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}
class KontrolaProtokaKrozEkrane;

class DijalogSkelet : public engine::Component {
 public:
  engine::Ref<engine::Camera> HudCamera;
  engine::Ref<KontrolaProtokaKrozEkrane> kontrolaProtoka;
  // Registered in Konstante::activeDialogs while shown; empty: none.
  std::string imeDijaloga;
  // The button under the last press.
  engine::Ref<engine::GameObject> rez2dKamera;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The object under the screen point, or null (nothing while taps are
  // blocked or a full-screen native ad shows).
  engine::GameObject* RaycastFunct2DCamera(engine::Vector3 tacka) const;
  virtual void KlikNa2DObjekat(const std::string& ime) = 0;
  // A release after a press that hit `pritisnut` (given its released look);
  // `pusten` is under the finger now, or null. Acts only when they are one.
  virtual void Otpusten(engine::GameObject* pritisnut, engine::GameObject* pusten);
  // The device back key, unless a full-screen native ad shows.
  virtual void Nazad() {}
};
