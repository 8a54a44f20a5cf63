#pragma once
// STAND-IN, until the tutorial lands: the scene shows its title, and
// "SkipDugme" (or the back key) names the cat as the tutorial's skip does
// and switches the loader on, back to the main scene.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PrivremeniTutorijal : public engine::Component {
 public:
  engine::Ref<engine::GameObject> loader;

  void Update() override;
};
