#pragma once
// Registers the game's notification channel with the phone, once per launch.
#include "engine/core/Component.h"

class NotificationInit : public engine::Component {
 public:
  void Start() override;
};
