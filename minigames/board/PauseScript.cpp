/*
 * Turns presses on 2D objects into named button actions. Update remembers the object under the
 * press, and on release over the same object passes its name to KlikNa2DObjekat, which branches on
 * it. That method is virtual, so a derived pause screen can handle a name first and hand the rest
 * down. Leaving goes through Nastavi or the loader object.
 */
#include "minigames/board/PauseScript.h"

#include "core/ButtonAnimationHelper.h"
#include "core/Konstante.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "minigames/board/KrajIgrice.h"
#include "minigames/board/MiniGamesSoundButton.h"

using K = Konstante;

namespace {
void Prikazi(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void PauseScript::OnEnable() {
  if (mraz && K::MasterSoundSwitch) mraz->Play();
}

void PauseScript::OnDisable() {
  rez2dKamera = nullptr;
  // The message is for one scene only; elsewhere hiding the screen has no further effect.
  if (engine::SceneManager::activeName() != "8.TapTheColor") return;
  if (engine::GameObject* holder = engine::GameObject::Find("HolderTapTheColor")) holder->SendMessage("Odpauziraj");
}

void PauseScript::Klik() const {
  if (KlikZvuk && K::MasterSoundSwitch) KlikZvuk->Play();
}

void PauseScript::Nastavi() {
  // The HUD comes back before this object is switched off, and switching it off runs OnDisable.
  Prikazi(HUD, true);
  gameObject().SetActive(false);
}

void PauseScript::Update() {
  using engine::Input;
  // Back is ignored while a native interstitial or its dialog is up.
  if (Input::GetBackUp() && !K::prikazanNativeInterstitial && !K::NativeInterstitialDialogOn) {
    Nastavi();
    return;
  }
  auto pogodak = [] { return KrajIgrice::RaycastFunct(Input::mousePosition()); };
  if (Input::GetMouseButtonDown(0)) {
    rez2dKamera = pogodak();
    if (rez2dKamera) ButtonAnimationHelper::AnimacijaDugmeta(rez2dKamera.get(), false);
  } else if (Input::GetMouseButtonUp(0) && rez2dKamera) {
    engine::GameObject* pritisnut = rez2dKamera.get();
    // Cleared before the click is handled, so a press can be used for one release at most.
    rez2dKamera = nullptr;
    // Sliding off the button before letting go cancels the click, but the release animation below
    // still plays.
    if (pogodak() == pritisnut) KlikNa2DObjekat(pritisnut->name());
    ButtonAnimationHelper::AnimacijaDugmeta(pritisnut, true);
  }
}

void PauseScript::KlikNa2DObjekat(const std::string& ime) {
  if (ime == "ResumeDugme" || ime == "ResumeDugme1") {
    Klik();
    engine::Time::setTimeScale(1);
    Nastavi();
  } else if (ime == "RestartDugme") {
    Klik();
    StartCoroutine(KrajIgrice::LoadScene());
  } else if (ime == "ExitDugme") {
    Klik();
    engine::Time::setTimeScale(1);
    Prikazi(loader, true);
  } else if (ime == "HowToDugme") {
    Klik();
    Prikazi(sveMasterTut, true);
    Prikazi(sveMaster, false);
  } else if (ime == "SoundOnOffDugme") {
    // The reference stays empty until the sound button has been enabled once, and the tap then
    // only clicks. Switching comes before Klik, so the click is heard at the new volume.
    if (engine::GameObject* o = MiniGamesSoundButton::soundButtonInstance.get())
      if (auto* b = o->GetComponent<MiniGamesSoundButton>()) b->SoundButtonClicked();
    Klik();
  }
}

ENGINE_CLASS(PauseScript, engine::Component)
    .Field(ENGINE_FIELD(PauseScript, KlikZvuk))
    .Field(ENGINE_FIELD(PauseScript, HUD))
    .Field(ENGINE_FIELD(PauseScript, sveMaster))
    .Field(ENGINE_FIELD(PauseScript, sveMasterTut))
    .Field(ENGINE_FIELD(PauseScript, loader))
    .Field(ENGINE_FIELD(PauseScript, mraz))
    .Method(ENGINE_METHOD(PauseScript, KlikNa2DObjekat));
