/*
 * Draws lines of text onto a RenderView, as glyph masks or as textured quads. DrawLine projects
 * the line's origin and the points one layout unit right of and above it, then picks the path:
 * upright text goes to DrawPixels at a whole pixel size, other text becomes quads lying in its
 * plane. ShapedWidth and both paths take glyph positions from one shared cache, and the quads add
 * a second cache of glyph pictures. Neither cache has a lock, so calls must not overlap on
 * different threads.
 */
#include "engine/render/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/ProcessState.h"
#include "engine/picture/Texture2D.h"
#include "engine/render/RenderView.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr size_t kMaxShaped = 4096;
constexpr size_t kMaxGlyphTextures = 2048;

// The \x01 separators keep the fields apart, so size 1 with text "2a" and size 12 with text "a"
// get different keys.
std::string Key(const Font& f, int size, std::string_view text) {
  std::string k = f.Name();
  k += '\x01';
  k += std::to_string(size);
  k += '\x01';
  k.append(text);
  return k;
}

std::unordered_map<std::string, std::vector<PlacedGlyph>>& ShapedCache() {
  static std::unordered_map<std::string, std::vector<PlacedGlyph>> c;
  return c;
}
std::unordered_map<std::string, std::shared_ptr<Texture2D>>& GlyphTextures() {
  static std::unordered_map<std::string, std::shared_ptr<Texture2D>> c;
  return c;
}
// Empties both caches from the reset registered with ProcessState, so no shaped line or glyph
// picture outlives it.
const bool kReset = ProcessState::Register([] {
  ShapedCache().clear();
  GlyphTextures().clear();
});

// The reference points into the cache. Adding entries leaves it valid, but a miss at the cap
// clears the whole map, so a caller must finish with one line before shaping another.
const std::vector<PlacedGlyph>& Shaped(Font& f, std::string_view text, int size) {
  auto& cache = ShapedCache();
  std::string key = Key(f, size, text);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  if (cache.size() >= kMaxShaped) cache.clear();
  return cache.emplace(std::move(key), f.ShapeLine(text, size)).first->second;
}

// White with the glyph's coverage as alpha, bottom row first.
std::shared_ptr<Texture2D> GlyphTexture(Font& f, const PlacedGlyph& g, int size, const GlyphBitmap& bm) {
  // Keyed by face and glyph id as well as font name and size, so equal glyphs in different lines
  // share one picture. Colour is not in the key: it comes in when the quad is drawn.
  auto& cache = GlyphTextures();
  std::string key = f.Name() + '\x01' + std::to_string(size) + '\x01' + std::to_string(g.id.face) + '\x01' +
                    std::to_string(g.id.glyph);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  if (cache.size() >= kMaxGlyphTextures) cache.clear();
  auto t = Texture2D::Create(bm.width, bm.height, TextureFormat::RGBA32);
  t->setWrapMode(WrapMode::Clamp);
  Color32* out = t->mutableData();
  // The bitmap's rows run top down and the texture's bottom up: with height 10, texture row 0
  // reads bitmap row 9.
  for (int y = 0; y < bm.height; ++y)
    for (int x = 0; x < bm.width; ++x)
      out[size_t(y) * bm.width + x] = {255, 255, 255, bm.coverage[size_t(bm.height - 1 - y) * bm.width + x]};
  t->Apply();
  cache.emplace(std::move(key), t);
  return t;
}

}  // namespace

float TextPainter::ShapedWidth(Font& font, std::string_view utf8, int pixelSize) {
  float w = 0;
  // The furthest right edge of the glyphs' advances, not their sum, starting from 0, so an empty
  // line measures 0.
  for (const auto& g : Shaped(font, utf8, pixelSize)) w = std::max(w, g.x + g.advance);
  return w;
}

void TextPainter::DrawPixels(const RenderView& view, const RasterState& state, Font& font, std::string_view utf8,
                             int pixelSize, Vector2 pen, Color32 colour, float stretchX) {
  if (pixelSize < 1 || pixelSize > Font::kMaxPixelSize || colour.a == 0) return;
  // Keeps the pen finite and within a million pixels, so that the rounding to int below has a sane
  // value to start from.
  if (!std::isfinite(pen.x) || !std::isfinite(pen.y) || std::fabs(pen.x) > 1e6f || std::fabs(pen.y) > 1e6f) return;
  for (const auto& g : Shaped(font, utf8, pixelSize)) {
    const GlyphBitmap& bm = font.RasterizeGlyph(g.id, pixelSize);
    if (bm.width <= 0 || bm.height <= 0 || bm.coverage.size() < size_t(bm.width) * size_t(bm.height)) continue;
    CoverageMask mask{bm.width, bm.height, bm.width, bm.coverage.data()};
    // stretchX moves the glyphs apart or together but does not widen their masks, so the bearing
    // bm.left is added unscaled.
    int x = int(std::lround(pen.x + g.x * stretchX + float(bm.left)));
    // bm.top is the mask's upper edge above the baseline, so taking off the height gives its
    // lowest row, as y runs up.
    int y = int(std::lround(pen.y + g.y + float(bm.top - bm.height)));
    view.Mask(state, mask, x, y, colour);
  }
}

void TextPainter::DrawLine(const RenderView& view, const RasterState& state, Font& font, std::string_view utf8,
                           float size, const Matrix4x4& plane, Vector2 origin, Color32 colour) {
  if (utf8.empty() || !(size > 0) || colour.a == 0) return;
  ClipVertex c0 = view.Clip(plane.MultiplyPoint3x4({origin.x, origin.y, 0}));
  ClipVertex cx = view.Clip(plane.MultiplyPoint3x4({origin.x + 1, origin.y, 0}));
  ClipVertex cy = view.Clip(plane.MultiplyPoint3x4({origin.x, origin.y + 1, 0}));
  // All three probe points must lie between the near and far planes with w above zero; otherwise
  // the pixel steps taken from them would mean nothing and the line is dropped.
  auto inFront = [](const ClipVertex& c) { return c.clip.w > 1e-6f && c.clip.z >= -c.clip.w && c.clip.z <= c.clip.w; };
  if (!inFront(c0) || !inFront(cx) || !inFront(cy)) return;
  RasterVertex p0 = view.ToRaster(c0), px = view.ToRaster(cx), py = view.ToRaster(cy);
  float sx = px.x - p0.x, sy = py.y - p0.y;
  // Aligned means equal w at the three points (no perspective), hardly any slant on either axis,
  // and both axes running the positive way, so mirrored or upside-down text takes the quad path.
  bool flatW = std::fabs(cx.clip.w - c0.clip.w) <= 1e-5f * c0.clip.w && std::fabs(cy.clip.w - c0.clip.w) <= 1e-5f * c0.clip.w;
  bool aligned = flatW && std::fabs(px.y - p0.y) < 1e-3f * std::fabs(sx) && std::fabs(py.x - p0.x) < 1e-3f * std::fabs(sy) &&
                 sx > 0 && sy > 0;
  if (aligned) {
    float pxSize = size * sy;
    if (pxSize < 1.0f) return;  // too small to read
    int s = int(std::lround(std::min(pxSize, float(Font::kMaxPixelSize))));
    // The glyph size is whole but the line's width is not, so the spacing makes up the difference:
    // size 20 at 1.53 pixels a unit is 30.6, drawn at 31 with a stretch of 30.6 / 31, about 0.987.
    DrawPixels(view, state, font, utf8, s, {p0.x, p0.y}, colour, size * sx / float(s));
    return;
  }
  // Turned or in perspective: glyph pictures on quads in the plane.
  float dx = py.x - p0.x, dy = py.y - p0.y;
  float pxSize = size * std::sqrt(dx * dx + dy * dy);
  if (!(pxSize >= 1.0f)) return;
  // The picture's resolution need not match the size shown, since k scales it back to layout
  // units: size 20 shown 300 pixels high uses s = 128 and k = 0.15625, and a bitmap 64 wide spans
  // 10 units.
  int s = std::clamp(int(std::lround(pxSize)), 4, 128);
  float k = size / float(s);
  RasterState st = state;
  for (const auto& g : Shaped(font, utf8, s)) {
    const GlyphBitmap& bm = font.RasterizeGlyph(g.id, s);
    if (bm.width <= 0 || bm.height <= 0 || bm.coverage.size() < size_t(bm.width) * size_t(bm.height)) continue;
    // tex holds a share of the picture while the state carries only a raw pointer, so the quad can
    // still be drawn if the cache has just been cleared.
    auto tex = GlyphTexture(font, g, s, bm);
    float x0 = origin.x + (g.x + float(bm.left)) * k, y1 = origin.y + (g.y + float(bm.top)) * k;
    float x1 = x0 + float(bm.width) * k, y0 = y1 - float(bm.height) * k;
    st.texture = tex.get();
    view.DrawQuad(st,
                  {plane.MultiplyPoint3x4({x0, y0, 0}), plane.MultiplyPoint3x4({x0, y1, 0}),
                   plane.MultiplyPoint3x4({x1, y1, 0}), plane.MultiplyPoint3x4({x1, y0, 0})},
                  {0, 0, 1, 1}, colour);
  }
}

}  // namespace engine
