#include "startup/loaders/MedjuScenaLoader.h"

#include "core/Konstante.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"

namespace {
const bool kReset = engine::ProcessState::Register([] {
  MedjuScenaLoader::sceneForLoadMedjuscena = 2;
  MedjuScenaLoader::firstLoader = true;
  MedjuScenaLoader::numberForSplash = 1;
});
}  // namespace

engine::Routine MedjuScenaLoader::UcitajScenu() {
  engine::Log::Debug("Medju Scena : " + std::to_string(numberForSplash));
  firstLoader = false;
  Konstante::sceneToLoadIndex = sceneForLoadMedjuscena;
  Konstante::sceneChangeStart.Raise();
  co_await engine::WaitForEndOfFrame{};
  async = engine::SceneManager::LoadSceneAsync(Konstante::sceneToLoadIndex);
  co_await std::shared_ptr<engine::AsyncOperation>(async);
  engine::Log::Debug("Loading complete");
}

ENGINE_CLASS(MedjuScenaLoader, engine::Component)
    .Static("sceneForLoadMedjuscena", &MedjuScenaLoader::sceneForLoadMedjuscena)
    .Static("firstLoader", &MedjuScenaLoader::firstLoader)
    .Static("numberForSplash", &MedjuScenaLoader::numberForSplash);
