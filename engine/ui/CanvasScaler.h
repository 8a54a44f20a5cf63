#pragma once
// Sets its canvas's scale factor: a constant factor, or one that follows
// the screen size against a reference resolution, matching the width, the
// height or a blend of both (on a log scale, so halfway between twice as
// wide and twice as tall is no scaling).
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;  // the constant mode's
  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 the width .. 1 the height
  float referencePixelsPerUnit = 100;

  // The factor for a screen of `screen` pixels.
  float FactorFor(Vector2 screen) const;
  // Writes the factor for the current screen into the canvas.
  void Apply();

  void OnEnable() override { Apply(); }
};

}  // namespace engine
