#pragma once
// Scene-wide lighting the renderer reads. The rooms set the ambient light
// (the bedroom dims it at night); it stays until set again and goes back
// to white with a process reset. Driver-readable as the static
// "RenderSettings.ambientLight".
#include "engine/base/Math.h"

namespace engine {

class RenderSettings {
 public:
  static constexpr Color kDefaultAmbientLight = Color::white();
  inline static Color ambientLight = kDefaultAmbientLight;
};

}  // namespace engine
