/*
 * Draws a full-screen ad card and decides when a tap closes it. Advance runs the seconds left down
 * to zero, and the countdown text and, for ads that are neither rewarded nor app-open, the close
 * button follow from that value at each call. Drawing and hit testing take the button's rectangle
 * from the same method, so callers must pass the pointer methods the size of the target that is
 * drawn. A tap is a PointerDown and then a PointerUp, both on the button.
 */
#include "app/AdCardView.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Utf8.h"

namespace app {
namespace {
// Layout unit: one pixel on the game's 540-wide portrait screen.
float Unit(int width, int height) { return std::max(0.25f, static_cast<float>(std::min(width, height)) / 540.0f); }

// The far edges are outside, so a button 56 wide at x 464 takes 464 up to but not including 520.
// An empty rectangle is never hit, which keeps a hidden button from being tapped.
bool Inside(const engine::PixelRect& r, engine::Vector2 p) {
  return r.width > 0 && p.x >= static_cast<float>(r.x) && p.x < static_cast<float>(r.x + r.width) &&
         p.y >= static_cast<float>(r.y) && p.y < static_cast<float>(r.y + r.height);
}

constexpr engine::Color32 kAccent{250, 160, 60};
constexpr engine::Color32 kHeadline{255, 255, 255};
constexpr engine::Color32 kLine{200, 202, 214};
}  // namespace

// A NaN, infinite or negative duration becomes 0, so the countdown is over from the start; an
// infinite one would never run down.
AdCardView::AdCardView(const platform::AdCard& card)
    : card_(card),
      left_(std::isfinite(card.seconds) && card.seconds > 0 ? card.seconds : 0),
      font_(engine::Font::Load("Fonts/Standard")) {}

void AdCardView::Advance(double seconds) {
  // A negative step would lengthen the countdown and a NaN would end it, so both are ignored.
  if (std::isfinite(seconds) && seconds > 0) left_ = std::max(0.0, left_ - seconds);
}

bool AdCardView::CanClose() const {
  return card_.rewarded || card_.format == platform::AdFormat::AppOpen || CountdownDone();
}

std::string AdCardView::CountdownText() const {
  if (CountdownDone()) return card_.rewarded ? "Reward earned" : "Ad finished";
  // Rounded up, so 4.2 seconds left reads 5, and 1 stays until the countdown is done.
  const std::string n = std::to_string(static_cast<long long>(std::ceil(left_)));
  return (card_.rewarded ? "Reward in " : "Ad ends in ") + n + " s";
}

// The origin is bottom left, so this is the top right corner. On 540x960 the unit is 1 and the
// result is {464, 884, 56, 56}.
engine::PixelRect AdCardView::CloseButton(int width, int height) const {
  if (!CanClose()) return {};
  const float u = Unit(width, height);
  const int side = static_cast<int>(std::lround(56 * u));
  const int margin = static_cast<int>(std::lround(20 * u));
  return {width - margin - side, height - margin - side, side, side};
}

void AdCardView::PointerDown(engine::Vector2 p, int width, int height) {
  pressedClose_ = Inside(CloseButton(width, height), p);
}

bool AdCardView::PointerUp(engine::Vector2 p, int width, int height) {
  // A press made before the button appeared does not count, even if the release lands on it. The
  // flag is cleared either way, so each tap needs its own press.
  const bool tapped = pressedClose_ && Inside(CloseButton(width, height), p);
  pressedClose_ = false;
  return tapped;
}

void AdCardView::Draw(engine::RenderTarget& target) {
  using engine::Rect;
  const int w = target.width(), h = target.height();
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const float u = Unit(w, h);
  engine::RasterState state;
  state.blend = engine::BlendMode::Opaque;
  engine::Raster::DrawQuad(target, state, Rect(0, 0, fw, fh), {0, 0, 1, 1}, kPanel);

  const Rect card(fw * 0.08f, fh * 0.36f, fw * 0.84f, fh * 0.28f);
  engine::Raster::DrawQuad(target, state, card, {0, 0, 1, 1}, kCard);
  // y grows upwards, so this strip lies along the card's top edge.
  engine::Raster::DrawQuad(target, state, Rect(card.x, card.yMax() - 8 * u, card.width, 8 * u), {0, 0, 1, 1},
                           kAccent);
  const float centre = card.center().x, inner = card.width - 40 * u;
  DrawText(target, card_.headline, static_cast<int>(std::lround(30 * u)), inner, centre,
           card.y + card.height * 0.58f, kHeadline);
  DrawText(target, CountdownText(), static_cast<int>(std::lround(24 * u)), inner, centre,
           card.y + card.height * 0.28f, kLine);

  if (auto b = CloseButton(w, h); b.width > 0) {
    const Rect r(static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.width),
                 static_cast<float>(b.height));
    engine::Raster::DrawQuad(target, state, r, {0, 0, 1, 1}, kButton);
    // The 30% inset leaves the cross 40% of the button's width: 22.4 pixels on a button of 56.
    const float in = r.width * 0.3f, thick = std::max(2.0f, 5 * u);
    engine::RasterState lines;
    engine::Raster::DrawLine(target, lines, {r.x + in, r.y + in, 0}, {r.xMax() - in, r.yMax() - in, 0}, thick,
                             kPanel, kPanel);
    engine::Raster::DrawLine(target, lines, {r.x + in, r.yMax() - in, 0}, {r.xMax() - in, r.y + in, 0}, thick,
                             kPanel, kPanel);
  }
}

void AdCardView::DrawText(engine::RenderTarget& target, const std::string& text, int size, float maxWidth,
                          float centreX, float baseline, engine::Color32 colour) {
  if (!font_ || text.empty() || size <= 0) return;
  // A headline too long for the card is drawn smaller rather than cut.
  const float width = font_->TextWidth(text, size);
  // Size 30 at 600 pixels wide with 400 allowed becomes 20. The cast rounds down, and the width is
  // measured again below because glyph widths need not scale exactly.
  if (width > maxWidth && width > 0) {
    size = std::max(1, static_cast<int>(static_cast<float>(size) * maxWidth / width));
  }
  float pen = centreX - font_->TextWidth(text, size) / 2;
  const int y0 = static_cast<int>(std::lround(baseline));
  engine::RasterState state;
  for (char32_t cp : engine::Utf8::Decode(text)) {
    const engine::GlyphBitmap& g = font_->RasterizeGlyph(cp, size);
    // A glyph without pixels, such as a space, draws nothing but still moves the pen. The pen
    // stays fractional and is rounded per glyph, so rounding errors do not add up along the line.
    if (g.width > 0 && g.height > 0) {
      engine::CoverageMask mask{g.width, g.height, g.width, g.coverage.data()};
      engine::Raster::DrawMask(target, state, mask, static_cast<int>(std::lround(pen)) + g.left,
                               y0 + g.top - g.height, colour);
    }
    pen += g.advance;
  }
}

}  // namespace app
