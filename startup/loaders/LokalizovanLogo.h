#pragma once
// The game's logo in the player's language: ten languages have their own
// picture, every other one shows the English logo.
#include <string>

#include "engine/core/Component.h"

class LokalizovanLogo : public engine::Component {
 public:
  void OnEnable() override;

  // "zLogoi/Logo/" + the language's own logo, or the English one.
  static std::string PutanjaLogoa(const std::string& jezik);
};
