/*
 * Draws every value from one shared engine that starts at a fixed seed and returns to it on
 * ProcessState::ResetAll, so the same calls in the same order repeat a run.
 */
#include "engine/base/Random.h"

#include "engine/base/ProcessState.h"

namespace engine {
namespace {
std::mt19937_64 gEngine{0x5eed};
const bool kReg = ProcessState::Register([] { gEngine.seed(0x5eed); });
}  // namespace

void Random::Seed(uint64_t seed) { gEngine.seed(seed); }
std::mt19937_64& Random::Engine() { return gEngine; }

float Random::Value() {
  // 24 random bits over 2^24 - 1 so that both ends are reachable.
  return static_cast<float>(gEngine() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both its ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(gEngine);
}

Vector2 Random::InsideUnitCircle() {
  for (;;) {
    Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    // Points in the square's corners are drawn again, which keeps the spread even over the disc.
    if (p.sqrMagnitude() <= 1) return p;
  }
}

Vector3 Random::InsideUnitSphere() {
  for (;;) {
    Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1) return p;
  }
}

Vector3 Random::OnUnitSphere() {
  for (;;) {
    Vector3 p = InsideUnitSphere();
    // A vector near zero length has no dependable direction to normalize.
    if (p.sqrMagnitude() > 1e-4f) return p.normalized();
  }
}

}  // namespace engine
