#pragma once
// Drawing effects on a text or image: a shadow copy offset by
// effectDistance, and an outline (copies offset to the four diagonals).
// State only; the renderer draws them.
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {

class Shadow : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
  bool useGraphicAlpha = true;
};

class Outline : public Shadow {};

}  // namespace engine
