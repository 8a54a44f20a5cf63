#pragma once
// How a material looks to the rasteriser: its texture (or the placeholder
// of a texture it names but the resources lack), tint, tiling and whether
// it blends and takes the scene's light.
#include <string>

#include "engine/base/Math.h"
#include "engine/picture/Raster.h"

namespace engine {

class Material;

struct MaterialLook {
  const Texture2D* texture = nullptr;
  std::string missing;  // the texture name a placeholder stands for
  Color tint = Color::white();
  Vector2 uvScale{1, 1};
  Vector2 uvOffset{0, 0};
  bool transparent = false;
  bool lit = false;

  // A null material looks plain white and opaque.
  static MaterialLook Of(const Material* m);
  // The state's texture, tint and tiling from this look.
  void Apply(RasterState& s) const;
};

}  // namespace engine
