#pragma once
// Hides its object each time it is switched on while the player counts as
// under age (a child, or no age stored yet).
#include "engine/core/Component.h"

class UnderAgeDisabler : public engine::Component {
 public:
  void OnEnable() override;
};
