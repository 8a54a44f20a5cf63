#pragma once
// A size kept on an object for the scene's animations; it has no steps.
#include "engine/core/Component.h"

class ScaleScript : public engine::Component {
 public:
  float tempScale = 0;
};
