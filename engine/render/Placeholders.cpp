/*
 * Makes one texture for each missing picture's name and writes that name over the box where it is
 * drawn. Texture answers from a cache shared by the whole process, which the ProcessState callback
 * empties. Label doesn't touch that cache: it finds a font size that fits the box and draws
 * through TextPainter.
 */
#include "engine/render/Placeholders.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/ProcessState.h"
#include "engine/render/RenderView.h"
#include "engine/render/TextPainter.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

std::unordered_map<std::string, std::shared_ptr<Texture2D>>& Cache() {
  static std::unordered_map<std::string, std::shared_ptr<Texture2D>> c;
  return c;
}
const bool kReset = ProcessState::Register([] { Cache().clear(); });

constexpr float kMinLabelPixels = 8;
constexpr float kMaxLabelPixels = 28;

}  // namespace

// The reference points into the map. Later inserts don't move it, but emptying the cache ends it,
// so a caller that keeps the texture must copy the pointer.
const std::shared_ptr<Texture2D>& Placeholders::Texture(const std::string& name) {
  auto& c = Cache();
  auto it = c.find(name);
  if (it != c.end()) return it->second;
  if (c.size() >= 1024) c.clear();  // names come from data; keep the cache bounded
  auto t = Texture2D::Placeholder(name, kSize, kSize);
  // Repeats, so a tiled wall shows its tiles.
  t->setFilterMode(FilterMode::Point);
  t->setWrapMode(WrapMode::Repeat);
  return c.emplace(name, std::move(t)).first->second;
}

void Placeholders::Label(const RenderView& view, const RasterState& state, const std::string& name, Rect box) {
  if (name.empty() || box.width < 40 || box.height < 12) return;
  auto font = Font::Load("Fonts/Standard");
  if (!font) return;
  std::string shown = name;
  float fit = 0;
  for (int attempt = 0; attempt < 2; ++attempt) {
    float w16 = TextPainter::ShapedWidth(*font, shown, 16);
    // The tightest limit wins: a 200 by 60 box and a name 160 wide at size 16 give 21, 28 and 18,
    // so 18.
    fit = std::min({box.height * 0.35f, kMaxLabelPixels, w16 > 0 ? box.width * 0.9f / w16 * 16 : kMaxLabelPixels});
    if (fit >= kMinLabelPixels) break;
    size_t slash = name.find_last_of('/');
    if (slash == std::string::npos || slash + 1 >= name.size()) return;
    shown = name.substr(slash + 1);
  }
  if (fit < kMinLabelPixels) return;
  int size = int(std::floor(fit));
  float width = TextPainter::ShapedWidth(*font, shown, size);
  LineMetrics m = font->Line(size);
  Vector2 pen{box.x + (box.width - width) / 2, box.y + (box.height - (m.ascent - m.descent)) / 2};
  RasterState s = state;
  // Without this the letters would take the picture's texture and tint.
  s.texture = nullptr;
  s.tint = Color::white();
  PixelRect inside = RenderView::PixelBox(box);
  s.clip = s.clip ? RenderView::Intersect(*s.clip, inside) : inside;
  TextPainter::DrawPixels(view, s, *font, shown, size, pen, {0, 0, 0, 200});
}

}  // namespace engine
