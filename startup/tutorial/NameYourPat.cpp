/*
 * Handles the naming dialog from focus to exit. Enabling it hides the skip button and starts a
 * routine that focuses the text field; a tap then goes through KlikNa2DObjekat into a delayed
 * routine, where only "OkDugme" has an effect. That routine stores the name and the level-up flag
 * before it switches the loader on, since the loader leaves the scene.
 */
#include "startup/tutorial/NameYourPat.h"

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/core/ClassRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/ui/InputField.h"
#include "mainscene/ZvukGlavneScene.h"
#include "progression/AchievementsNew.h"
#include "startup/tutorial/KontrolaProtokaKrozEkraneTut.h"
#include "startup/tutorial/ZrakTut.h"

using Flow = KontrolaProtokaKrozEkraneTut;

void NameYourPat::OnEnable() {
  IskljuciSkipDugme();
  UpaliTastaturu();
}

void NameYourPat::IskljuciSkipDugme() {
  // With the button gone, a tap can no longer skip this step.
  if (engine::GameObject* skip = engine::GameObject::Find("SkipDugme")) skip->SetActive(false);
}

void NameYourPat::UpaliTastaturu() {
  imeSlona = Kljuc::imeAvatara.Get();
  if (!inputField) return;
  // The field is cleared only when the stored name is empty; otherwise its text is left as it is.
  if (imeSlona.empty()) inputField->setText(imeSlona);
  StartCoroutine(Fokusiraj());
}

// The field under the dialog is switched on after the dialog itself: it
// takes the focus (and opens the keyboard) once it is on.
engine::Routine NameYourPat::Fokusiraj() {
  if (!inputField->isActiveAndEnabled()) co_await engine::WaitForNextFrame{};
  // The field is tested again because it may have been destroyed during the frame of waiting.
  if (inputField) inputField->ActivateInputField();
}

void NameYourPat::Update() {
  if (engine::Input::GetBackUp() && !Konstante::prikazanNativeInterstitial) {
    Flow::Loguj("name_your_kitty_text_imp_touch");
    Flow::LogujFTU("ftu1_loading_screen_4_imp");
    if (loader) loader->SetActive(true);
  }
  if (engine::Input::GetMouseButtonDown(0)) {
    rez2dKamera = ZrakTut::Pritisak(HudCamera, engine::Input::mousePosition());
  } else if (engine::Input::GetMouseButtonUp(0) && rez2dKamera) {
    ZrakTut::Pustanje(rez2dKamera, ZrakTut::Pogodak(HudCamera, engine::Input::mousePosition()),
                      [this](const std::string& ime) { KlikNa2DObjekat(ime); });
  }
}

void NameYourPat::KlikNa2DObjekat(const std::string& imeObjekta) {
  ZvukGlavneScene::Pusti(0);
  StartCoroutine(SacekajZbogZvukaDugmeta(imeObjekta));
}

// The button acts after its click has sounded.
engine::Routine NameYourPat::SacekajZbogZvukaDugmeta(std::string imeObjekta) {
  // The name comes in by value because the routine resumes after its caller has returned, when a
  // reference could dangle.
  co_await engine::WaitForSeconds{0.1f};
  if (imeObjekta != "OkDugme") co_return;
  Flow::Loguj("name_your_kitty_text_imp_touch");
  Flow::LogujFTU("ftu1_tut10_name_your_kitty_click_ok");
  Konstante::omoguciLevelUpPosleTutorijala = true;
  // Read after the wait, so text typed during that 0.1 s is still included.
  std::string ime = inputField ? inputField->text() : std::string();
  Flow::Loguj("Tutorial_Step_12_Uneo_je_ime");
  if (AchievementsNew::instance) AchievementsNew::instance->TutorialFinished();
  Kljuc::imeAvatara.Set(ime.empty() ? kPodrazumevanoIme : ime);
  Flow::LogujFTU("ftu1_loading_screen_4_imp");
  if (loader) loader->SetActive(true);
}

ENGINE_CLASS(NameYourPat, engine::Component)
    .Field(ENGINE_FIELD(NameYourPat, HudCamera))
    .Field(ENGINE_FIELD(NameYourPat, inputField))
    .Field(ENGINE_FIELD(NameYourPat, imeSlona))
    .Field(ENGINE_FIELD(NameYourPat, loader))
    .Method(ENGINE_METHOD(NameYourPat, IskljuciSkipDugme))
    .Method(ENGINE_METHOD(NameYourPat, UpaliTastaturu))
    .Method(ENGINE_METHOD(NameYourPat, KlikNa2DObjekat));
