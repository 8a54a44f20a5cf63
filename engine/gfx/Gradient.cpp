#include "engine/gfx/Gradient.h"

#include <cmath>

namespace engine {
namespace {

// The keys on either side of t (the same key when t is at or beyond one
// end), and how far t lies from the first toward the second.
template <class Key>
struct Span {
  const Key* lo = nullptr;
  const Key* hi = nullptr;
  float f = 0;
};

template <class Key>
Span<Key> Around(const std::vector<Key>& keys, float t) {
  Span<Key> s;
  for (const Key& k : keys) {
    if (k.time <= t && (!s.lo || k.time >= s.lo->time)) s.lo = &k;
    if (k.time >= t && (!s.hi || k.time < s.hi->time)) s.hi = &k;
  }
  if (!s.lo) s.lo = s.hi;
  if (!s.hi) s.hi = s.lo;
  if (s.lo && s.hi->time > s.lo->time) s.f = (t - s.lo->time) / (s.hi->time - s.lo->time);
  return s;
}

}  // namespace

Color Gradient::Evaluate(float time) const {
  float t = std::isfinite(time) ? Clamp01(time) : 0.0f;
  Color c = Color::white();
  if (auto s = Around(colorKeys, t); s.lo) c = Color::Lerp(s.lo->color, s.hi->color, s.f);
  c.a = 1;
  if (auto s = Around(alphaKeys, t); s.lo) c.a = Lerp(s.lo->alpha, s.hi->alpha, s.f);
  return c;
}

}  // namespace engine
