/*
 * Carries out the second half of a scene change: a coroutine shows the splash, raises the change
 * event and loads the target, while Update moves one bar by the load's progress and one by the
 * clock. The static members bring the target and the splash number over from the previous scene,
 * so they must be set before this one starts.
 */
#include "startup/loaders/MedjuScenaLoader.h"

#include <algorithm>

#include "core/Konstante.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TextureResources.h"
#include "engine/ui/RectTransform.h"

namespace {
// Static members outlive a scene; this registers the function that puts them back to their
// starting values.
const bool kReset = engine::ProcessState::Register([] {
  MedjuScenaLoader::sceneForLoadMedjuscena = 2;
  MedjuScenaLoader::firstLoader = true;
  MedjuScenaLoader::numberForSplash = 1;
});

void DesnaIvica(engine::Image* bar, float x, float gore) {
  if (auto* r = bar ? bar->rectTransform() : nullptr) r->setOffsetMax({x, gore});
}
}  // namespace

// Tries image, sprite and mesh in that order and stops at the first one found; an object with none
// of them is left alone.
void MedjuScenaLoader::PostaviSliku(engine::GameObject& objekat, const std::string& putanja) {
  if (auto* slika = objekat.GetComponent<engine::Image>()) {
    slika->sprite = engine::TextureResources::LoadSprite(putanja);
  } else if (auto* sprite = objekat.GetComponent<engine::SpriteRenderer>()) {
    sprite->SetSpriteFromResource(putanja);
  } else if (auto* r = objekat.GetComponent<engine::MeshRenderer>(); r && r->material()) {
    r->material()->setMainTexture(engine::TextureResources::Load(putanja));
  }
}

engine::Routine MedjuScenaLoader::UcitajScenu() {
  engine::Log::Debug("Medju Scena : " + std::to_string(numberForSplash));
  if (engine::Transform* splash = transform().Find("splash 1"))
    PostaviSliku(splash->gameObject(), "Splash/" + std::to_string(numberForSplash));
  // From here on the leaving loaders may pick random splashes.
  firstLoader = false;
  // Set before the event is raised, so its listeners already see the new target.
  Konstante::sceneToLoadIndex = sceneForLoadMedjuscena;
  Konstante::sceneChangeStart.Raise();
  // Lets the frame with the splash finish before the load begins.
  co_await engine::WaitForEndOfFrame{};
  // Kept in a member because Update reads the progress from it.
  async = engine::SceneManager::LoadSceneAsync(Konstante::sceneToLoadIndex);
  co_await std::shared_ptr<engine::AsyncOperation>(async);
  engine::Log::Debug("Loading complete");
}

void MedjuScenaLoader::Update() {
  float gore = loaderBar && loaderBar->rectTransform() ? loaderBar->rectTransform()->offsetMax().y : 0;
  procenat_lazni = std::clamp(procenat_lazni + engine::Time::deltaTime() * 0.1f, 0.0f, 1.0f);
  // With levo 360 and koef 264 the edge goes from -360 through -228 at half to -96. Both bars take
  // their top offset from the real bar.
  DesnaIvica(loaderBarLazni.get(), procenat_lazni * koef - levo, gore);
  if (async && async->progress() <= 1) DesnaIvica(loaderBar.get(), async->progress() * koef - levo, gore);
}

ENGINE_CLASS(MedjuScenaLoader, engine::Component)
    .Field(ENGINE_FIELD(MedjuScenaLoader, loaderBar))
    .Field(ENGINE_FIELD(MedjuScenaLoader, loaderBarLazni))
    .Field(ENGINE_FIELD(MedjuScenaLoader, procenat_lazni))
    .Field(ENGINE_FIELD(MedjuScenaLoader, levo))
    .Field(ENGINE_FIELD(MedjuScenaLoader, koef))
    .Static("sceneForLoadMedjuscena", &MedjuScenaLoader::sceneForLoadMedjuscena)
    .Static("firstLoader", &MedjuScenaLoader::firstLoader)
    .Static("numberForSplash", &MedjuScenaLoader::numberForSplash);
