#pragma once
// On the board object: the end of its arrival starts play.
#include "engine/core/Component.h"

class GameFieldAnim : public engine::Component {
 public:
  void EndAnimGamField();
};
