#pragma once
// Listens to the match-3 controller's events: a win raises the stored
// level number by one. It also hides the completion banner when tapped.
#include "engine/core/Component.h"

class EventsListener : public engine::Component {
 public:
  int currentLevel = 0;
  void OnEnable() override;
  void OnDisable() override;
  void OnWin();
  void KlikaNaBaner();

 private:
  engine::Routine SkloniBaner();
};
