#pragma once
// A match-3 HUD number; its object's name says which: "Score" the run's
// score, "Limit" the moves or seconds left, "LimitLabel" the caption of
// the limit, "Level" the level, "TargetScore" the score the goal asks
// for, "Goal" what the level's first goal still wants, "CountIngr" what
// goal `ingrTrackNumber` of a collect or fruit level still wants.
#include "engine/core/Component.h"

class Counter_ : public engine::Component {
 public:
  int ingrTrackNumber = -1;
  void Update() override;

 private:
  int lastLimit_ = -1;
};
