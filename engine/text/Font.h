#pragma once
// A font by resource name ("Fonts/Standard": the path under assets/ without
// extension, a .ttf/.otf/.ttc file or a .link file naming one outside the
// assets). Fonts are shared: every Load of a name hands out one instance.
//
// A glyph the font lacks is taken from the first fallback that has it
// (Fonts/Standard, Fonts/Arabic, Fonts/Thai, Fonts/CJK), so one font can
// show every language the game speaks. Metrics are unhinted and kerning-free:
// the width of a text is the sum of its glyphs' advances, which is what the
// wrapping and centring code measures with.
//
// Main thread only: the registry and the glyph caches take no locks.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct LineMetrics {
  float ascent = 0;      // pixels above the baseline
  float descent = 0;     // pixels below the baseline (positive)
  float lineHeight = 0;  // baseline to baseline
};

// An 8-bit coverage image of one glyph, placed relative to the pen: the
// bitmap's top-left pixel is at (pen.x + left, baseline - top), y growing up.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  float advance = 0;     // pen advance in pixels, the same as Font::Advance
  bool missing = false;  // no font of the chain has it: this is the "no glyph" box
  std::vector<std::uint8_t> coverage;  // width * height, rows top to bottom
};

// A glyph of a font's chain: `face` 0 is the font's own file, n its n-th
// fallback in use; `glyph` the glyph index in that file.
struct GlyphId {
  std::uint16_t face = 0;
  std::uint32_t glyph = 0;
  bool operator==(const GlyphId&) const = default;
};

// One glyph of a shaped line, placed relative to the line's origin on the
// baseline (pixels, y up). `cluster` is the index, among the line's code
// points, of the first character the glyph shows.
struct PlacedGlyph {
  GlyphId id;
  float x = 0;
  float y = 0;
  float advance = 0;
  std::uint32_t cluster = 0;
};

struct FontFace;

class Font {
 public:
  // The shared font of `name`, or nullptr (and an error line, once) when
  // there is no such font or its file is not a font.
  static std::shared_ptr<Font> Load(std::string_view name);
  // Changes when the shared fonts are let go (a process reset), so that a
  // size measured with a font of a name can be kept until then.
  static std::uint64_t Generation();
  // The names tried, in order, for glyphs a font lacks.
  static const std::vector<std::string>& FallbackNames();

  const std::string& Name() const { return name_; }
  // Whether this font's own file has a glyph for `cp`.
  bool HasGlyph(char32_t cp) const;
  // Whether this font or one of its fallbacks has it.
  bool CanShow(char32_t cp);
  // Code points of a UTF-8 text that no font of the chain can show
  // (control characters are not counted).
  int CountMissing(std::string_view utf8);

  // Pen advance of `cp` at an em size of `pixelSize` pixels (0 for control
  // characters and for a size outside 1..kMaxPixelSize).
  float Advance(char32_t cp, int pixelSize);
  // Width of the widest line of a UTF-8 text (lines end at '\n').
  float TextWidth(std::string_view utf8, int pixelSize);
  LineMetrics Line(int pixelSize) const;

  // The glyph image of `cp` at `pixelSize`, cached per font; the reference
  // stays valid while this Font lives.
  const GlyphBitmap& RasterizeGlyph(char32_t cp, int pixelSize);

  // One line of text, already in display order (right-to-left texts go
  // through Shaping first), turned into placed glyphs the way the fonts'
  // own rules arrange them: Thai vowels and tone marks stacked, sara am
  // split, marks positioned on their letters. Each run of characters that one
  // file of the chain shows is shaped with that file. Control characters
  // are dropped. Its advances include the fonts' kerning, so a line drawn
  // this way may be a little narrower than TextWidth says.
  std::vector<PlacedGlyph> ShapeLine(std::string_view utf8, int pixelSize);
  // The image of a glyph of ShapeLine, cached like the one above; the
  // advance is the glyph's own, unshaped.
  const GlyphBitmap& RasterizeGlyph(GlyphId id, int pixelSize);

  static constexpr int kMaxPixelSize = 1024;

  explicit Font(std::string name, std::shared_ptr<FontFace> face);
  ~Font();

 private:
  struct Resolved {
    FontFace* face;
    unsigned glyph;
  };
  Resolved Resolve(char32_t cp);
  void LoadFallbacks();
  FontFace* FaceOf(std::uint16_t index) const;
  std::uint16_t IndexOf(const FontFace* face) const;
  bool ValidSize(int pixelSize) const;
  void Draw(FontFace* face, unsigned glyph, int pixelSize, GlyphBitmap& out);

  std::string name_;
  std::shared_ptr<FontFace> face_;
  std::vector<std::shared_ptr<FontFace>> fallbacks_;
  bool fallbacksLoaded_ = false;
  std::unordered_map<char32_t, Resolved> resolved_;
  std::unordered_map<std::uint64_t, GlyphBitmap> glyphs_;
  std::unordered_map<std::uint64_t, GlyphBitmap> glyphsById_;
};

}  // namespace engine
