#pragma once
// Frames as the game runs them: the services' clock (their delays and
// answers), then the frame.
#include "engine/core/Runtime.h"
#include "platform/Services.h"

inline void ServiceFrames(int n, double dt = 1.0 / 60) {
  for (int i = 0; i < n; ++i) {
    platform::Services::Update(dt);
    engine::Runtime::Step(dt);
  }
}
