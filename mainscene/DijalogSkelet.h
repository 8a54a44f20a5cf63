#pragma once
// What every dialog and panel of the main scene shares: it registers its
// name while shown (rooms ignore taps then), reads taps through the
// interface camera (a press and a release on the same button act on the
// button's name, with the pressed look between), and the back key. A
// dialog that has a click plays it (entry 0 of its own sound table, else of
// the scene's) on every acting tap, before its buttons are looked at.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}
class KontrolaProtokaKrozEkrane;
class KontrolaZvuka;

class DijalogSkelet : public engine::Component {
 public:
  // The click of an acting tap: none (the dialog plays its own), an
  // interface click or a plain one.
  enum class Klik { Nema, Interfejs, Obican };

  engine::Ref<engine::Camera> HudCamera;
  engine::Ref<KontrolaProtokaKrozEkrane> kontrolaProtoka;
  // The dialog's own sound table; empty: the scene's.
  engine::Ref<KontrolaZvuka> kontrolaZvuka;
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

 protected:
  Klik klik_ = Klik::Nema;
  // Whether a tap on this button plays the click (all do unless a dialog says).
  virtual bool KlikSeCuje(const std::string&) const { return true; }
  // The navigator the dialog was given, else the scene's.
  KontrolaProtokaKrozEkrane* Navigator() const;
};
