#include "startup/loaders/LoaderMiniIgre.h"

#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/TextureResources.h"
#include "startup/loaders/MedjuScenaLoader.h"

void LoaderMiniIgre::Start() {
  if (!MedjuScenaLoader::firstLoader) {
    engine::Transform* splash = transform().Find("splash 1");
    auto slika = engine::TextureResources::Load("Splash/" + std::to_string(engine::Random::Range(1, 3)));
    auto* r = splash ? splash->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
    if (slika && r && r->material()) r->material()->setMainTexture(slika);
  }
  // STAND-IN, until draw-lines lands: its objects that survive scene loads are destroyed here.
  LoaderUlaz::Start();
}

ENGINE_CLASS(LoaderMiniIgre, LoaderUlaz);
