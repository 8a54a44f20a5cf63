#pragma once
// STAND-IN, until the level-up dialog lands (its item list and level
// reward): the titled panel with its close button. Closing it ends the
// level-up, so that screens and ads go on and the next level-up may come.
#include "engine/core/Ref.h"
#include "mainscene/PrivremeniPanel.h"

class LevelKontroler;

class NoviLevelUp : public PrivremeniPanel {
 public:
  engine::Ref<LevelKontroler> levelKontroler;

  void OnDisable() override;
  // The panel is in no switch of the navigator, so it hides itself.
  void Zatvori() override;
};
