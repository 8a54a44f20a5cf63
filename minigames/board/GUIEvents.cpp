/*
 * Turns a press and release on the same object into a HUD action chosen by the object's name.
 * Pausing goes to the level controller and the banner tap to the EventsListener found in the
 * scene; a missing receiver makes the tap do nothing.
 */
#include "minigames/board/GUIEvents.h"

#include "core/ButtonAnimationHelper.h"
#include "engine/core/ClassRegistry.h"
#include "engine/input/Input.h"
#include "minigames/board/EventsListener.h"
#include "minigames/board/KrajIgrice.h"
#include "minigames/board/LevelManager.h"

void GUIEvents::Update() {
  using engine::Input;
  auto pogodak = [] { return KrajIgrice::RaycastFunct(Input::mousePosition()); };
  if (Input::GetMouseButtonDown(0)) {
    rez2dKamera = pogodak();
    if (rez2dKamera) ButtonAnimationHelper::AnimacijaDugmeta(rez2dKamera.get(), false);
  }
  if (Input::GetMouseButtonUp(0) && rez2dKamera) {
    engine::GameObject* pritisnut = rez2dKamera.get();
    // Cleared before the click is handled, so the press is used up by this release and a later one
    // without a new press does nothing.
    rez2dKamera = nullptr;
    // Releasing elsewhere cancels the click, but the button still animates back.
    if (pogodak() == pritisnut) KlikNa2DObjekat(pritisnut->name());
    ButtonAnimationHelper::AnimacijaDugmeta(pritisnut, true);
  }
}

void GUIEvents::KlikNa2DObjekat(const std::string& ime) {
  if (ime == "PauzaDugme") Pause();
  else if (ime == "PreCompleteBanner")
    if (auto* e = engine::GameObject::FindObjectOfType<EventsListener>()) e->KlikaNaBaner();
}

void GUIEvents::Pause() {
  LevelManager* lm = LevelManager::THIS.get();
  if (!lm) return;
  lm->PustiZvuk("Klik");
  // The click sound plays in any state, but the dialog opens only during play and not over the
  // completion banner.
  if (lm->gameStatus() == GameState::Playing && !LevelManager::Prikazan("PreCompleteBanner"))
    lm->StartCoroutine("AnimacijaPauseDialog", lm->AnimacijaPauseDialog());
}

ENGINE_CLASS(GUIEvents, engine::Component)
    .Method(ENGINE_METHOD(GUIEvents, Pause))
    .Method(ENGINE_METHOD(GUIEvents, KlikNa2DObjekat));
