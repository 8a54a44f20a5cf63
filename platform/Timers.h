#pragma once
// Delays of the stand-ins run on the game's clock, not on real time: the
// frame loop calls Services::Update with each frame's unscaled delta and
// whatever has become due runs then, on the main thread.
#include <functional>

namespace platform {

class Timers {
 public:
  // Runs `action` once `seconds` of frame time have passed (0: next Update).
  static void After(double seconds, std::function<void()> action);
  // Advances the clock and runs what is due, earliest first.
  static void Advance(double dtSeconds);
  static double Now();
  static size_t PendingCount();
  static void Clear();
};

}  // namespace platform
