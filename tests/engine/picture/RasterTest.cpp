#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/picture/Raster.h"
#include "engine/picture/TextureSampler.h"

using namespace engine;

namespace {

constexpr Color32 kBlack{0, 0, 0, 255};

// A rectangle as two triangles sharing the diagonal.
void TriangleQuad(RenderTarget& t, const RasterState& s, Rect r, Color32 c, float z = 0) {
  RasterVertex v[4] = {
      {r.x, r.y, z, 0, 0, c}, {r.xMax(), r.y, z, 1, 0, c}, {r.xMax(), r.yMax(), z, 1, 1, c}, {r.x, r.yMax(), z, 0, 1, c}};
  uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
  Raster::DrawTriangles(t, s, v, idx);
}

void Quad(RenderTarget& t, const RasterState& s, Rect r, Color32 c, float z, bool triangles) {
  if (triangles)
    TriangleQuad(t, s, r, c, z);
  else
    Raster::DrawQuad(t, s, r, {0, 0, 1, 1}, c, z);
}

}  // namespace

TEST(Raster, AlphaOverOfOverlappingQuadsIsExact) {
  for (bool triangles : {false, true}) {
    SCOPED_TRACE(triangles ? "triangles" : "quads");
    RenderTarget t(4, 4, false);
    t.Clear(kBlack);
    RasterState s;
    Quad(t, s, {0, 0, 3, 3}, {255, 0, 0, 255}, 0, triangles);
    Quad(t, s, {1, 1, 3, 3}, {0, 0, 255, 128}, 0, triangles);
    // round(255 * 128 / 255) = 128 of blue over what was there.
    const Color32 over_red{127, 0, 128, 255}, over_black{0, 0, 128, 255}, red{255, 0, 0, 255};
    Color32 want[4][4] = {
        // rows from the bottom
        {red, red, red, kBlack},
        {red, over_red, over_red, over_black},
        {red, over_red, over_red, over_black},
        {kBlack, over_black, over_black, over_black},
    };
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) EXPECT_EQ(t.GetPixel(x, y), want[y][x]) << x << "," << y;
  }
}

TEST(Raster, SharedEdgesOfAMeshBlendOnce) {
  // A fan of eight triangles around a centre: every pixel of the square is
  // covered exactly once, so a half-transparent fan is uniform.
  RenderTarget t(16, 16, false);
  t.Clear(kBlack);
  Color32 c{255, 255, 255, 100};
  std::vector<RasterVertex> v = {{8.3f, 7.7f, 0, 0, 0, c}};
  float ring[9][2] = {{1, 1}, {8, 1}, {15, 1}, {15, 8}, {15, 15}, {8, 15}, {1, 15}, {1, 8}, {1, 1}};
  for (auto& p : ring) v.push_back({p[0], p[1], 0, 0, 0, c});
  std::vector<uint32_t> idx;
  for (uint32_t i = 1; i <= 8; ++i) idx.insert(idx.end(), {0, i, i + 1});
  Raster::DrawTriangles(t, RasterState{}, v, idx);
  Color32 once = t.GetPixel(8, 8);
  EXPECT_EQ(once, Color32(100, 100, 100, 255));
  for (int y = 1; y < 15; ++y)
    for (int x = 1; x < 15; ++x) ASSERT_EQ(t.GetPixel(x, y), once) << x << "," << y;
  EXPECT_EQ(t.GetPixel(0, 0), kBlack);
  EXPECT_EQ(t.GetPixel(15, 15), kBlack);
}

TEST(Raster, DepthTestKeepsTheNearerSurface) {
  for (bool triangles : {false, true}) {
    SCOPED_TRACE(triangles ? "triangles" : "quads");
    RenderTarget t(4, 4, true);
    t.Clear(kBlack, 1.0f);
    RasterState s;
    s.blend = BlendMode::Opaque;
    s.depthTest = s.depthWrite = true;
    Quad(t, s, {0, 0, 2, 4}, {0, 255, 0, 255}, 0.2f, triangles);  // near, left half
    Quad(t, s, {0, 0, 4, 4}, {255, 0, 0, 255}, 0.6f, triangles);  // far, everywhere
    EXPECT_EQ(t.GetPixel(1, 2), Color32(0, 255, 0, 255));
    EXPECT_EQ(t.GetPixel(3, 2), Color32(255, 0, 0, 255));
    EXPECT_FLOAT_EQ(t.depth()[2 * 4 + 3], 0.6f);

    // Without depth writes a surface is tested but leaves no trace.
    s.depthWrite = false;
    Quad(t, s, {0, 0, 4, 4}, {0, 0, 255, 255}, 0.4f, triangles);
    EXPECT_EQ(t.GetPixel(1, 2), Color32(0, 255, 0, 255));
    EXPECT_EQ(t.GetPixel(3, 2), Color32(0, 0, 255, 255));
    EXPECT_FLOAT_EQ(t.depth()[2 * 4 + 3], 0.6f);
  }
}

TEST(Raster, RepeatWrapTilesAndClampStretches) {
  Texture2D tex(2, 1);
  tex.SetPixel32(0, 0, {255, 0, 0, 255});
  tex.SetPixel32(1, 0, {0, 0, 255, 255});
  tex.setFilterMode(FilterMode::Point);
  for (bool triangles : {false, true}) {
    SCOPED_TRACE(triangles ? "triangles" : "quads");
    for (WrapMode wrap : {WrapMode::Repeat, WrapMode::Clamp}) {
      tex.setWrapMode(wrap);
      RenderTarget t(8, 2, false);
      RasterState s;
      s.texture = &tex;
      s.uvScale = {4, 1};  // four tiles across
      Quad(t, s, {0, 0, 8, 2}, {255, 255, 255, 255}, 0, triangles);
      for (int x = 0; x < 8; ++x) {
        bool red = wrap == WrapMode::Repeat ? x % 2 == 0 : x == 0;
        EXPECT_EQ(t.GetPixel(x, 1).r, red ? 255 : 0) << x;
      }
    }
  }
}

TEST(Raster, TextureTintAndBilinearAtTexelCentres) {
  Texture2D tex(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) tex.SetPixel32(x, y, {uint8_t(x * 60), uint8_t(y * 60), 200, 255});
  RenderTarget t(4, 4, false);
  RasterState s;
  s.texture = &tex;
  s.tint = Color(1, 1, 0.5f, 1);
  Raster::DrawQuad(t, s, {0, 0, 4, 4});  // 1:1, so bilinear hits texel centres
  EXPECT_EQ(t.GetPixel(3, 1), Color32(180, 60, 100, 255));
  TriangleQuad(t, s, {0, 0, 4, 4}, {255, 255, 255, 255});
  EXPECT_EQ(t.GetPixel(3, 1), Color32(180, 60, 100, 255));
}

TEST(Raster, ClipMaskAndLine) {
  RenderTarget t(6, 6, false);
  t.Clear(kBlack);
  RasterState s;
  s.clip = PixelRect{1, 1, 2, 3};
  Raster::DrawQuad(t, s, {0, 0, 6, 6}, {0, 0, 1, 1}, {255, 255, 255, 255});
  int lit = 0;
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) lit += t.GetPixel(x, y).r == 255;
  EXPECT_EQ(lit, 6);
  EXPECT_EQ(t.GetPixel(1, 3).r, 255);
  EXPECT_EQ(t.GetPixel(3, 3).r, 0);

  // Mask rows are top first: the full-coverage row lands on top.
  t.Clear(kBlack);
  uint8_t bits[] = {255, 255, 9, 128, 0, 9};  // pitch 3, last column is padding
  Raster::DrawMask(t, RasterState{}, {2, 2, 3, bits}, 4, 0, {0, 255, 0, 255});
  EXPECT_EQ(t.GetPixel(4, 1), Color32(0, 255, 0, 255));
  EXPECT_EQ(t.GetPixel(5, 1), Color32(0, 255, 0, 255));
  EXPECT_EQ(t.GetPixel(4, 0), Color32(0, 128, 0, 255));
  EXPECT_EQ(t.GetPixel(5, 0), kBlack);
  EXPECT_EQ(t.GetPixel(3, 0), kBlack);

  // A line two pixels thick along row centres 2 and 3.
  t.Clear(kBlack);
  Raster::DrawLine(t, RasterState{}, {0, 3, 0}, {6, 3, 0}, 2, {255, 0, 0, 255}, {255, 0, 0, 255});
  for (int x = 0; x < 6; ++x) {
    EXPECT_EQ(t.GetPixel(x, 2).r, 255);
    EXPECT_EQ(t.GetPixel(x, 3).r, 255);
    EXPECT_EQ(t.GetPixel(x, 1).r, 0);
    EXPECT_EQ(t.GetPixel(x, 4).r, 0);
  }
}

TEST(Raster, BadGeometryIsSkipped) {
  RenderTarget t(4, 4, false);
  t.Clear(kBlack);
  float nan = std::numeric_limits<float>::quiet_NaN();
  RasterVertex v[3] = {{0, 0, 0}, {nan, 4, 0}, {4, 4, 0}};
  Raster::DrawTriangles(t, RasterState{}, v);
  RasterVertex far[3] = {{-1e9f, 0, 0}, {4, 4, 0}, {0, 4, 0}};
  Raster::DrawTriangles(t, RasterState{}, far);
  RasterVertex ok[3] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}};
  uint32_t badIndex[3] = {0, 1, 7};
  Raster::DrawTriangles(t, RasterState{}, ok, badIndex);
  // A corner at or behind the eye, where the call divides by w.
  RasterState perspective;
  perspective.perspective = true;
  RasterVertex behind[3] = {{0, 0, 0, 0, 0, {255, 255, 255, 255}, 1},
                            {4, 0, 0, 0, 0, {255, 255, 255, 255}, 0},
                            {4, 4, 0, 0, 0, {255, 255, 255, 255}, 1}};
  uint32_t corners[3] = {0, 1, 2};
  Raster::DrawTriangles(t, perspective, behind);
  Raster::DrawTriangles(t, perspective, behind, corners);
  Raster::DrawQuad(t, RasterState{}, {nan, 0, 2, 2});
  Texture2D gone(2, 2);
  gone.Destroy();
  RasterState s;
  s.texture = &gone;
  Raster::DrawQuad(t, s, {0, 0, 4, 4});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(t.GetPixel(x, y), kBlack);
}

TEST(Raster, ACornerNotFiniteOrAMillionPixelsOutSkipsItsTriangle) {
  // Each value of a corner on its own, drawn as a list and by index: not
  // finite, or a position a million pixels out or more, and the triangle
  // draws nothing; just inside that, it draws.
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const float justInside = 999936.0f;  // the float below a million
  struct Case {
    const char* name;
    float RasterVertex::*field;
    std::vector<float> bad, fine;
  };
  const Case cases[] = {
      {"x", &RasterVertex::x, {nan, inf, -inf, 1e6f, -1e6f}, {justInside, -justInside}},
      {"y", &RasterVertex::y, {nan, inf, -inf, 1e6f, -1e6f}, {justInside, -justInside}},
      {"z", &RasterVertex::z, {nan, inf, -inf}, {1e30f}},
      {"u", &RasterVertex::u, {nan, inf, -inf}, {1e30f}},
      {"v", &RasterVertex::v, {nan, inf, -inf}, {-1e30f}},
      {"w", &RasterVertex::w, {nan, inf, -inf}, {1e30f}},
  };
  const uint32_t idx[3] = {0, 1, 2};
  for (const Case& c : cases) {
    for (bool drawn : {false, true}) {
      for (float value : drawn ? c.fine : c.bad) {
        for (bool indexed : {false, true}) {
          SCOPED_TRACE(testing::Message() << c.name << " = " << value << (indexed ? " by index" : ""));
          RenderTarget t(4, 4, false);
          t.Clear(kBlack);
          RasterVertex v[3] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}};
          v[1].*c.field = value;
          Raster::DrawTriangles(t, RasterState{}, v, indexed ? std::span<const uint32_t>(idx) : std::span<const uint32_t>());
          bool any = false;
          for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) any = any || t.GetPixel(x, y) != kBlack;
          EXPECT_EQ(any, drawn);
        }
      }
    }
  }
}

TEST(RenderTarget, ReadPixelsIntoATextureAtAnOffset) {
  RenderTarget t(4, 4, false);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) t.row(y)[x] = uint32_t(x + 10 * y) | 0x80000000u;
  Texture2D tex(5, 5, TextureFormat::RGBA32);
  ASSERT_TRUE(t.ReadPixels({1, 1, 2, 2}, tex, 2, 3));
  EXPECT_EQ(tex.GetPixel32(2, 3), Color32(11, 0, 0, 128));
  EXPECT_EQ(tex.GetPixel32(3, 3), Color32(12, 0, 0, 128));
  EXPECT_EQ(tex.GetPixel32(2, 4), Color32(21, 0, 0, 128));
  EXPECT_EQ(tex.GetPixel32(1, 3), Color32(0, 0, 0, 0));
  EXPECT_EQ(tex.GetPixel32(2, 2), Color32(0, 0, 0, 0));

  // Partly outside both: the overlap is copied; RGB keeps alpha opaque.
  Texture2D rgb(3, 3, TextureFormat::RGB24);
  ASSERT_TRUE(t.ReadPixels({-1, 2, 4, 4}, rgb, 0, 0));
  EXPECT_EQ(rgb.GetPixel32(1, 0), Color32(20, 0, 0, 255));
  EXPECT_EQ(rgb.GetPixel32(2, 1), Color32(31, 0, 0, 255));
  EXPECT_EQ(rgb.GetPixel32(0, 0), Color32(0, 0, 0, 255));
  EXPECT_FALSE(t.ReadPixels({10, 10, 2, 2}, tex, 0, 0));
}

TEST(Raster, PerspectiveCorrectTexturing) {
  // Four texels across; the right edge of the quad is twice as far away.
  Texture2D tex(4, 1);
  for (int x = 0; x < 4; ++x) tex.SetPixel32(x, 0, {uint8_t(x * 80), 0, 0, 255});
  tex.setFilterMode(FilterMode::Point);
  tex.setWrapMode(WrapMode::Clamp);
  Color32 w{255, 255, 255, 255};
  RasterVertex v[4] = {{0, 0, 0, 0, 0, w, 1}, {64, 0, 0, 1, 0, w, 2}, {64, 4, 0, 1, 1, w, 2}, {0, 4, 0, 0, 1, w, 1}};
  uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
  for (bool perspective : {false, true}) {
    RenderTarget t(64, 4, false);
    RasterState s;
    s.texture = &tex;
    s.perspective = perspective;
    Raster::DrawTriangles(t, s, v, idx);
    // Screen middle: u = 0.5 flat, u = 1/3 with perspective.
    EXPECT_EQ(t.GetPixel(32, 2).r, perspective ? 80 : 160);
    EXPECT_EQ(t.GetPixel(0, 2).r, 0);
    EXPECT_EQ(t.GetPixel(63, 2).r, 240);
  }
}

TEST(Raster, PerspectiveHoldsWhereverWChanges) {
  // A strip whose far end is a little (or much) further away: however
  // little w changes, every pixel shows the perspective-correct texel mix.
  Texture2D tex(64, 1);
  for (int x = 0; x < 64; ++x) tex.SetPixel32(x, 0, {uint8_t(x * 4), uint8_t(255 - x * 4), 0, 255});
  tex.setWrapMode(WrapMode::Clamp);
  Color32 w{255, 255, 255, 255};
  for (float far : {1.0001f, 1.001f, 1.01f, 1.1f, 2.0f}) {
    SCOPED_TRACE(far);
    RasterVertex v[4] = {{0, 0, 0, 0, 0, w, 1}, {200, 0, 0, 1, 0, w, far}, {200, 2, 0, 1, 1, w, far}, {0, 2, 0, 0, 1, w, 1}};
    uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    RenderTarget t(200, 2, false);
    RasterState s;
    s.texture = &tex;
    s.perspective = true;
    Raster::DrawTriangles(t, s, v, idx);
    for (int x = 0; x < 200; ++x) {
      float a = (x + 0.5f) / 200;  // along the screen; u from 1/w
      float u = (a / far) / ((1 - a) + a / far);
      Color want = tex.Sample(u, 0.5f);
      ASSERT_NEAR(t.GetPixel(x, 1).r, want.r * 255, 1.5f) << x;
    }
  }
}

TEST(Raster, OneTextureCoordinateIsOneSampleTimesTheColours) {
  // A mesh without texture coordinates samples one place for the whole
  // triangle; its vertex colours still shade it.
  Texture2D tex(3, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) tex.SetPixel32(x, y, {uint8_t(x * 100), uint8_t(y * 100), 200, 255});
  for (FilterMode f : {FilterMode::Point, FilterMode::Bilinear}) {
    tex.setFilterMode(f);
    Color sample = tex.Sample(0.4f, 0.7f);
    for (bool ramp : {false, true}) {
      Color32 far = ramp ? Color32{0, 0, 0, 255} : Color32{255, 255, 255, 255};
      RasterVertex v[3] = {{0, 0, 0, 0.4f, 0.7f, {255, 255, 255, 255}, 1}, {16, 0, 0, 0.4f, 0.7f, far, 1},
                           {0, 16, 0, 0.4f, 0.7f, {255, 255, 255, 255}, 1}};
      RenderTarget t(16, 16, false);
      RasterState s;
      s.texture = &tex;
      s.blend = BlendMode::Opaque;
      Raster::DrawTriangles(t, s, v);
      for (int x : {0, 5, 10}) {
        float shade = ramp ? 1 - (x + 0.5f) / 16 : 1;
        Color32 got = t.GetPixel(x, 2);
        EXPECT_NEAR(got.r, sample.r * 255 * shade, 2) << x;
        EXPECT_NEAR(got.g, sample.g * 255 * shade, 2) << x;
        EXPECT_NEAR(got.b, sample.b * 255 * shade, 2) << x;
      }
    }
  }
}

TEST(Raster, AMeshWithOneTextureCoordinateDrawsAsItsTrianglesDoAlone) {
  // A mesh whose vertices all share one uv takes its sample once for the
  // whole call; the pixels and depths are those of each triangle drawn by
  // itself, small and large, perspective or not, with the uv moved.
  Texture2D tex(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) tex.SetPixel32(x, y, {uint8_t(x * 60), uint8_t(y * 60), 90, 255});
  std::vector<RasterVertex> v;
  std::vector<uint32_t> idx;
  for (int k = 0; k < 40; ++k) {
    float x = float(k % 8) * 7.3f + 0.4f, y = float(k / 8) * 9.1f + 0.2f, size = k % 3 == 0 ? 25.0f : 3.5f;
    uint32_t base = uint32_t(v.size());
    Color32 c{uint8_t(40 + k * 5), uint8_t(200 - k * 3), 120, 255};
    v.push_back({x, y, 0.1f + 0.02f * float(k), 0.3f, 0.6f, c, 1.0f + 0.05f * float(k)});
    v.push_back({x + size, y + 1.3f, 0.5f, 0.3f, 0.6f, {255, 255, 255, 255}, 2.5f});
    v.push_back({x + 0.7f, y + size, 0.9f - 0.01f * float(k), 0.3f, 0.6f, {10, 20, 30, 255}, 1.2f});
    idx.insert(idx.end(), {base, base + 1, base + 2});
  }
  for (FilterMode f : {FilterMode::Point, FilterMode::Bilinear})
    for (bool perspective : {false, true}) {
      tex.setFilterMode(f);
      RasterState s;
      s.texture = &tex;
      s.blend = BlendMode::Opaque;
      s.depthTest = s.depthWrite = true;
      s.perspective = perspective;
      s.uvScale = {0.8f, 1.3f};
      s.uvOffset = {0.05f, -0.1f};
      RenderTarget whole(64, 64), alone(64, 64);
      whole.Clear(kBlack);
      alone.Clear(kBlack);
      Raster::DrawTriangles(whole, s, v, idx);
      for (size_t i = 0; i < v.size(); i += 3) Raster::DrawTriangles(alone, s, std::span(v).subspan(i, 3));
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
          ASSERT_EQ(whole.row(y)[x], alone.row(y)[x]) << x << "," << y << " perspective " << perspective;
          ASSERT_EQ(whole.depthRow(y)[x], alone.depthRow(y)[x]) << x << "," << y;
        }
    }
}

TEST(Raster, AOneSampleMeshTakesItsSampleTimesTheColoursExactly) {
  // A mesh whose one sample is white draws as its vertex colours alone,
  // blended or not; one a step off white takes the product at every pixel.
  std::vector<RasterVertex> v;
  std::vector<uint32_t> idx;
  for (int k = 0; k < 30; ++k) {
    float x = float(k % 6) * 9.7f + 0.3f, y = float(k / 6) * 11.3f + 0.6f, size = k % 4 == 0 ? 30.0f : 6.5f;
    uint32_t base = uint32_t(v.size());
    Color32 c{uint8_t(30 + k * 7), uint8_t(220 - k * 5), 140, uint8_t(k % 3 == 0 ? 255 : 90 + k * 4)};
    Color32 d = k % 5 == 0 ? c : Color32{250, 10, uint8_t(k * 8), 200};  // one colour every fifth
    v.push_back({x, y, 0.2f + 0.02f * float(k), 0.5f, 0.5f, c, 1});
    v.push_back({x + size, y + 1.1f, 0.6f, 0.5f, 0.5f, d, 1});
    v.push_back({x + 0.9f, y + size, 0.8f - 0.01f * float(k), 0.5f, 0.5f, c, 1});
    idx.insert(idx.end(), {base, base + 1, base + 2});
  }
  for (Color32 sample : {Color32{255, 255, 255, 255}, Color32{255, 254, 255, 255}})
    for (BlendMode blend : {BlendMode::Opaque, BlendMode::Alpha}) {
      if (blend == BlendMode::Alpha && sample.g != 255) continue;  // the product is checked unblended
      Texture2D tex(2, 2);
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) tex.SetPixel32(x, y, sample);
      RasterState plain;
      plain.blend = blend;
      plain.depthTest = plain.depthWrite = true;
      RasterState textured = plain;
      textured.texture = &tex;
      RenderTarget want(64, 64), mesh(64, 64), alone(64, 64);
      for (RenderTarget* t : {&want, &mesh, &alone}) t->Clear(Color32{20, 40, 60, 255});
      Raster::DrawTriangles(want, plain, v, idx);
      Raster::DrawTriangles(mesh, textured, v, idx);
      for (size_t i = 0; i < v.size(); i += 3) Raster::DrawTriangles(alone, textured, std::span(v).subspan(i, 3));
      const uint32_t texel = px::Pack(sample);
      for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
          const uint32_t expected = texel == 0xFFFFFFFFu ? want.row(y)[x] : px::Modulate(texel, want.row(y)[x]);
          ASSERT_EQ(mesh.row(y)[x], expected) << x << "," << y << " blend " << int(blend);
          ASSERT_EQ(alone.row(y)[x], expected) << x << "," << y << " blend " << int(blend);
          ASSERT_EQ(mesh.depthRow(y)[x], want.depthRow(y)[x]) << x << "," << y;
        }
    }
}

TEST(Raster, AMeshMadeReadyOnceDrawsInBandsOfRowsAsItDoesWhole) {
  // Overlapping blended triangles, small and large, some bad (a corner
  // far away, one not finite, one behind the eye, an index past the end):
  // made ready once, then drawn a band of rows at a time, they come out as
  // the mesh drawn whole does, pixels and depths, all inside the pixels
  // the preparing found.
  Texture2D tex(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) tex.SetPixel32(x, y, {uint8_t(x * 60), uint8_t(y * 60), 90, uint8_t(120 + x * 40)});
  std::vector<RasterVertex> v;
  std::vector<uint32_t> idx;
  for (int k = 0; k < 30; ++k) {
    float x = float(k % 6) * 9.3f + 0.4f, y = float(k / 6) * 11.1f + 0.2f, size = k % 4 == 0 ? 30.0f : 2.5f;
    uint32_t base = uint32_t(v.size());
    Color32 c{uint8_t(40 + k * 5), uint8_t(200 - k * 3), 120, uint8_t(90 + k * 5)};
    v.push_back({x, y, 0.1f + 0.02f * float(k), 0.1f, 0.2f, c, 1.0f + 0.05f * float(k)});
    v.push_back({x + size, y + 1.3f, 0.5f, 0.9f, 0.3f, {255, 255, 255, 200}, 2.5f});
    v.push_back({x + 0.7f, y + size, 0.9f - 0.01f * float(k), 0.4f, 0.8f, {10, 20, 30, 255}, 1.2f});
    idx.insert(idx.end(), {base, base + 1, base + 2});
  }
  v[7].x = 3e6f;
  v[11].y = std::numeric_limits<float>::quiet_NaN();
  v[16].w = 0;
  idx.insert(idx.end(), {0, 4, uint32_t(v.size())});
  struct Case {
    const char* name;
    bool perspective, oneUv;
  };
  for (const Case& c : {Case{"tinted and blended", false, false}, Case{"in perspective", true, false},
                        Case{"one texture coordinate", false, true}}) {
    SCOPED_TRACE(c.name);
    std::vector<RasterVertex> mesh = v;
    if (c.oneUv)
      for (RasterVertex& m : mesh) m.u = 0.3f, m.v = 0.6f;
    RasterState s;
    s.texture = &tex;
    s.tint = {0.9f, 0.7f, 1.0f, 0.8f};
    s.depthTest = s.depthWrite = true;
    s.perspective = c.perspective;
    RenderTarget whole(64, 64), bands(64, 64);
    whole.Clear(kBlack);
    bands.Clear(kBlack);
    Raster::DrawTriangles(whole, s, mesh, idx);
    std::vector<RasterCorner> corners{{}};  // after what is there already
    std::vector<RasterFace> faces{{}};
    RasterMeshInfo info = Raster::PrepareTriangles(s, mesh, idx, corners, faces);
    bool sameUv = info.sameUv;
    EXPECT_EQ(sameUv, c.oneUv);
    for (int y = 0, h = 1; y < 64; y += h, h = h % 5 + 1) {
      RasterState band = s;
      band.clip = PixelRect{0, y, 64, std::min(h, 64 - y)};
      Raster::DrawPrepared(bands, band, mesh, std::span(corners).subspan(1), std::span(faces).subspan(1), sameUv);
    }
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        ASSERT_EQ(whole.row(y)[x], bands.row(y)[x]) << x << "," << y;
        ASSERT_EQ(whole.depthRow(y)[x], bands.depthRow(y)[x]) << x << "," << y;
        // Nothing is drawn outside the pixel centres the faces may cover.
        if (whole.GetPixel(x, y) != kBlack) {
          ASSERT_TRUE(x >= info.x0 && x <= info.x1 && y >= info.y0 && y <= info.y1) << x << "," << y;
        }
      }
  }
}

TEST(Raster, ScaledBilinearMatchesTheTextureSampler) {
  // Off-grid and scaled, so every pixel mixes four texels; both drawing
  // paths must agree with the texture's own sampling.
  Texture2D tex(5, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) tex.SetPixel32(x, y, {uint8_t(x * 60), uint8_t(y * 80), uint8_t((x * y * 37) % 256), 255});
  for (WrapMode wrap : {WrapMode::Clamp, WrapMode::Repeat}) {
    tex.setWrapMode(wrap);
    Rect r{0.3f, 0.6f, 9.5f, 7.2f};
    for (bool triangles : {false, true}) {
      SCOPED_TRACE(triangles ? "triangles" : "quads");
      RenderTarget t(10, 8, false);
      RasterState s;
      s.texture = &tex;
      Quad(t, s, r, {255, 255, 255, 255}, 0, triangles);
      for (int y = 1; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
          Color want = tex.Sample((x + 0.5f - r.x) / r.width, (y + 0.5f - r.y) / r.height);
          Color32 got = t.GetPixel(x, y);
          ASSERT_NEAR(got.r, want.r * 255, 2) << x << "," << y;
          ASSERT_NEAR(got.g, want.g * 255, 2) << x << "," << y;
          ASSERT_NEAR(got.b, want.b * 255, 2) << x << "," << y;
        }
    }
  }
}

namespace {

// Deterministic noise for the path comparison below.
struct Noise {
  uint32_t seed;
  uint32_t Next() { return (seed = seed * 1664525u + 1013904223u) >> 8; }
  uint8_t Byte() { return uint8_t(Next()); }
  float In(float lo, float hi) { return lo + (hi - lo) * float(Next() % 10000) / 10000.0f; }
};

std::shared_ptr<Texture2D> NoiseTexture(Noise& n, int w, int h) {
  auto t = Texture2D::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t a = (x + y) % 3 == 0 ? 0 : ((x * y) % 2 ? 255 : n.Byte());  // clear, solid and in between
      t->SetPixel32(x, y, {n.Byte(), n.Byte(), n.Byte(), a});
    }
  return t;
}

// `draw` at every vector level the machine has, against one pixel at a
// time: the same colours and depths (a depth that is not a number matches
// one that is not either).
void ExpectEveryLevelMatchesOneAtATime(int w, int h, const std::function<void(RenderTarget&)>& draw) {
  RenderTarget one(w, h, true);
  Raster::SetVectorLevel(SimdLevel::None);
  draw(one);
  for (SimdLevel level : {SimdLevel::SSE2, SimdLevel::SSE41, SimdLevel::AVX2}) {
    if (level > PixelBlend::MachineLevel()) continue;
    RenderTarget wide(w, h, true);
    Raster::SetVectorLevel(level);
    draw(wide);
    Raster::SetVectorPaths(true);
    ASSERT_EQ(one.ReadAll(), wide.ReadAll()) << int(level);
    for (int i = 0; i < w * h; ++i) {
      const float a = one.depth()[i], b = wide.depth()[i];
      ASSERT_TRUE(a == b || (std::isnan(a) && std::isnan(b))) << int(level) << " at " << i % w << "," << i / w;
    }
  }
}

// Everything the rasteriser can do, over odd sizes, edges and clips.
void DrawMix(RenderTarget& t, uint32_t seed) {
  Noise n{seed};
  auto big = NoiseTexture(n, 9, 7), tiny = NoiseTexture(n, 1, 2), wide = NoiseTexture(n, 23, 5);
  std::vector<uint8_t> cover(23 * 6);
  for (auto& c : cover) c = n.Next() % 3 == 0 ? 0 : n.Byte();
  for (int k = 0; k < 120; ++k) {
    RasterState s;
    Texture2D* tex = k % 5 == 4 ? nullptr : (k % 7 == 3 ? tiny.get() : big.get());
    if (tex) {
      tex->setFilterMode(k % 3 ? FilterMode::Bilinear : FilterMode::Point);
      tex->setWrapMode(k % 4 < 2 ? WrapMode::Repeat : WrapMode::Clamp);
      s.texture = tex;
    }
    s.blend = k % 6 == 5 ? BlendMode::Opaque : BlendMode::Alpha;
    s.depthTest = k % 2;
    s.depthWrite = k % 3 == 1;
    s.perspective = k % 8 == 2;
    if (k % 4 == 1) s.clip = PixelRect{int(n.Next() % 20) - 3, int(n.Next() % 14) - 3, int(n.Next() % 20), int(n.Next() % 14)};
    if (k % 9 == 4) s.tint = Color(0.9f, 0.5f, 1, 0.7f);
    if (k % 5 == 2) s.uvScale = {n.In(-3, 3), n.In(-2, 2)};
    Color32 c = k % 3 == 0 ? Color32(255, 255, 255, 255) : Color32(n.Byte(), n.Byte(), n.Byte(), n.Byte());
    float z = n.In(0, 1);
    if (tex && k % 4 == 0) {  // a picture at its own size, at whole pixels or a fraction off
      if (k % 8 == 4) s.texture = tex = wide.get();
      float fx = k % 8 == 4 ? n.In(0, 1) : 0, fy = k % 16 == 4 ? n.In(0, 1) : 0;
      Rect r{float(int(n.Next() % 24) - 5) + fx, float(int(n.Next() % 16) - 5) + fy, float(tex->width()), float(tex->height())};
      Raster::DrawQuad(t, s, r, {0, 0, 1, 1}, c, z);
      continue;
    }
    switch (k % 4) {
      case 0:
      case 1: {  // magnified, minified and mirrored quads at fractional places
        Rect r{n.In(-6, 20), n.In(-6, 14), n.In(-25, 25), n.In(-18, 18)};
        Raster::DrawQuad(t, s, r, {n.In(-1, 1), n.In(-1, 1), n.In(-2, 2), n.In(-2, 2)}, c, z);
        break;
      }
      case 2: {  // triangles with a colour ramp
        RasterVertex v[3];
        for (auto& p : v) p = {n.In(-5, 24), n.In(-5, 18), n.In(0, 1), n.In(-1, 2), n.In(-1, 2), {n.Byte(), n.Byte(), n.Byte(), n.Byte()}, n.In(0.5f, 3)};
        if (k % 3 == 1)  // one texture coordinate for the whole triangle, as a mesh without any has
          for (auto& p : v) p.u = v[0].u, p.v = v[0].v, p.color = k % 9 == 1 ? v[0].color : p.color;
        Raster::DrawTriangles(t, s, v);
        break;
      }
      default:
        Raster::DrawMask(t, s, {23, 6, 23, cover.data()}, int(n.Next() % 24) - 5, int(n.Next() % 16) - 5, c);
    }
  }
}

}  // namespace

TEST(Raster, EveryVectorLevelMatchesOneAtATime) {
  std::vector<SimdLevel> levels;
  for (SimdLevel l : {SimdLevel::SSE2, SimdLevel::SSE41, SimdLevel::AVX2})
    if (l <= PixelBlend::MachineLevel()) levels.push_back(l);
  for (auto [w, h] : {std::pair{19, 13}, {6, 5}, {1, 3}, {37, 9}}) {
    for (uint32_t seed : {1u, 2u, 3u}) {
      for (SimdLevel level : levels) {
        SCOPED_TRACE(testing::Message() << w << "x" << h << " seed " << seed << " level " << int(level));
        RenderTarget one(w, h, true), wide(w, h, true);
        for (RenderTarget* t : {&one, &wide}) {
          Raster::SetVectorLevel(t == &wide ? level : SimdLevel::None);
          t->Clear(Color32(40, 90, 140, 200), 0.5f);
          DrawMix(*t, seed);
        }
        Raster::SetVectorPaths(true);
        ASSERT_EQ(one.ReadAll(), wide.ReadAll());
        ASSERT_EQ(std::vector<float>(one.depth(), one.depth() + w * h), std::vector<float>(wide.depth(), wide.depth() + w * h));
      }
    }
  }
}

TEST(Raster, SmallTrianglesFindTheSamePixelsAsEdgeStepping) {
  // Triangles a few pixels across find each row's pixels eight at a time;
  // one at a time, the edges are stepped row by row. Either side of eight
  // columns, below a pixel, slivers, level edges, corners on the
  // quarter-pixel grid (centres right on edges), clips, and a mesh of tiny
  // blended triangles (a pixel drawn twice or missed shows): all alike.
  for (uint32_t seed : {5u, 6u, 7u}) {
    SCOPED_TRACE(seed);
    RenderTarget one(29, 23, true), wide(29, 23, true);
    for (RenderTarget* t : {&one, &wide}) {
      Raster::SetVectorLevel(t == &wide ? SimdLevel::SSE2 : SimdLevel::None);
      t->Clear(Color32(40, 90, 140, 200), 0.5f);
      Noise n{seed};
      for (int k = 0; k < 400; ++k) {
        RasterState s;
        s.depthTest = k % 2;
        s.depthWrite = k % 3 == 0;
        if (k % 7 == 3) s.clip = PixelRect{int(n.Next() % 20), int(n.Next() % 16), int(n.Next() % 12), int(n.Next() % 10)};
        const float size = k % 5 == 0 ? 9.5f : (k % 5 == 1 ? 1.2f : (k % 5 == 2 ? 8.0f : 6.0f));
        const float cx = n.In(-3, 31), cy = n.In(-3, 25);
        RasterVertex v[3];
        for (auto& p : v) {
          p = {cx + n.In(-0.5f, 0.5f) * size, cy + n.In(-0.5f, 0.5f) * size, n.In(0, 1), 0, 0,
               {n.Byte(), n.Byte(), n.Byte(), uint8_t(128 + n.Byte() / 2)}};
          if (k % 4 == 2) p.x = std::round(p.x * 4) / 4, p.y = std::round(p.y * 4) / 4;
        }
        if (k % 6 == 4) v[1].y = v[0].y;
        if (k % 11 == 5) v[2].x = v[0].x + 0.02f, v[2].y = v[0].y + size;  // a sliver
        Raster::DrawTriangles(*t, s, v);
      }
      // A jittered grid, two triangles a cell.
      std::vector<RasterVertex> grid;
      std::vector<uint32_t> idx;
      constexpr int kW = 16, kH = 12;
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
          grid.push_back({x * 1.9f - 1 + n.In(-0.4f, 0.4f), y * 2.1f - 1 + n.In(-0.4f, 0.4f), 0.2f, 0, 0,
                          {n.Byte(), n.Byte(), n.Byte(), 100}});
      for (int y = 0; y + 1 < kH; ++y)
        for (int x = 0; x + 1 < kW; ++x) {
          uint32_t a = uint32_t(y * kW + x);
          for (uint32_t i : {a, a + 1, a + kW + 1, a, a + kW + 1, a + kW}) idx.push_back(i);
        }
      Raster::DrawTriangles(*t, RasterState{}, grid, idx);
    }
    Raster::SetVectorPaths(true);
    ASSERT_EQ(one.ReadAll(), wide.ReadAll());
    ASSERT_EQ(std::vector<float>(one.depth(), one.depth() + 29 * 23), std::vector<float>(wide.depth(), wide.depth() + 29 * 23));
  }
}

TEST(Raster, UprightPicturesAsTrianglesMatchOneAtATime) {
  // A picture drawn upright as two triangles takes one row of texels a
  // span: four pixels at a time it finds their columns at once, and one at
  // a time it steps them. Minified, magnified, mirrored, its uv past the
  // texture's edges (repeated and clamped), blended or not, depth tested,
  // tinted, clipped: alike, colour and depth.
  std::vector<SimdLevel> levels;
  for (SimdLevel l : {SimdLevel::SSE2, SimdLevel::AVX2})
    if (l <= PixelBlend::MachineLevel()) levels.push_back(l);
  for (auto [seed, level] : std::vector<std::pair<uint32_t, SimdLevel>>{
           {11u, levels.front()}, {12u, levels.front()}, {11u, levels.back()}, {12u, levels.back()}}) {
    SCOPED_TRACE(testing::Message() << seed << " level " << int(level));
    RenderTarget one(61, 37, true), wide(61, 37, true);
    for (RenderTarget* t : {&one, &wide}) {
      Raster::SetVectorLevel(t == &wide ? level : SimdLevel::None);
      t->Clear(Color32(40, 90, 140, 200), 0.5f);
      Noise n{seed};
      auto small = NoiseTexture(n, 9, 7), large = NoiseTexture(n, 40, 3);
      for (int k = 0; k < 160; ++k) {
        Texture2D* tex = k % 3 == 0 ? large.get() : small.get();
        tex->setFilterMode(FilterMode::Bilinear);
        tex->setWrapMode(k % 4 < 2 ? WrapMode::Repeat : WrapMode::Clamp);
        RasterState s;
        s.texture = tex;
        s.blend = k % 5 == 4 ? BlendMode::Opaque : BlendMode::Alpha;
        s.depthTest = k % 2;
        s.depthWrite = k % 3 == 1;
        if (k % 7 == 3) s.clip = PixelRect{int(n.Next() % 40), int(n.Next() % 30), int(n.Next() % 30), int(n.Next() % 20)};
        if (k % 9 == 4) s.tint = Color(0.9f, 0.5f, 1, 0.7f);
        const float x = n.In(-8, 55), y = n.In(-6, 33), w = n.In(-40, 60), h = n.In(1, 20), z = n.In(0, 1);
        const float u0 = k % 4 == 1 ? n.In(-1.5f, 0.5f) : 0, u1 = k % 4 == 1 ? n.In(0.5f, 2.5f) : 1;
        const float v0 = n.In(-0.5f, 0.5f), v1 = n.In(0.5f, 1.5f);
        Color32 c = k % 3 == 0 ? Color32(255, 255, 255, 255) : Color32(n.Byte(), n.Byte(), n.Byte(), n.Byte());
        RasterVertex v[4] = {{x, y, z, u0, v0, c}, {x + w, y, z, u1, v0, c}, {x, y + h, z, u0, v1, c},
                             {x + w, y + h, z, u1, v1, c}};
        uint32_t idx[6] = {0, 1, 2, 1, 3, 2};
        Raster::DrawTriangles(*t, s, v, idx);
      }
    }
    Raster::SetVectorPaths(true);
    ASSERT_EQ(one.ReadAll(), wide.ReadAll());
    ASSERT_EQ(std::vector<float>(one.depth(), one.depth() + 61 * 37), std::vector<float>(wide.depth(), wide.depth() + 61 * 37));
  }
}

TEST(Raster, SmallTrianglesOfTheCommonKernelsMatchEdgeStepping) {
  // Plain and one-sample textured triangles have their small rows shaded
  // without a call per row. Each kernel (opaque or blended, colours varying
  // or one, every use of depth, tinted or not) against the edges stepped
  // one pixel at a time: depth ties, clips, slivers, lines, triangles under
  // a pixel and a mesh sharing its vertices.
  auto tex = Texture2D::Create(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) tex->SetPixel32(x, y, {uint8_t(70 * x), uint8_t(200 - 90 * y), 130, uint8_t(x == 1 ? 0 : 255 - 60 * y)});
  constexpr int kW = 23, kH = 17;
  uint32_t seed = 40;
  for (int textured = 0; textured < 3; ++textured)  // none, one point sample, one bilinear sample
    for (BlendMode blend : {BlendMode::Alpha, BlendMode::Opaque})
      for (int depth = 0; depth < 4; ++depth)
        for (bool vary : {false, true}) {
          ++seed;
          SCOPED_TRACE(testing::Message() << "textured " << textured << " opaque " << (blend == BlendMode::Opaque)
                                          << " depth " << depth << " vary " << vary);
          tex->setFilterMode(textured == 2 ? FilterMode::Bilinear : FilterMode::Point);
          tex->setWrapMode(seed % 2 ? WrapMode::Repeat : WrapMode::Clamp);
          auto draw = [&](RenderTarget& t) {
            t.Clear(Color32(40, 90, 140, 200), 0.5f);
            Noise n{seed};
            RasterState s;
            s.texture = textured ? tex.get() : nullptr;
            s.blend = blend;
            s.depthTest = depth & 1;
            s.depthWrite = depth & 2;
            std::vector<RasterVertex> mesh;
            for (int k = 0; k < 160; ++k) {
              if (k % 40 == 10) s.clip = PixelRect{int(n.Next() % 16) - 2, int(n.Next() % 12) - 2, int(n.Next() % 14), int(n.Next() % 10)};
              if (k % 40 == 30) s.clip.reset();
              s.tint = k % 9 == 4 ? Color(0.8f, 0.6f, 1, 0.9f) : Color::white();
              const float size = k % 4 == 0 ? 0.6f : (k % 4 == 1 ? 3.0f : (k % 4 == 2 ? 7.5f : 14.0f));
              const float cx = n.In(-2, kW + 2), cy = n.In(-2, kH + 2);
              // Flat depths from a few values tie with each other and with the clear.
              const bool flat = k % 3 != 0;
              const float zFlat = 0.25f * float(1 + n.Next() % 3);
              const float u = n.In(-1, 2), v = n.In(-1, 2);
              const Color32 one = k % 2 ? Color32{255, 255, 255, 255} : Color32{n.Byte(), n.Byte(), n.Byte(), n.Byte()};
              RasterVertex tri[3];
              for (auto& p : tri) {
                p = {cx + n.In(-0.5f, 0.5f) * size, cy + n.In(-0.5f, 0.5f) * size, flat ? zFlat : n.In(0, 1), u, v,
                     vary ? Color32{n.Byte(), n.Byte(), n.Byte(), uint8_t(100 + n.Byte() / 2)} : one};
                if (k % 5 == 2) p.x = std::round(p.x * 2) / 2, p.y = std::round(p.y * 2) / 2;  // centres on edges
              }
              if (k % 13 == 6) tri[2].x = (tri[0].x + tri[1].x) / 2, tri[2].y = (tri[0].y + tri[1].y) / 2;  // a line
              if (k % 11 == 5) tri[2].x = tri[0].x + 0.03f, tri[2].y = tri[0].y + size;  // a sliver
              if (k % 7 == 3) tri[1] = tri[0];  // a point
              if (k % 2) {
                Raster::DrawTriangle(t, s, tri[0], tri[1], tri[2]);
              } else {
                mesh.insert(mesh.end(), tri, tri + 3);
              }
            }
            // A strip of small triangles sharing vertices, in one call.
            std::vector<uint32_t> idx;
            for (uint32_t i = 0; i + 2 < mesh.size(); ++i)
              for (uint32_t j : {i, i + 1, i + 2}) idx.push_back(j);
            s.clip.reset();
            Raster::DrawTriangles(t, s, mesh, idx);
          };
          ExpectEveryLevelMatchesOneAtATime(kW, kH, draw);
          if (HasFatalFailure()) return;
        }
}

TEST(Raster, ClearTexelsLeaveColourAndDepthAlone) {
  // A magnified sprite, clear on its left and right texels: those pixels
  // keep colour and depth, the middle is drawn and writes depth.
  Texture2D tex(4, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) tex.SetPixel32(x, y, {255, 0, 0, uint8_t(x == 1 || x == 2 ? 255 : 0)});
  RenderTarget t(12, 4, true);
  t.Clear(kBlack, 1.0f);
  RasterState s;
  s.texture = &tex;
  s.depthTest = s.depthWrite = true;
  Raster::DrawQuad(t, s, {0, 0, 12, 4}, {0, 0, 1, 1}, {255, 255, 255, 255}, 0.5f);
  for (int x = 0; x < 12; ++x) {
    bool drawn = x >= 2 && x <= 9;  // pixels that mix in a solid texel
    EXPECT_EQ(t.GetPixel(x, 1).r != 0, drawn) << x;
    EXPECT_EQ(t.depth()[12 + x], drawn ? 0.5f : 1.0f) << x;
  }

  // Repeat wrap: pixels near u = 0 or 1 mix the last texel with the first,
  // and show when the solid one is on the far side of the texture.
  struct Case {
    int solid, width;
    Rect uv;
    std::vector<int> drawn;
  };
  for (const Case& c : {Case{0, 2, {-0.02f, 0, 0.16f, 1}, {0, 1}}, Case{3, 8, {0, 0, 1, 1}, {0, 5, 6, 7}}}) {
    SCOPED_TRACE(c.solid);
    Texture2D edge(4, 1);
    for (int x = 0; x < 4; ++x) edge.SetPixel32(x, 0, {255, 0, 0, uint8_t(x == c.solid ? 255 : 0)});
    edge.setWrapMode(WrapMode::Repeat);
    RenderTarget u(c.width, 1, false);
    u.Clear(kBlack);
    s = RasterState{};
    s.texture = &edge;
    Raster::DrawQuad(u, s, {0, 0, float(c.width), 1}, c.uv);
    for (int x = 0; x < c.width; ++x) {
      bool drawn = std::find(c.drawn.begin(), c.drawn.end(), x) != c.drawn.end();
      EXPECT_EQ(u.GetPixel(x, 0).r != 0, drawn) << x;
    }
  }
}

TEST(Raster, WholePixelPicturesShowPixelsChangedSinceTheLastDraw) {
  // The blit skips what was clear and copies what was opaque when last
  // looked at; every way of changing pixels must be seen at the next draw.
  const Color32 red{255, 0, 0, 255}, clear{0, 0, 0, 0};
  struct Case {
    const char* name;
    void (*change)(Texture2D&);
  };
  const Case cases[] = {
      {"SetPixel32", [](Texture2D& t) { t.SetPixel32(1, 0, {255, 0, 0, 255}); }},
      {"SetPixel", [](Texture2D& t) { t.SetPixel(1, 0, Color(1, 0, 0, 1)); }},
      {"SetPixels32", [](Texture2D& t) { t.SetPixels32(1, 0, 1, 1, std::vector<Color32>{{255, 0, 0, 255}}); }},
      {"SetPixels", [](Texture2D& t) { t.SetPixels(1, 0, 1, 1, std::vector<Color>{Color(1, 0, 0, 1)}); }},
      {"mutableData", [](Texture2D& t) { t.mutableData()[1] = {255, 0, 0, 255}; }},
      {"LoadRawTextureData", [](Texture2D& t) {
         std::vector<uint8_t> raw(16, 0);
         raw[4] = raw[7] = 255;
         t.LoadRawTextureData(raw);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Texture2D tex(4, 1);
    RenderTarget t(4, 1, false);
    t.Clear(kBlack);
    RasterState s;
    s.texture = &tex;
    Raster::DrawQuad(t, s, {0, 0, 4, 1});
    EXPECT_EQ(t.GetPixel(1, 0), kBlack);
    c.change(tex);
    Raster::DrawQuad(t, s, {0, 0, 4, 1});
    EXPECT_EQ(t.GetPixel(1, 0), red);
    // And back to clear: the opaque texel is not copied any more.
    tex.SetPixel32(1, 0, clear);
    t.Clear(kBlack);
    Raster::DrawQuad(t, s, {0, 0, 4, 1});
    EXPECT_EQ(t.GetPixel(1, 0), kBlack);
  }
}

TEST(Raster, PicturesAtTheirOwnSizeMatchOneAtATimeAtEverySize) {
  // Pictures at whole pixels take the wide blenders' one-texel-to-a-pixel
  // path, which relies on every tap landing on a texel centre: held to the
  // one-at-a-time sampling over sizes up to the largest it takes, both ways.
  std::vector<int> sizes;
  for (int s = 1; s <= 40; ++s) sizes.push_back(s);
  for (int s : {127, 255, 1000, 2047, 4095, 4096}) sizes.push_back(s);
  Noise n{11};
  for (int size : sizes) {
    for (bool across : {true, false}) {
      const int w = across ? size : 3, h = across ? 3 : size;
      auto tex = NoiseTexture(n, w, h);
      for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(testing::Message() << w << "x" << h << " mode " << mode);
        tex->setFilterMode(mode % 2 ? FilterMode::Bilinear : FilterMode::Point);
        tex->setWrapMode(mode / 2 ? WrapMode::Repeat : WrapMode::Clamp);
        RasterState s;
        s.texture = tex.get();
        RenderTarget one(w + 3, h + 2, false), wide(w + 3, h + 2, false);
        for (RenderTarget* t : {&one, &wide}) {
          Raster::SetVectorLevel(t == &wide ? PixelBlend::MachineLevel() : SimdLevel::None);
          t->Clear(Color32(40, 90, 140, 200));
          Raster::DrawQuad(*t, s, {2, 1, float(w), float(h)});
        }
        Raster::SetVectorPaths(true);
        ASSERT_EQ(one.ReadAll(), wide.ReadAll());
      }
    }
  }
}

TEST(Raster, APictureOnTexelColumnsButBetweenRowsBlendsTheRows) {
  // Whole pixels across, half a pixel up: every column meets a texel
  // centre, every row falls between two texel rows and mixes them.
  Texture2D tex(2, 2);
  for (int x = 0; x < 2; ++x) {
    tex.SetPixel32(x, 0, {0, 0, 255, 255});
    tex.SetPixel32(x, 1, {255, 0, 0, 255});
  }
  tex.setWrapMode(WrapMode::Clamp);
  for (bool wide : {false, true}) {
    SCOPED_TRACE(wide);
    Raster::SetVectorPaths(wide);
    RenderTarget t(2, 2, false);
    t.Clear(kBlack);
    RasterState s;
    s.texture = &tex;
    Raster::DrawQuad(t, s, {0, 0.5f, 2, 2});  // pixel centres 0.5 and 1.5: texel rows 0, and 0 and 1
    Raster::SetVectorPaths(true);
    for (int x = 0; x < 2; ++x) {
      EXPECT_EQ(t.GetPixel(x, 0), Color32(0, 0, 255, 255));
      EXPECT_EQ(t.GetPixel(x, 1), Color32(127, 0, 127, 255));
    }
  }
}

TEST(Raster, SmallTrianglesPartlyBehindWhatIsDrawnMatchOneAtATime) {
  // A mesh of small triangles with colours that vary, over a depth buffer
  // that already holds a nearer wall: pixels behind it are passed over four
  // at a time, and the colours must still step as they do pixel by pixel.
  // Depths just behind, at and just in front of the wall, steep slivers,
  // a depth that is not a number, and the target's edges.
  constexpr int kW = 45, kH = 37;
  constexpr float kWall = 0.3f;
  for (int depthWrite = 0; depthWrite < 2; ++depthWrite)
    for (BlendMode blend : {BlendMode::Opaque, BlendMode::Alpha}) {
      SCOPED_TRACE(testing::Message() << "depth write " << depthWrite << " opaque " << (blend == BlendMode::Opaque));
      auto draw = [&](RenderTarget& t) {
        t.Clear(Color32(20, 30, 40, 255), 1.0f);
        RasterState wall;
        wall.depthWrite = true;
        Raster::DrawQuad(t, wall, {0, 0, 30, float(kH)}, {0, 0, 1, 1}, Color32(200, 10, 10, 255), kWall);
        t.depthRow(4)[3] = std::numeric_limits<float>::quiet_NaN();
        Noise n{uint32_t(7 + depthWrite * 2 + (blend == BlendMode::Alpha))};
        std::vector<RasterVertex> mesh;
        for (int k = 0; k < 400; ++k) {
          const float cx = n.In(-2, kW + 2), cy = n.In(-2, kH + 2), size = k % 3 == 0 ? 2.0f : 6.0f;
          const float offsets[] = {1e-7f, 1e-6f, 1e-3f, 0, -1e-7f, -1e-3f, 0.4f};
          const float base = kWall + offsets[k % 7];
          RasterVertex tri[3];
          for (int c = 0; c < 3; ++c) {
            // Most flat; some sloped, their nearest corner at `base`.
            const float z = k % 4 == 1 ? base + float(c) * n.In(0, 0.05f) : base;
            tri[c] = {cx + n.In(-0.5f, 0.5f) * size, cy + n.In(-0.5f, 0.5f) * size, z, 0, 0,
                      Color32{n.Byte(), n.Byte(), n.Byte(), uint8_t(120 + n.Byte() / 2)}};
          }
          if (k % 9 == 4) {  // steep across, far from the origin: its steps round past its corners
            tri[1] = tri[0], tri[2] = tri[0];
            tri[1].x += 0.9f, tri[1].y += 0.1f, tri[1].z = base + 0.3f;
            tri[2].x += 0.3f, tri[2].y += size;
          }
          mesh.insert(mesh.end(), tri, tri + 3);
        }
        std::vector<uint32_t> idx(mesh.size());
        for (uint32_t i = 0; i < idx.size(); ++i) idx[i] = i;
        RasterState s;
        s.blend = blend;
        s.depthTest = true;
        s.depthWrite = depthWrite;
        Raster::DrawTriangles(t, s, mesh, idx);
      };
      ExpectEveryLevelMatchesOneAtATime(kW, kH, draw);
      if (HasFatalFailure()) return;
    }
}

TEST(Raster, PicturesMasksAndPanelsCutInColumnsDrawAsTheyDoWhole) {
  // Quads, coverage masks and flat meshes (one depth, colour and texture
  // coordinate at every corner) drawn again only in some columns, as an
  // area of the screen is, leave those pixels as drawing them whole does:
  // at whole pixels and between them, scaled either way, point and
  // bilinear, clamped and repeated, blended or not, tinted, with depth.
  std::vector<SimdLevel> levels = {SimdLevel::None};
  for (SimdLevel l : {SimdLevel::SSE2, SimdLevel::SSE41, SimdLevel::AVX2})
    if (l <= PixelBlend::MachineLevel()) levels.push_back(l);
  constexpr int kW = 61, kH = 23;
  Noise n{91};
  auto tex = NoiseTexture(n, 13, 7);
  std::vector<uint8_t> coverage(19 * 9);
  for (uint8_t& c : coverage) c = n.Next() % 3 == 0 ? 0 : (n.Next() % 2 ? 255 : n.Byte());
  const CoverageMask mask{19, 9, 19, coverage.data()};
  for (SimdLevel level : levels)
    for (int k = 0; k < 144; ++k) {
      SCOPED_TRACE(testing::Message() << "level " << int(level) << " case " << k);
      Raster::SetVectorLevel(level);
      const int kind = k % 3;  // a quad, a mask, a flat mesh
      auto one = [&](int of) { return n.Next() % uint32_t(of) == 0; };
      RasterState s;
      s.blend = one(3) ? BlendMode::Opaque : BlendMode::Alpha;
      s.texture = one(5) ? nullptr : tex.get();
      tex->setFilterMode(one(2) ? FilterMode::Bilinear : FilterMode::Point);
      tex->setWrapMode(one(2) ? WrapMode::Clamp : WrapMode::Repeat);
      s.tint = one(6) ? Color(0.7f, 1, 0.5f, 0.8f) : Color::white();
      s.depthTest = one(2);
      s.depthWrite = one(3);
      if (one(7)) s.uvScale = {2.5f, 1.5f}, s.uvOffset = {0.1f, -0.3f};
      // At the texture's size on whole pixels or a fraction off them, else
      // anywhere at any size.
      const int place = int(n.Next() % 3);
      const float off = place == 2 ? 0.37f : 0.0f;
      const Rect rect = place > 0 ? Rect{float(n.Next() % 40) + off, float(n.Next() % 10) + off, 13, 7}
                                  : Rect{n.In(-5, 30), n.In(-3, 12), n.In(3, 50), n.In(2, 20)};
      const Rect uv = one(8) ? Rect{1, 0, -1, 1} : Rect{0, 0, 1, 1};
      const Color32 colour = one(4) ? Color32{255, 255, 255, 255} : Color32{n.Byte(), n.Byte(), n.Byte(), n.Byte()};
      const float z = n.In(0, 1);
      const int mx = int(n.Next() % 50) - 5, my = int(n.Next() % 20) - 3;
      std::vector<RasterVertex> panel;
      for (int c = 0; c < 5; ++c) panel.push_back({n.In(-8, kW + 8), n.In(-4, kH + 4), z, 0.3f, 0.6f, colour});
      const uint32_t fan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 1, 3, 4};
      auto drawIn = [&](RenderTarget& t, std::optional<std::pair<int, int>> columns) {
        RasterState cut = s;
        if (columns) cut.clip = PixelRect{columns->first, 0, columns->second - columns->first, kH};
        if (kind == 1) Raster::DrawMask(t, cut, mask, mx, my, colour);
        else if (kind == 2) Raster::DrawTriangles(t, cut, panel, fan);
        else if (columns) Raster::DrawQuadColumns(t, s, rect, uv, colour, z, *columns);
        else Raster::DrawQuad(t, s, rect, uv, colour, z);
      };
      auto fresh = [&](RenderTarget& t) {
        t.Clear(Color32(30, 60, 90, 160), 0.5f);
        for (int y = 0; y < kH; ++y)
          for (int x = 0; x < kW; ++x) t.depthRow(y)[x] = float((x * 7 + y * 3) % 10) / 10.0f;
      };
      RenderTarget whole(kW, kH, true), cut(kW, kH, true);
      fresh(whole);
      fresh(cut);
      drawIn(whole, std::nullopt);
      for (int x0 = 0; x0 < kW;) {
        const int x1 = std::min(kW, x0 + 1 + int(n.Next() % 17));
        drawIn(cut, std::pair{x0, x1});
        x0 = x1;
      }
      ASSERT_EQ(whole.ReadAll(), cut.ReadAll());
      ASSERT_EQ(std::vector<float>(whole.depth(), whole.depth() + kW * kH),
                std::vector<float>(cut.depth(), cut.depth() + kW * kH));
    }
  Raster::SetVectorPaths(true);
}
