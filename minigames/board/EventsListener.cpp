/*
 * Connects the level controller's win event to the stored level number, and closes the completion
 * banner in a coroutine that may first ask the hub for an ad. The subscription lasts as long as
 * the component is enabled.
 */
#include "minigames/board/EventsListener.h"

#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "mainscene/Komunikacija.h"
#include "minigames/board/LevelManager.h"

// Registered under `this`, the key OnDisable removes it by. The callback captures this object, so
// it must not stay registered after the object is gone.
void EventsListener::OnEnable() { LevelManager::OnWin.Add(this, [this] { OnWin(); }); }

void EventsListener::OnDisable() { LevelManager::OnWin.Remove(this); }

void EventsListener::OnWin() {
  // Keeps the number from before the raise: with 7 stored, this field holds 7 and the key becomes
  // 8.
  currentLevel = Kljuc::OpenLevel.Get();
  Kljuc::OpenLevel.Set(currentLevel + 1);
}

void EventsListener::KlikaNaBaner() {
  if (LevelManager* lm = LevelManager::THIS.get()) lm->PustiZvuk("Klik");
  StartCoroutine("SkloniBaner", SkloniBaner());
}

engine::Routine EventsListener::SkloniBaner() {
  if (Komunikacija* hub = Komunikacija::instance.get()) {
    // A watched rewarded video spares the player this one ad; clearing the flag afterwards lets
    // the next banner show one again.
    if (!Komunikacija::miniGamesRewardedVideoWatched) hub->Reklame("KrajMiniIgrice" + engine::SceneManager::activeName());
    Komunikacija::miniGamesRewardedVideoWatched = false;
  }
  co_await engine::WaitForSeconds{1};
  if (engine::GameObject* c = engine::GameObject::Find("CanvasGlobal"))
    if (engine::Transform* b = c->transform().Find("PreCompleteBanner")) b->gameObject().SetActive(false);
}

ENGINE_CLASS(EventsListener, engine::Component)
    .Method(ENGINE_METHOD(EventsListener, OnWin))
    .Method(ENGINE_METHOD(EventsListener, KlikaNaBaner));
