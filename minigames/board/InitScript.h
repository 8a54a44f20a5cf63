#pragma once
// The match-3 scene's start-up: its ingredient records (the collect
// levels' goals take their names and pictures from them) and the closed
// menus under "CanvasGlobal".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/SceneRecord.h"
#include "minigames/board/Connect3Tipovi.h"

class InitScript : public engine::Component {
 public:
  static inline engine::InstanceSlot<InitScript> Instance;
  std::vector<CollectedIngredients> collectedIngredients;

  void Awake() override;
  void OnDestroy() override { Instance.Clear(this); }
};
