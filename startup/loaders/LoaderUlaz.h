#pragma once
// The entry loader of the first scene: switched on by the hub, it takes the
// player through the in-between scene to the main scene.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

class LoaderUlaz : public engine::Component {
 public:
  // Switched off when the loader starts (may be empty).
  engine::Ref<engine::GameObject> Ugasi;
  std::shared_ptr<engine::SceneLoadOperation> async;

  void Start() override { StartCoroutine(Ucitaj()); }

 private:
  engine::Routine Ucitaj();
};
