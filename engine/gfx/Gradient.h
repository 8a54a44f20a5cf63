#pragma once
// A colour that changes along 0..1: colour keys and alpha keys, each a
// value at a time, blended linearly between neighbouring keys and held
// beyond the first and the last. With no colour keys the colour is white,
// with no alpha keys the alpha is 1.
//
// Scene files set a gradient as
//   {"colorKeys": [{"color": [0.9, 0.2, 0.2], "time": 0}, {"color": [0.3, 0.8, 0.3], "time": 1}],
//    "alphaKeys": [{"alpha": 1, "time": 0}]}
// with keys in any order.
#include <tuple>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/SceneRecord.h"

namespace engine {

struct GradientColorKey {
  Color color = Color::white();
  float time = 0;
  static constexpr auto kFields =
      std::make_tuple(ENGINE_FIELD(GradientColorKey, color), ENGINE_FIELD(GradientColorKey, time));
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
  static constexpr auto kFields =
      std::make_tuple(ENGINE_FIELD(GradientAlphaKey, alpha), ENGINE_FIELD(GradientAlphaKey, time));
};

struct Gradient {
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;

  // The colour at `time` (taken within 0..1).
  Color Evaluate(float time) const;

  static constexpr auto kFields =
      std::make_tuple(ENGINE_FIELD(Gradient, colorKeys), ENGINE_FIELD(Gradient, alphaKeys));
};

}  // namespace engine
