#include "core/SaveLoadControll.h"

#include "core/PlayerPrefs.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"

void SaveLoadControll::Awake() {
  if (control) {
    // A copy from a reloaded first scene: the registry in memory is newer
    // than the stored one, so it must not be loaded again.
    engine::Destroy(gameObject());
    return;
  }
  control = this;
  PlayerPrefs::UcitajListu();
}

void SaveLoadControll::OnDestroy() { control.Clear(this); }

// A phone often ends a paused game without a quit.
void SaveLoadControll::OnApplicationPause(bool paused) {
  if (paused && control == this) PlayerPrefs::SacuvajCeluListu();
}

void SaveLoadControll::OnApplicationQuit() {
  if (control == this) PlayerPrefs::SacuvajCeluListu();
}

ENGINE_CLASS(SaveLoadControll, engine::Component).Method(ENGINE_METHOD(SaveLoadControll, AutoSave));
