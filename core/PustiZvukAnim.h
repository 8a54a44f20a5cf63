#pragma once
// Plays an entry of the scene's sound table from an animation event.
#include "engine/core/Component.h"

class PustiZvukAnim : public engine::Component {
 public:
  int zvuk = 0;

  void PustiZvukAnimacija();
};
