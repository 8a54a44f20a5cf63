#pragma once
// The save-load splash scene, shown while a restore writes the store back:
// it frees what the left scene loaded and nothing uses any more.
#include "engine/core/Component.h"

class SaveLoadScenaSplashLogo : public engine::Component {
 public:
  void OnEnable() override;
};
