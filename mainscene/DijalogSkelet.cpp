/*
 * Turns presses and releases into named button actions for the dialogs built on it. Update
 * remembers the button under a press and, on release, hands it with the object now under the
 * finger to Otpusten, which plays the click and calls the dialog's KlikNa2DObjekat.
 */
#include "mainscene/DijalogSkelet.h"

#include "core/ButtonAnimationHelper.h"
#include "core/Konstante.h"
#include "core/KontrolaZvuka.h"
#include "core/Physics.h"
#include "engine/core/ClassRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"

using K = Konstante;

void DijalogSkelet::OnEnable() {
  if (!imeDijaloga.empty()) K::ActivateDialog(imeDijaloga);
}

void DijalogSkelet::OnDisable() {
  if (!imeDijaloga.empty()) K::DeactivateDialog(imeDijaloga);
  // Forgetting the press keeps a release that comes after the dialog is shown again from acting on
  // it.
  rez2dKamera = nullptr;
}

engine::GameObject* DijalogSkelet::RaycastFunct2DCamera(engine::Vector3 tacka) const {
  return Physics::Tap(HudCamera.get(), tacka);
}

void DijalogSkelet::Update() {
  if (engine::Input::GetBackUp() && !K::prikazanNativeInterstitial && !K::NativeInterstitialDialogOn) {
    Nazad();
    // The back key ends the frame's work; a touch in the same frame is not looked at.
    return;
  }
  if (engine::Input::GetMouseButtonDown(0)) {
    rez2dKamera = RaycastFunct2DCamera(engine::Input::mousePosition());
    if (rez2dKamera) ButtonAnimationHelper::AnimacijaDugmeta(rez2dKamera, false);
  } else if (engine::Input::GetMouseButtonUp(0) && rez2dKamera) {
    engine::GameObject* pritisnut = rez2dKamera;
    engine::GameObject* pusten = RaycastFunct2DCamera(engine::Input::mousePosition());
    ButtonAnimationHelper::AnimacijaDugmeta(pritisnut, true);
    // Cleared before Otpusten runs, so the dialog's own code already finds no press pending.
    rez2dKamera = nullptr;
    Otpusten(pritisnut, pusten);
  }
}

void DijalogSkelet::Otpusten(engine::GameObject* pritisnut, engine::GameObject* pusten) {
  if (pusten != pritisnut) return;
  // A copy, so the name outlives whatever the handler does to the button.
  const std::string ime = pritisnut->name();
  if (klik_ != Klik::Nema && KlikSeCuje(ime)) {
    KontrolaZvuka* z = kontrolaZvuka ? kontrolaZvuka.get() : KontrolaZvuka::kontrolaZvuka.get();
    if (z && klik_ == Klik::Interfejs) z->PustiZvukInterface(0);
    else if (z) z->PustiZvuk(0);
  }
  KlikNa2DObjekat(ime);
}

KontrolaProtokaKrozEkrane* DijalogSkelet::Navigator() const {
  return kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get();
}

ENGINE_CLASS(DijalogSkelet, engine::Component)
    .Field(ENGINE_FIELD(DijalogSkelet, HudCamera))
    .Field(ENGINE_FIELD(DijalogSkelet, kontrolaProtoka))
    .Field(ENGINE_FIELD(DijalogSkelet, kontrolaZvuka))
    .Field(ENGINE_FIELD(DijalogSkelet, imeDijaloga));
