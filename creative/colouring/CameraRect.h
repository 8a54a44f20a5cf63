#pragma once
// Fits its camera's viewport to an upright screen (aspect below 1.25) when
// created, so the picture keeps its place between the tool strips.
#include "engine/core/Component.h"

class CameraRect : public engine::Component {
 public:
  void Awake() override;
  // The viewport for aspect a = width / height.
  static engine::Rect Okvir(float a);
};
