#pragma once
// A comic page's caption: it lies flat on the page, so it goes as soon as
// its page starts to turn (blend shape 0 of the page's mesh above it).
#include "engine/core/Component.h"

class NatpisStrane : public engine::Component {
 public:
  void Update() override;
};
