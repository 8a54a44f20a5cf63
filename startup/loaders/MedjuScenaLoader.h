#pragma once
// The in-between scene (build index 1): leaving loaders record their target
// here and load this scene, which then loads the target.
// STAND-IN, until the loading screens land: without its splash picture and
// progress bars.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"

class MedjuScenaLoader : public engine::Component {
 public:
  // The build index this scene loads next.
  static inline int sceneForLoadMedjuscena = 2;
  // True until this scene has been entered once.
  static inline bool firstLoader = true;
  // Splash picture "Splash/" + n, 1 or 2.
  static inline int numberForSplash = 1;

  std::shared_ptr<engine::SceneLoadOperation> async;

  void Start() override { StartCoroutine(UcitajScenu()); }

 private:
  engine::Routine UcitajScenu();
};
