/*
 * Runs the shared way out of a scene as one coroutine, with virtual methods choosing the steps and
 * the target. It leaves the target and splash number in MedjuScenaLoader's static members, which
 * the in-between scene reads after this one is gone.
 */
#include "startup/loaders/NapustajuciLoader.h"

#include "core/Konstante.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"
#include "minigames/arcade/AudioSources.h"
#include "minigames/arcade/DataManager.h"
#include "minigames/arcade/HudKontrola.h"
#include "startup/loaders/MedjuScenaLoader.h"

namespace {
constexpr int kMedjuScena = 1;

template <class T>
void UnistiObjekat(T* holder) {
  // Destroys the holder's whole object, not just the component; a null holder is skipped.
  if (holder) engine::Destroy(holder->gameObject());
}
}  // namespace

void NapustajuciLoader::Start() { StartCoroutine(Ucitaj()); }

void NapustajuciLoader::NasumicnaSlika() {
  if (MedjuScenaLoader::firstLoader) return;
  // The upper bound is excluded, so n is 1 or 2.
  int n = engine::Random::Range(1, 3);
  if (!PorukaSplasha().empty()) engine::Log::Debug(PorukaSplasha() + std::to_string(n));
  MedjuScenaLoader::numberForSplash = n;
  if (engine::Transform* splash = transform().Find("splash 1"))
    MedjuScenaLoader::PostaviSliku(splash->gameObject(), "Splash/" + std::to_string(n));
}

void NapustajuciLoader::UnistiDrawLinesObjekte() {
  UnistiObjekat(HudKontrola::hudKontrola.get());
  UnistiObjekat(AudioSources::audioSourcesInstance.get());
  UnistiObjekat(DataManager::instance.get());
}

engine::Routine NapustajuciLoader::Ucitaj() {
  if (NasumicanSplash()) NasumicnaSlika();
  if (GasiUgasi() && Ugasi) Ugasi->SetActive(false);
  if (GasiDrawLines()) UnistiDrawLinesObjekte();
  // Two indices are in play: the final target is stored for later, while sceneToLoadIndex names
  // the stop on the way, scene 1. Both must be set before the load starts.
  MedjuScenaLoader::sceneForLoadMedjuscena = Cilj();
  Konstante::sceneToLoadIndex = kMedjuScena;
  Konstante::sceneChangeStart.Raise();
  // Gives the new splash a frame to appear before loading starts.
  co_await engine::WaitForEndOfFrame{};
  async = engine::SceneManager::LoadSceneAsync(Konstante::sceneToLoadIndex);
  co_await std::shared_ptr<engine::AsyncOperation>(async);
  if (!PorukaKraja().empty()) engine::Log::Debug(PorukaKraja());
}

ENGINE_CLASS(NapustajuciLoader, engine::Component).Field(ENGINE_FIELD(NapustajuciLoader, Ugasi));
