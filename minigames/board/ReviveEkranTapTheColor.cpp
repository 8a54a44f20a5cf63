/*
 * Runs either of the two offer screens, told apart by prviEkran. Update turns a press and release
 * on the same object, seen through HudCamera, into a name for KlikNa2DObjekat. Accepting asks the
 * hub for a video; refusing moves to the second screen or ends the run through kontrola. The coin
 * count is static, so both screens read the same number.
 */
#include "minigames/board/ReviveEkranTapTheColor.h"

#include "core/ButtonAnimationHelper.h"
#include "core/Konstante.h"
#include "core/MiscellaneousHelper.h"
#include "core/Physics.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "mainscene/Komunikacija.h"
#include "minigames/board/KrajIgrice.h"
#include "minigames/board/TapTheColorKontroler.h"

using K = Konstante;

void ReviveEkranTapTheColor::OnEnable() {
  // Only the second screen writes the amount: 120 coins show as "+240".
  if (!prviEkran && brojKoinaBonus) brojKoinaBonus->text = "+" + std::to_string(brojOsvojenihnovcica * 2);
}

engine::GameObject* ReviveEkranTapTheColor::RaycastFunct2DCamera(engine::Vector3 p) const {
  // Without a camera nothing is hit, so taps do nothing and only Back works.
  return HudCamera ? KrajIgrice::RaycastFunct(p, HudCamera.get()) : nullptr;
}

void ReviveEkranTapTheColor::Update() {
  using engine::Input;
  // Back counts as a refusal, with the same coin threshold as "NoDugme", unless an interstitial is
  // up.
  if (Input::GetBackUp() && !K::prikazanNativeInterstitial && !K::NativeInterstitialDialogOn) {
    KlikNa2DObjekat("NoDugme");
    return;
  }
  if (Input::GetMouseButtonDown(0)) {
    rez2dKamera = RaycastFunct2DCamera(Input::mousePosition());
    if (rez2dKamera && rez2dKamera->name().find("Dugme") != std::string::npos)
      ButtonAnimationHelper::AnimacijaDugmeta(rez2dKamera.get(), false);
  } else if (Input::GetMouseButtonUp(0) && rez2dKamera) {
    engine::GameObject* pritisnut = rez2dKamera.get();
    rez2dKamera = nullptr;
    // The animation is started before the click is handled, because the click may hide this
    // screen.
    if (pritisnut->name().find("Dugme") != std::string::npos) ButtonAnimationHelper::AnimacijaDugmeta(pritisnut, true);
    if (RaycastFunct2DCamera(Input::mousePosition()) == pritisnut) KlikNa2DObjekat(pritisnut->name());
  }
}

void ReviveEkranTapTheColor::DrugiEkran() {
  // The next screen is shown before this one goes, and the run is not ended yet.
  if (missingBonus) missingBonus->SetActive(true);
  gameObject().SetActive(false);
}

void ReviveEkranTapTheColor::Odbij() {
  if (kontrola) kontrola->PoginuoSigurno();
}

void ReviveEkranTapTheColor::KlikNa2DObjekat(const std::string& ime) {
  if (ime == "YesDugme") {
    if (K::imaVideoReklame) {
      // The tag names the scene that asked: build index 8 gives "minigames8".
      if (Komunikacija* hub = Komunikacija::instance.get())
        hub->PustiVideoReklame("minigames" + std::to_string(engine::SceneManager::activeBuildIndex()));
    } else if (!K::ImaNet) {
      if (auto* m = MiscellaneousHelper::_instance.get()) m->ShowToastMessage("No Internet");
    }
  } else if (ime == "NoDugme") {
    // The limit is exclusive: 100 coins end the run at once, 101 bring up the second screen.
    if (prviEkran && brojOsvojenihnovcica > kPragDrugogEkrana) DrugiEkran();
    else Odbij();
  } else if (ime == "XBonusDugme") {
    // The threshold is not tested here, so the first screen leads to the second with any amount.
    if (prviEkran) DrugiEkran();
    else Odbij();
  }
}

ENGINE_CLASS(ReviveEkranTapTheColor, engine::Component)
    .Field(ENGINE_FIELD(ReviveEkranTapTheColor, prviEkran))
    .Field(ENGINE_FIELD(ReviveEkranTapTheColor, missingBonus))
    .Field(ENGINE_FIELD(ReviveEkranTapTheColor, brojKoinaBonus))
    .Field(ENGINE_FIELD(ReviveEkranTapTheColor, HudCamera))
    .Field(ENGINE_FIELD(ReviveEkranTapTheColor, kontrola))
    .Method(ENGINE_METHOD(ReviveEkranTapTheColor, KlikNa2DObjekat))
    .Static("brojOsvojenihnovcica", &ReviveEkranTapTheColor::brojOsvojenihnovcica);
