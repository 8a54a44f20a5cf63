#pragma once
// Pins its object to the screen's left (leftScreen) or right (rightScreen)
// edge as mainCamera sees it, when switched on; y and z stay.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Camera.h"

class ScreenEdge : public engine::Component {
 public:
  engine::Ref<engine::Camera> mainCamera;

 protected:
  void Prilepi(float ekranX);
};

class leftScreen : public ScreenEdge {
 public:
  void OnEnable() override { Prilepi(0); }
};

class rightScreen : public ScreenEdge {
 public:
  void OnEnable() override;
};
