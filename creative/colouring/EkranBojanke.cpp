/*
 * Turns the pointer's state in a frame into press, hold and release calls for the deriving screen.
 * The object hit by the press stays in rez2dKamera, and later hits are compared with it. The back
 * key is read ahead of the CitaDodire gate, so a screen that takes no taps still gets NazadPusten.
 */
#include "creative/colouring/EkranBojanke.h"

#include "core/ButtonAnimationHelper.h"
#include "core/Konstante.h"
#include "core/Physics.h"
#include "engine/input/Input.h"

using engine::Input;

engine::GameObject* EkranBojanke::Pogodi(engine::Vector3 ekran, engine::RaycastHit& hit) const {
  return Physics::Tap(HudCamera.get(), ekran, hit);
}

void EkranBojanke::Update() {
  if (Input::GetBackUp() && !Konstante::prikazanNativeInterstitial && !Konstante::NativeInterstitialDialogOn)
    NazadPusten();
  if (!CitaDodire()) {
    // Forgetting the object here keeps a press begun before a dialog opened from ending as a click
    // after it closes.
    rez2dKamera = nullptr;
    return;
  }
  engine::RaycastHit hit;
  if (Input::GetMouseButtonDown(0)) {
    rez2dKamera = Pogodi(Input::mousePosition(), hit);
    if (rez2dKamera) {
      ButtonAnimationHelper::AnimacijaDugmeta(rez2dKamera, false);
      Pritisnut(*rez2dKamera, hit);
    }
  } else if (Input::GetMouseButtonUp(0) && rez2dKamera) {
    engine::GameObject* pritisnut = rez2dKamera;
    // Cleared before the handlers run, so a Klik that switches screens leaves no old press behind.
    rez2dKamera = nullptr;
    ButtonAnimationHelper::AnimacijaDugmeta(pritisnut, true);
    // The ray is cast before Pusten, which may move the object away from the finger.
    const bool naIstom = Pogodi(Input::mousePosition(), hit) == pritisnut;
    Pusten(*pritisnut);
    if (naIstom) Klik(pritisnut->name(), hit);
  } else if (Input::GetMouseButton(0) && rez2dKamera) {
    engine::GameObject* pritisnut = rez2dKamera;
    Drzi(*pritisnut, Pogodi(Input::mousePosition(), hit) == pritisnut ? &hit : nullptr);
  }
}
