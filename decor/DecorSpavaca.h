#pragma once
// The bedroom's decoration catalogue and its stored state.
#include <vector>

#include "engine/base/Math.h"
#include "decor/DecorKatalog.h"
#include "decor/DecorSobe.h"

class DecorSpavaca : public DecorKatalog<DecorSobaSpavaca> {
 public:
  // The sheet shadows' colours, by the element index of the walls or
  // bedding element on view.
  std::vector<engine::Color> sheetShadowColor = {
      {0.533f, 0.976f, 0.976f, 0.733f}, {1, 0.878f, 1, 0.604f},     {1, 0.541f, 0.353f, 0.765f},
      {0.745f, 1, 0.965f, 0.871f},      {1, 0.843f, 0.89f, 0.882f}, {1, 0.345f, 0.224f, 0.776f}};

};
