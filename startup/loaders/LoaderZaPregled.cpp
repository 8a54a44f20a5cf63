#include "startup/loaders/LoaderZaPregled.h"

#include "core/Konstante.h"
#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"
#include "startup/loaders/MedjuScenaLoader.h"

namespace {
constexpr int kMedjuScena = 1;
constexpr int kPregled = 17;
}  // namespace

void LoaderZaPregled::Start() {
  if (MedjuScenaLoader::firstLoader) return;
  MedjuScenaLoader::numberForSplash = engine::Random::Range(1, 3);
  StartCoroutine(Ucitaj());
}

engine::Routine LoaderZaPregled::Ucitaj() {
  if (Ugasi) Ugasi->SetActive(false);
  MedjuScenaLoader::sceneForLoadMedjuscena = kPregled;
  Konstante::sceneToLoadIndex = kMedjuScena;
  Konstante::sceneChangeStart.Raise();
  co_await engine::WaitForEndOfFrame{};
  async = engine::SceneManager::LoadSceneAsync(Konstante::sceneToLoadIndex);
  co_await std::shared_ptr<engine::AsyncOperation>(async);
}

ENGINE_CLASS(LoaderZaPregled, engine::Component).Field(ENGINE_FIELD(LoaderZaPregled, Ugasi));
