#pragma once
// Plays its object's own audio source each time the object is enabled,
// while the master switch is on. Sources are not left to play by
// themselves, so that the switch is respected.
#include "engine/core/Component.h"

class SoundsOnAwakeZakrpa : public engine::Component {
 public:
  void OnEnable() override;
};
