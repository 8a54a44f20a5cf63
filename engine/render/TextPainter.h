#pragma once
// Lines of text drawn with the fonts: shaped once per text and size
// (cached), drawn crisp as glyph masks at the size they show when the text
// lies flat on the target, and as textured glyph quads when it is turned
// or seen in perspective.
#include <string_view>

#include "engine/base/Math.h"
#include "engine/picture/Raster.h"

namespace engine {

class Font;
class RenderView;

class TextPainter {
 public:
  // One line in a plane: `plane` carries layout units (x right, y up) into
  // the world, `size` is the font size in layout units and `origin` the
  // line's start on its baseline.
  static void DrawLine(const RenderView& view, const RasterState& state, Font& font, std::string_view utf8,
                       float size, const Matrix4x4& plane, Vector2 origin, Color32 colour);
  // One line straight onto the view's target at `pixelSize`, pen at `pen`
  // (target pixels, on the baseline).
  static void DrawPixels(const RenderView& view, const RasterState& state, Font& font, std::string_view utf8,
                         int pixelSize, Vector2 pen, Color32 colour, float stretchX = 1);
  // Advance of the shaped line in pixels at `pixelSize`.
  static float ShapedWidth(Font& font, std::string_view utf8, int pixelSize);
};

}  // namespace engine
