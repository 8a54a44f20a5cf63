#include "startup/loaders/LoaderPreUlazneReklame.h"

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "mainscene/Komunikacija.h"
#include "services/analytics/EventLogManager.h"

void LoaderPreUlazneReklame::Start() {
  if (!PlayerPrefs::HasKey("FTU")) {
    PlayerPrefs::SetString("FTU", "aaaa");
    Konstante::FirstTimeUser = true;
    engine::Log::Debug("LOGUJ FIREBASE FTU : ftu1_loading_screen");
    if (EventLogManager::instance) EventLogManager::instance->LogujFirebase("ftu1_loading_screen");
  }
  if (!Konstante::FirstTimeUser) {
    engine::Log::Debug("LOADER PRE ULAZNE REKLAME START");
    if (Komunikacija::instance) Komunikacija::instance->PokrenutUnityPreloader();
  }
  if (intro) intro->SetActive(true);
  gameObject().SetActive(false);
}

ENGINE_CLASS(LoaderPreUlazneReklame, engine::Component).Field(ENGINE_FIELD(LoaderPreUlazneReklame, intro));
