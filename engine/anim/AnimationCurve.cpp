/*
 * Holds keys sorted by time and reads a value by joining the two neighbours of a time with a
 * straight line.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  for (const auto& k : keys) AddKey(k.time, k.value);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  AnimationCurve c;
  c.AddKey(t0, v0);
  c.AddKey(t1, v1);
  return c;
}

void AnimationCurve::AddKey(float time, float value) {
  // A NaN time would break the order that the binary searches rely on.
  if (!std::isfinite(time) || !std::isfinite(value)) return;
  auto it = std::lower_bound(keys_.begin(), keys_.end(), time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == time) it->value = value;
  else keys_.insert(it, Keyframe{time, value});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // Written so that a NaN time also ends here.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  // The time is strictly inside the keys here, so both neighbours exist. Keys (0, 15) and (0.7,
  // -0.2) at 0.35 give f = 0.5 and the value 7.4.
  auto lo = hi - 1;
  float span = hi->time - lo->time;
  float f = span > 0 ? (time - lo->time) / span : 1.0f;
  return lo->value + (hi->value - lo->value) * f;
}

}  // namespace engine
