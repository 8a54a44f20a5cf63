#pragma once
// The main scene's loader of the doctor's check: switched on by the
// navigator, it leaves through the in-between scene for scene 17.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

class LoaderZaPregled : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Ugasi;  // switched off when it starts (may be empty)
  std::shared_ptr<engine::SceneLoadOperation> async;

  void Start() override;

 private:
  engine::Routine Ucitaj();
};
