#pragma once
// On each year label: its look follows its height on screen (the animator's
// "Blend"), and near the centre it asks the list for a tick.
#include "engine/core/Component.h"

class PozicijaGodine : public engine::Component {
 public:
  bool logujPoziciju = false;

  void Update() override;
};
