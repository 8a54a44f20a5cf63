#pragma once
// STAND-IN, for a mini-game whose scene is not in the game yet: its title
// and icon on a card; the leave button "ExitDugme" or the back key switches
// the return loader on, back to the main scene's mini-games menu.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PrivremenaMiniIgra : public engine::Component {
 public:
  engine::Ref<engine::GameObject> loader;

  void Update() override;
};
