#pragma once
// The match-3 HUD's buttons: pause, and the tap that hides the completion
// banner. Taps are cast through the board's camera.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class GUIEvents : public engine::Component {
 public:
  engine::Ref<engine::GameObject> rez2dKamera;
  void Update() override;
  void Pause();
  void KlikNa2DObjekat(const std::string& ime);
};
