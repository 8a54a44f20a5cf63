#pragma once
// An interface picture: a sprite tinted by the colour, drawn whole, as nine
// slices, tiled, or filled part of the way (a progress bar, a radial
// timer).
#include <memory>

#include "engine/picture/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

  std::shared_ptr<Sprite> sprite;
  // "imageType" in scene files too: a component's "type" is its class.
  Type imageType = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return Clamp01(fillAmount_); }
  void setFillAmount(float v) { fillAmount_ = std::isfinite(v) ? Clamp01(v) : 0.0f; }

  float fillAmount_ = 1;  // registered field
};

}  // namespace engine
