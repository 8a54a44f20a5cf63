#include "startup/loaders/LoaderUlaz.h"

#include "core/Konstante.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "startup/loaders/MedjuScenaLoader.h"

namespace {
constexpr int kMedjuScena = 1;
constexpr int kGlavnaScena = 2;
}  // namespace

engine::Routine LoaderUlaz::Ucitaj() {
  if (Ugasi) Ugasi->SetActive(false);
  MedjuScenaLoader::sceneForLoadMedjuscena = kGlavnaScena;
  Konstante::sceneToLoadIndex = kMedjuScena;
  Konstante::sceneChangeStart.Raise();
  co_await engine::WaitForEndOfFrame{};
  async = engine::SceneManager::LoadSceneAsync(Konstante::sceneToLoadIndex);
  co_await std::shared_ptr<engine::AsyncOperation>(async);
  engine::Log::Debug("Loading complete MedjuScena");
}

ENGINE_CLASS(LoaderUlaz, engine::Component).Field(ENGINE_FIELD(LoaderUlaz, Ugasi));
