#pragma once
// What stands in for a picture the resources do not have: a flat colour
// picked from the name it was asked by, with the name written across it
// where it shows large enough to read.
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/picture/Raster.h"
#include "engine/picture/Texture2D.h"

namespace engine {

class RenderView;

class Placeholders {
 public:
  // Shared per name (point-sampled, repeating).
  static const std::shared_ptr<Texture2D>& Texture(const std::string& name);
  // Writes `name` centred in `box` (the view's pixels) when the box is large
  // enough; the last part of a path when the whole does not fit.
  static void Label(const RenderView& view, const RasterState& state, const std::string& name, Rect box);

  static constexpr int kSize = 64;
};

}  // namespace engine
