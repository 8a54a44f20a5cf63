#pragma once
// Text drawn in the world as a flat mesh in the x-y plane of its object
// (3D text). Sizes: one font pixel is characterSize / kPixelsPerUnit
// world units before the object's scale; a fontSize of 0 uses
// kDefaultFontSize. Lines end at '\n'. A text larger than its box
// (maxWidth, maxHeight) is drawn smaller, in proportion, until it fits.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/Renderer.h"

namespace engine {

class Font;

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};
enum class TextAlignment { Left, Center, Right };

class TextMesh : public Renderer {
 public:
  static constexpr int kDefaultFontSize = 16;
  static constexpr float kPixelsPerUnit = 10;
  static constexpr const char* kDefaultFont = "Fonts/Standard";

  std::string text;
  std::string fontName = kDefaultFont;  // a font resource name; "font" in scene files
  int fontSize = 0;
  float characterSize = 1;
  Color color = Color::white();
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  float lineSpacing = 1;
  // The box the text must fit in, in the object's units before its scale:
  // a wider or taller text is drawn smaller so that it fits (best fit).
  // 0 leaves that side free.
  float maxWidth = 0;
  float maxHeight = 0;

  // The font of fontName (shared; null, with the font's own error line,
  // when there is no such font).
  std::shared_ptr<Font> font() const;
  void setFont(const std::shared_ptr<Font>& f);

  // The pixel size the glyphs are drawn at (1..Font::kMaxPixelSize).
  int pixelSize() const;
  // Object units per font pixel as drawn: characterSize / kPixelsPerUnit,
  // times fitScale().
  float unitsPerPixel() const;
  // 1, or less when the text is shrunk to fit its box.
  float fitScale() const;
  // The text cut at '\n'; valid until the text changes and this is asked again.
  const std::vector<std::string>& Lines() const;
  // Width of the widest line and height of all lines, in the object's units
  // (as drawn, within the box).
  Vector2 LocalSize() const;
  // The text's rectangle in the object's plane, placed by the anchor.
  Rect LocalRect() const;

  Bounds bounds() const override;

 private:
  // The text's size in font pixels.
  Vector2 PixelSize() const;

  // The lines and the measured size are kept for the text they were made
  // from (measuring walks every glyph, and the size is asked for several
  // times a frame); a new text drops both.
  void KeepFor() const;
  struct Measured {
    std::string fontName;
    std::uint64_t fontGeneration = 0;
    int pixelSize = 0;
    float lineSpacing = 0;
    Vector2 size;
  };
  mutable std::string keptFor_;
  mutable std::vector<std::string> lines_;  // none for no text, as kept from the start
  mutable std::optional<Measured> measured_;
};

}  // namespace engine
