#pragma once
// STAND-IN, until the level-up dialog lands (its item slots, the reward
// amounts and the double-reward button): the titled panel with its close button. Closing it ends the
// level-up, so that screens and ads go on and the next level-up may come.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "mainscene/PrivremeniPanel.h"

class ItemsControllScript;
class LevelKontroler;

class NoviLevelUp : public PrivremeniPanel {
 public:
  engine::Ref<LevelKontroler> levelKontroler;
  engine::Ref<engine::Text> levelNumberText;  // the new level, set by ItemsControllScript
  int brojNagrada = 0;                        // rewards shown, set by ItemsControllScript
  // Fills the screen with what the level unlocks and pays its reward on opening.
  engine::Ref<ItemsControllScript> itemsControll;

  void OnEnable() override;

  void OnDisable() override;
  // The panel is in no switch of the navigator, so it hides itself.
  void Zatvori() override;
};
