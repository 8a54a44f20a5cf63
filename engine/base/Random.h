#pragma once
// The one random source of the whole game; seedable for tests and the
// driver (--seed).
#include <cstdint>
#include <random>

#include "engine/base/Math.h"

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  // Uniform in [min, max] (either order).
  static float Range(float min, float max);
  // Uniform in [min, max); min when max <= min.
  static int Range(int min, int max);
  static float Value();  // [0, 1]
  static Vector2 InsideUnitCircle();
  static Vector3 InsideUnitSphere();
  static Vector3 OnUnitSphere();
  static std::mt19937_64& Engine();
};

}  // namespace engine
