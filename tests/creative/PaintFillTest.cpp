// The area fill against a plain, pixel-by-pixel reading of the rule (a queue
// of points, scan right then left, stop at visited pixels and lines), the
// clean-up of the line art, the finished test and the shared picture's fade.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "creative/colouring/PaintFill.h"

using engine::Color;
using engine::Color32;

namespace {

// Width and height differ, so swapped coordinates or a wrong row stride show up in the comparison.
constexpr int W = 24, H = 16;
const Color kBelo{1, 1, 1, 1};
const Color kSivo{0.8f, 0.8f, 0.8f, 1};

// A small page: a white field with a box of thick lines, a one-pixel
// diagonal that cuts the box's inside in two, and grey edge pixels.
std::vector<Color> Stranica() {
  // Pixels are stored row by row, so (x, y) is at W * y + x, as in the fill under test.
  std::vector<Color> p(W * H, kBelo);
  auto at = [&](int x, int y) -> Color& { return p[W * y + x]; };
  for (int x = 2; x <= 20; ++x) at(x, 2) = at(x, 13) = Color::black();
  for (int y = 2; y <= 13; ++y) at(2, y) = at(20, y) = Color::black();
  // A diagonal from (3, 12) to (13, 2): only corners touch, no smoothing.
  for (int k = 0; k <= 10; ++k) at(3 + k, 12 - k) = Color::black();
  at(16, 8) = kSivo;  // a grey pixel inside: shades, does not stop
  // The average is 0.4, above the line limit of 0.3, so this pixel is filled too. Its unequal
  // channels show whether mixing handles red, green and blue correctly.
  at(5, 5) = {0.5f, 0.4f, 0.3f, 1};
  return p;
}

// The rule as written, with a visited or line seed starting no scan.
std::vector<Color32> Referenca(std::vector<Color32> px, const std::vector<Color>& o, int x0, int y0,
                               PaintMode mode, Color f) {
  // Visited marks are kept apart from the colours, since a painted pixel may end up with the
  // colour it had before. px is taken by value, so the caller's picture stays as it was.
  std::vector<uint8_t> v(W * H, 0);
  auto linija = [&](int i) { return (o[i].r + o[i].g + o[i].b) / 3 <= 0.3f; };
  std::deque<std::pair<int, int>> q{{x0, y0}};
  while (!q.empty()) {
    const int x = q.front().first;
    const int y = q.front().second;
    q.pop_front();
    // The same point can be queued several times, from the rows on both sides; the copies that
    // come later are dropped here.
    if (v[W * y + x] || linija(W * y + x)) continue;
    auto korak = [&](int xs, int d) {
      for (int xx = xs; xx >= 0 && xx < W; xx += d) {
        const int i = W * y + xx;
        if (v[i] || linija(i)) break;
        px[i] = PaintFill::Pomesaj(mode, o[i], f);
        v[i] = 1;
        // A neighbour is queued without asking whether it is a line. That is settled when it is
        // taken from the queue.
        if (y + 1 < H && !v[i + W]) q.push_back({xx, y + 1});
        if (y >= 1 && !v[i - W]) q.push_back({xx, y - 1});
      }
    };
    // The scan to the right paints the seed itself. The one to the left must start at x - 1, since
    // it would stop at once on the seed, by then visited.
    korak(x, 1);
    korak(x - 1, -1);
  }
  return px;
}

std::vector<Color32> Bajtovi(const std::vector<Color>& o) {
  std::vector<Color32> b;
  for (const Color& c : o) b.push_back(Color32::From(c));
  return b;
}

}  // namespace

TEST(PaintFill, FillsLikeTheRuleAndStaysInsideItsArea) {
  const auto o = Stranica();
  const auto osnova = PaintFill::Podloga::Od(o, W, H);
  const Color crvena{1, 0, 0, 1}, plava{0.2f, 0.4f, 1, 0.5f};
  struct Slucaj {
    const char* sta;
    int x, y;
    PaintMode mode;
    Color f;
  };
  const Slucaj slucajevi[] = {
      {"one side of the diagonal", 15, 5, PaintMode::Bucket, crvena},
      {"the other side of the diagonal", 4, 4, PaintMode::Bucket, plava},
      {"outside the box: all four borders", 0, 0, PaintMode::Bucket, crvena},
      {"top row seed", 10, H - 1, PaintMode::Bucket, plava},
      {"right column seed", W - 1, 7, PaintMode::Pattern, kBelo},
      {"brush cuts out", 15, 5, PaintMode::Brush, {0, 0, 0, 0}},
      {"watercolour", 15, 5, PaintMode::WaterColor, {0, 0, 0, 0}},
      {"erase", 15, 5, PaintMode::Erase, kBelo},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.sta);
    // The starting colour must differ from any colour a fill writes. Otherwise a painted pixel
    // would look unchanged and the count would fall short of obojeno.
    std::vector<Color32> px(W * H, Color32{9, 9, 9, 9});
    const auto ref = Referenca(px, o, s.x, s.y, s.mode, s.f);
    const auto ishod = PaintFill::Popuni(px, osnova, s.x, s.y, s.mode, s.f);
    EXPECT_EQ(px, ref);
    int promenjeno = 0;
    for (size_t i = 0; i < px.size(); ++i) promenjeno += px[i] != Color32{9, 9, 9, 9};
    EXPECT_EQ(ishod.obojeno, promenjeno);
    EXPECT_GT(ishod.obojeno, 0);
  }
}

TEST(PaintFill, TheOnePixelDiagonalHoldsAndALineSeedPaintsNothing) {
  const auto o = Stranica();
  const auto osnova = PaintFill::Podloga::Od(o, W, H);
  std::vector<Color32> px = Bajtovi(o);
  PaintFill::Popuni(px, osnova, 15, 5, PaintMode::Bucket, {1, 0, 0, 1});
  // On the diagonal x + y = 15. The seed (15, 5) lies above that sum and (4, 4) below it. Diagonal
  // pixels meet at their corners, and a fill that moves along rows and columns cannot slip
  // through.
  EXPECT_EQ(px[W * 4 + 4], Color32::From(kBelo)) << "the fill crossed the diagonal";
  EXPECT_EQ(px[W * 0 + 0], Color32::From(kBelo)) << "the fill left the box";
  // Grey 0.8 times full red gives 0.8 * 255 = 204.
  EXPECT_EQ(px[W * 8 + 16], Color32(204, 0, 0, 255)) << "grey is shaded, not a line";

  // The seeds lie on the box's left wall, on the diagonal (8 + 7 = 15) and on a corner of the box.
  for (auto [x, y] : {std::pair{2, 5}, {8, 7}, {20, 13}}) {
    std::vector<Color32> prije = Bajtovi(o), posle = prije;
    EXPECT_EQ(PaintFill::Popuni(posle, osnova, x, y, PaintMode::Bucket, {1, 0, 0, 1}).obojeno, 0);
    EXPECT_EQ(posle, prije);
  }
}

TEST(PaintFill, MixingReadsTheLineArtSoASecondFillGivesItsOwnColour) {
  const auto o = Stranica();
  const auto osnova = PaintFill::Podloga::Od(o, W, H);
  std::vector<Color32> jednom = Bajtovi(o), dvaput = jednom;
  PaintFill::Popuni(jednom, osnova, 15, 5, PaintMode::Bucket, {0, 1, 0, 1});
  PaintFill::Popuni(dvaput, osnova, 15, 5, PaintMode::Bucket, {1, 0, 0, 1});
  // If mixing read the current picture, green over red would come out black, since the two share
  // no channel.
  PaintFill::Popuni(dvaput, osnova, 15, 5, PaintMode::Bucket, {0, 1, 0, 1});
  EXPECT_EQ(dvaput, jednom);
  // Erase brings the line art's own colours back.
  PaintFill::Popuni(dvaput, osnova, 15, 5, PaintMode::Erase, kBelo);
  EXPECT_EQ(dvaput, Bajtovi(o));
  // Pattern and brush leave the area see-through by its lightness.
  EXPECT_EQ(PaintFill::Pomesaj(PaintMode::Pattern, kSivo, kBelo), Color32(204, 204, 204, 51));
  // Alpha is one minus the lightness: white leaves 0, and the grey 0.8 above leaves 0.2 * 255 =
  // 51.
  EXPECT_EQ(PaintFill::Pomesaj(PaintMode::Sticker, kBelo, kBelo).a, 0);
  EXPECT_EQ(PaintFill::Pomesaj(PaintMode::WaterColor, kSivo, {0, 0, 0, 0}), Color32(0, 0, 0, 0));
}

TEST(PaintFill, RefusesWhatDoesNotFit) {
  const auto o = Stranica();
  // An array one pixel short does not match W * H, so the base it gives is marked unusable.
  EXPECT_FALSE(PaintFill::Podloga::Od(std::vector<Color>(W * H - 1), W, H).ispravna());
  const auto osnova = PaintFill::Podloga::Od(o, W, H);
  std::vector<Color32> kratko(W * H - 1), px(W * H);
  // The picture is checked as well as the seed: one pixel too few, x one past the last column and
  // y below 0 each paint nothing.
  EXPECT_EQ(PaintFill::Popuni(kratko, osnova, 5, 5, PaintMode::Bucket, kBelo).obojeno, 0);
  EXPECT_EQ(PaintFill::Popuni(px, osnova, W, 5, PaintMode::Bucket, kBelo).obojeno, 0);
  EXPECT_EQ(PaintFill::Popuni(px, osnova, 5, -1, PaintMode::Bucket, kBelo).obojeno, 0);
  // Texture coordinates at the far edges stay on the last pixel.
  int x, y;
  // 1 * 512 would be pixel 512, one past the end, so it is held at 511; a negative coordinate is
  // held at 0.
  PaintFill::Piksel(1, 1, 512, 512, x, y);
  EXPECT_EQ(x, 511);
  EXPECT_EQ(y, 511);
  PaintFill::Piksel(-0.1f, 0.5f, 512, 512, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 256);
}

TEST(PaintFill, CleaningTurnsGreyUpToTheThresholdBlack) {
  std::vector<Color> p{kSivo, {0.81f, 0.81f, 0.81f, 1}, {0.9f, 0.7f, 0.85f, 0.5f}, kBelo};
  PaintFill::OcistiLinije(p, 0.85f);
  EXPECT_EQ(p[0], Color::black());
  EXPECT_EQ(p[1], Color::black());
  // The average, 2.45 / 3 or about 0.817, is under 0.85 although red alone is 0.9, so a test that
  // needed every channel under the threshold would miss this pixel.
  EXPECT_EQ(p[2], Color::black());
  EXPECT_EQ(p[3], kBelo);
  std::vector<Color> q{kSivo};
  PaintFill::OcistiLinije(q, 0.4f);
  EXPECT_EQ(q[0], kSivo);
}

TEST(PaintFill, FinishedWithTwentyNearWhitePixelsLeft) {
  struct Slucaj {
    int beli;
    Color32 boja;
    bool zavrsena;
  };
  // Twenty near-white pixels are allowed and 21 are not. Near-white starts at a channel sum of
  // 753: at 752 even a hundred pixels do not count.
  for (const Slucaj s : {Slucaj{20, {255, 255, 255}, true}, {21, {255, 255, 255}, false},
                         {100, {250, 251, 251}, true}, {21, {250, 251, 252}, false}}) {
    std::vector<Color32> px(1000, Color32{200, 30, 30});
    // Steps of 7 spread the pixels out, and the furthest index, 99 * 7 = 693, stays within the
    // 1000.
    for (int i = 0; i < s.beli; ++i) px[i * 7] = s.boja;
    EXPECT_EQ(PaintFill::Zavrsena(px), s.zavrsena) << s.beli << " of sum " << s.boja.r + s.boja.g + s.boja.b;
  }
}

TEST(PaintFill, TheSharedPictureFadesAtItsBorder) {
  struct Slucaj {
    int i, j, m;
  };
  // Near the low edges the value is the coordinate itself, near the high edges 512 minus it: 500
  // gives 12 and 511 gives 1. -1 means the pixel is too far in to fade.
  for (const Slucaj s : {Slucaj{0, 256, 0}, {511, 256, 1}, {10, 10, 10}, {500, 500, 12}, {256, 256, -1},
                         {256, 0, 0}, {256, 511, 1}, {22, 22, 22}})
    EXPECT_EQ(PaintFill::IvicaM(s.i, s.j), s.m) << s.i << "," << s.j;
  std::vector<Color32> px(512 * 512, Color32{10, 20, 30, 255});
  PaintFill::IzbledeIvicu(px);
  // The fade changes alpha to m / 22 and leaves red, green and blue as they were.
  EXPECT_EQ(px[512 * 256 + 0], Color32(10, 20, 30, 0));
  EXPECT_EQ(px[512 * 256 + 511].a, Color32::ToByte(1 / 22.0f));
  EXPECT_EQ(px[512 * 10 + 10].a, Color32::ToByte(10 / 22.0f));
  EXPECT_EQ(px[512 * 256 + 256], Color32(10, 20, 30, 255));
}
