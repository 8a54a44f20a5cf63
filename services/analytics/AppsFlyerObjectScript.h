#pragma once
// Starts the install-attribution service in the first game scene, with the
// consent data of the player's age: a child (or a player with no age yet)
// grants neither data use nor ad personalisation; anyone else lets the
// service collect the consent framework's data.
#include "engine/core/Component.h"

class AppsFlyerObjectScript : public engine::Component {
 public:
  bool isDebug = false;
  bool getConversionData = true;

  // Set in the launch in which a child's age was chosen.
  static inline bool underAge = false;

  void Start() override;
};
