/*
 * Splits text into lines, measures it in font pixels, and turns that into a rectangle and world
 * box. The public fields can change without a setter, so the caches compare their inputs on each
 * call. Sizes flow from PixelSize through fitScale and unitsPerPixel to LocalSize, LocalRect and
 * bounds().
 */
#include "engine/gfx/TextMesh.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"
#include "engine/text/Font.h"

namespace engine {

std::shared_ptr<Font> TextMesh::font() const { return Font::Load(fontName); }

void TextMesh::setFont(const std::shared_ptr<Font>& f) { fontName = f ? f->Name() : std::string(); }

int TextMesh::pixelSize() const {
  // Zero and negative sizes both mean the default; larger ones are capped by the clamp below.
  int px = fontSize > 0 ? fontSize : kDefaultFontSize;
  return std::clamp(px, 1, Font::kMaxPixelSize);
}

void TextMesh::KeepFor() const {
  if (keptFor_ == text) return;
  keptFor_ = text;
  measured_.reset();
  lines_.clear();
  for (size_t at = 0; at < text.size();) {
    size_t end = std::min(text.find('\n', at), text.size());
    lines_.emplace_back(text, at, end - at);
    at = end + 1;
  }
  // The loop stops at the end of the text, so the empty line after a final newline is added here:
  // "a\n" gives "a" and "", two lines.
  if (!text.empty() && text.back() == '\n') lines_.emplace_back();
}

const std::vector<std::string>& TextMesh::Lines() const {
  KeepFor();
  return lines_;
}

Vector2 TextMesh::PixelSize() const {
  if (text.empty()) return {};
  int px = pixelSize();
  // Must run before measured_ is looked at, because it drops a size that belongs to an older text.
  KeepFor();
  // A name stands for one font until the fonts are let go.
  if (const auto& m = measured_; m && m->fontGeneration == Font::Generation() && m->pixelSize == px &&
                                 m->lineSpacing == lineSpacing && m->fontName == fontName)
    return m->size;
  auto f = font();
  float width = f ? f->TextWidth(text, px) : 0;
  // Without a font the width is 0, but each line still counts as px high.
  float lineHeight = f ? f->Line(px).lineHeight : float(px);
  auto lines = static_cast<int>(lines_.size());
  // Spacing applies between lines, not to the first: three lines of height 20 at spacing 1.5 give
  // 20 * (1 + 2 * 1.5) = 80.
  float height = lineHeight * (1 + float(lines - 1) * lineSpacing);
  measured_ = Measured{fontName, Font::Generation(), px, lineSpacing, {width, height}};
  return measured_->size;
}

float TextMesh::fitScale() const {
  if (!(maxWidth > 0) && !(maxHeight > 0)) return 1;
  // The unshrunk size; unitsPerPixel() cannot be used here because it calls fitScale(). A 30 by 4
  // text in a 15 by 3 box gives 0.5 and 0.75, and the smaller, 0.5, fits both sides.
  Vector2 s = PixelSize() * (characterSize / kPixelsPerUnit);
  float k = 1;
  if (maxWidth > 0 && s.x > maxWidth) k = std::min(k, maxWidth / s.x);
  if (maxHeight > 0 && s.y > maxHeight) k = std::min(k, maxHeight / s.y);
  return k;
}

float TextMesh::unitsPerPixel() const { return characterSize / kPixelsPerUnit * fitScale(); }

Vector2 TextMesh::LocalSize() const { return PixelSize() * unitsPerPixel(); }

Rect TextMesh::LocalRect() const {
  Vector2 s = LocalSize();
  int a = static_cast<int>(anchor);
  // The anchors run row by row, three to a row: MiddleRight is 5, so column 2 and row 1, which
  // puts the rectangle at x = -width, y = -height / 2. The clamp keeps odd values from a scene
  // file in the table.
  int col = std::clamp(a, 0, 8) % 3, row = std::clamp(a, 0, 8) / 3;
  float x = col == 0 ? 0 : col == 1 ? -s.x / 2 : -s.x;
  float y = row == 0 ? -s.y : row == 1 ? -s.y / 2 : 0;
  return {x, y, s.x, s.y};
}

Bounds TextMesh::bounds() const {
  Rect r = LocalRect();
  if (r.width == 0 && r.height == 0) return Renderer::bounds();
  Bounds local = Bounds::FromMinMax({r.xMin(), r.yMin(), 0}, {r.xMax(), r.yMax(), 0});
  return local.Transformed(transform().localToWorldMatrix());
}

ENGINE_CLASS(TextMesh, Renderer)
    .Field(ENGINE_FIELD(TextMesh, text))
    .FieldAs("font", &TextMesh::fontName)  // font() is the loaded font
    .Field(ENGINE_FIELD(TextMesh, fontSize))
    .Field(ENGINE_FIELD(TextMesh, characterSize))
    .Field(ENGINE_FIELD(TextMesh, color))
    .Field(ENGINE_FIELD(TextMesh, anchor))
    .Field(ENGINE_FIELD(TextMesh, alignment))
    .Field(ENGINE_FIELD(TextMesh, lineSpacing))
    .Field(ENGINE_FIELD(TextMesh, maxWidth))
    .Field(ENGINE_FIELD(TextMesh, maxHeight));

}  // namespace engine
