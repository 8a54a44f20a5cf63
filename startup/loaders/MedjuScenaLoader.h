#pragma once
// The in-between scene (build index 1): leaving loaders record their target
// here and load this scene, which shows the splash picture the loader showed
// with a real and a fake progress bar, and loads the target.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"

class MedjuScenaLoader : public engine::Component {
 public:
  // The build index this scene loads next.
  static inline int sceneForLoadMedjuscena = 2;
  // True until this scene has been entered once.
  static inline bool firstLoader = true;
  // Splash picture "Splash/" + n, 1 or 2.
  static inline int numberForSplash = 1;

  std::shared_ptr<engine::SceneLoadOperation> async;
  engine::Ref<engine::Image> loaderBar;       // the load's own progress
  engine::Ref<engine::Image> loaderBarLazni;  // fills in 10 s whatever the load does
  float procenat_lazni = 0;
  // A bar's right edge runs from -levo (empty) to koef - levo (full).
  float levo = 360;
  float koef = 264;

  void Start() override { StartCoroutine(UcitajScenu()); }
  void Update() override;

  // Puts a picture on an object's interface image, sprite or mesh; a
  // missing picture leaves it without one.
  static void PostaviSliku(engine::GameObject& objekat, const std::string& putanja);

 private:
  engine::Routine UcitajScenu();
};
