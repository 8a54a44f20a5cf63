#pragma once
// A prompt bubble's pop: interface sound 6 whenever its object is shown.
#include "engine/core/Component.h"

class pustiZvukZaBubble : public engine::Component {
 public:
  void OnEnable() override;
};
