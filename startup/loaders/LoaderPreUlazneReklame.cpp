/*
 * Settles at start whether this launch is the player's first, then switches the comic on and
 * itself off.
 */
#include "startup/loaders/LoaderPreUlazneReklame.h"

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/Komunikacija.h"
#include "services/analytics/EventLogManager.h"

void LoaderPreUlazneReklame::Start() {
  if (!Kljuc::FTU.Has()) {
    // Written at once, so later launches skip this branch.
    Kljuc::FTU.Set("aaaa");
    Konstante::FirstTimeUser = true;
    engine::Log::Debug("LOGUJ FIREBASE FTU : ftu1_loading_screen");
    if (EventLogManager::instance) EventLogManager::instance->LogujFirebase("ftu1_loading_screen");
  }
  // Tests the flag and not the key, because by now the key exists even on a first launch.
  if (!Konstante::FirstTimeUser) {
    engine::Log::Debug("LOADER PRE ULAZNE REKLAME START");
    if (Komunikacija::instance) Komunikacija::instance->PokrenutUnityPreloader();
  }
  if (intro) intro->SetActive(true);
  gameObject().SetActive(false);
}

ENGINE_CLASS(LoaderPreUlazneReklame, engine::Component).Field(ENGINE_FIELD(LoaderPreUlazneReklame, intro));
