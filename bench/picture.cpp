// Pictures and the software rasteriser: PNG coding, resizing, and a busy
// frame (300 sprites, 50 text runs, a 5,000-triangle textured mesh).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/picture/ImageCodec.h"
#include "engine/picture/Raster.h"
#include "engine/picture/TextureScale.h"

using namespace engine;

namespace {

// Smooth areas with hard-edged shapes, like a coloured page.
std::shared_ptr<Texture2D> Picture(int w, int h) {
  auto t = Texture2D::Create(w, h);
  Color32* p = t->mutableData();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Measured from the centre of a 128-pixel tile, running from -64 to 63, so the ring repeats
      // across the picture.
      int cx = x % 128 - 64, cy = y % 128 - 64;
      // Passes squared distances between 1400 and 1800, a band about 37.4 to 42.4 pixels out: (40,
      // 0) gives 1600 and is dark, (45, 0) gives 2025 and is not.
      bool ring = std::abs(cx * cx + cy * cy - 1600) < 200;
      p[size_t(y) * w + x] = ring ? Color32(20, 20, 20, 255)
                                  : Color32(uint8_t(x * 255 / w), uint8_t(y * 255 / h), uint8_t((x ^ y) & 0x30), 255);
    }
  return t;
}

// A 64x64 sprite: a soft-edged disc on transparent ground.
std::shared_ptr<Texture2D> SpriteTexture() {
  auto t = Texture2D::Create(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float d = std::hypot(x - 31.5f, y - 31.5f);
      // Opaque up to 29 pixels from the centre and clear from 30, so the edge fades over one
      // pixel.
      float a = std::clamp(30.0f - d, 0.0f, 1.0f);
      t->SetPixel(x, y, Color(0.9f, 0.5f + x / 128.0f, 0.3f, a));
    }
  return t;
}

// Inputs built once, before timing. The drawing methods are const and repeat the same work on each
// call; the raster states borrow raw texture pointers, so the scene must outlive the drawing.
struct Scene {
  std::shared_ptr<Texture2D> sprite = SpriteTexture();
  std::shared_ptr<Texture2D> skin = Picture(256, 256);
  std::vector<uint8_t> glyphs;  // a 160x20 run of text coverage
  std::vector<RasterVertex> mesh;
  std::vector<uint32_t> indices;
  std::vector<Vector2> spots;

  // Both sizes must exceed 64, because the sprite positions are taken modulo w - 64 and h - 64.
  Scene(int w, int h) {
    glyphs.resize(160 * 20);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 160; ++x) glyphs[size_t(y) * 160 + x] = ((x / 3 + y / 4) % 5 < 2) ? 255 : (x % 7 == 0 ? 90 : 0);
    // 50 x 50 cells, two triangles each, over the middle of the screen with
    // a wavy depth (a room or the cat seen close).
    const int n = 50;
    // At 540x960 the grid starts at (54, 144) with cells of 8.64 by 11.52 pixels.
    float x0 = w * 0.1f, y0 = h * 0.15f, sx = w * 0.8f / n, sy = h * 0.6f / n;
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) {
        // Depth stays between 0.3 and 0.7, inside the 1.0 that BM_Raster clears to.
        float z = 0.5f + 0.2f * std::sin(i * 0.3f) * std::cos(j * 0.2f);
        mesh.push_back({x0 + i * sx + 3 * std::sin(j * 0.5f), y0 + j * sy, z, i / float(n), j / float(n),
                        Color32(255, 255, 255, 255), 1});
      }
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        // A row holds n + 1 = 51 vertices, so the first cell has corners 0, 1, 51 and 52, and its
        // triangles (0, 1, 52) and (0, 52, 51) share a diagonal.
        uint32_t a = uint32_t(j * (n + 1) + i), b = a + 1, c = a + n + 1, d = c + 1;
        indices.insert(indices.end(), {a, b, d, a, d, c});
      }
    // Sprites at fractional positions so the filter has work to do.
    uint32_t seed = 12345;
    // The fixed seed gives the same positions on each run. The shift drops the low bits, which
    // repeat soonest in a generator modulo a power of two.
    auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int k = 0; k < 300; ++k) spots.push_back({float(next() % uint32_t(w - 64)) + 0.37f, float(next() % uint32_t(h - 64)) + 0.61f});
  }

  void Mesh(RenderTarget& t) const {
    RasterState s;
    s.texture = skin.get();
    s.blend = BlendMode::Opaque;
    s.depthTest = s.depthWrite = true;
    Raster::DrawTriangles(t, s, mesh, indices);
  }
  void Sprites(RenderTarget& t) const {
    RasterState s;
    s.texture = sprite.get();
    for (Vector2 p : spots) Raster::DrawQuad(t, s, {p.x, p.y, 64, 64});
  }
  // Turns each sprite 0.1 radian further than the one before, starting from 0 on each call. A
  // corner lies about 45 pixels from the centre, so sprites near the border can reach outside the
  // target.
  void RotatedSprites(RenderTarget& t) const {
    RasterState s;
    s.texture = sprite.get();
    float k = 0;
    for (Vector2 p : spots) {
      float c = std::cos(k) * 32, sn = std::sin(k) * 32;
      k += 0.1f;
      float cx = p.x + 32, cy = p.y + 32;
      // With k = 0, c is 32 and sn is 0, which gives the same upright 64x64 square that Sprites
      // draws.
      RasterVertex v[4] = {{cx - c + sn, cy - sn - c, 0, 0, 0}, {cx + c + sn, cy + sn - c, 0, 1, 0},
                           {cx + c - sn, cy + sn + c, 0, 1, 1}, {cx - c - sn, cy - sn + c, 0, 0, 1}};
      static const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
      Raster::DrawTriangles(t, s, v, idx);
    }
  }
  void Texts(RenderTarget& t) const {
    CoverageMask m{160, 20, 160, glyphs.data()};
    // The remainders keep whole runs on the target: at 540 wide x is at most 379, and 379 + 160 is
    // 539. The target must be wider than 160 and taller than 20.
    for (int k = 0; k < 50; ++k)
      Raster::DrawMask(t, RasterState{}, m, (k * 37) % (t.width() - 160), (k * 53) % (t.height() - 20),
                       {30, 30, 60, 255});
  }
};

void BM_PngEncode1024(benchmark::State& state) {
  auto t = Picture(1024, 1024);
  size_t bytes = 0;
  for (auto _ : state) bytes = ImageCodec::EncodePNG(*t).size();
  state.counters["kB"] = double(bytes) / 1024;
}
BENCHMARK(BM_PngEncode1024)->Unit(benchmark::kMillisecond);

void BM_PngDecode1024(benchmark::State& state) {
  std::vector<uint8_t> png = ImageCodec::EncodePNG(*Picture(1024, 1024));
  Texture2D t(1, 1);
  for (auto _ : state) benchmark::DoNotOptimize(t.LoadImage(png));
}
BENCHMARK(BM_PngDecode1024)->Unit(benchmark::kMillisecond);

void BM_Resize2048To512(benchmark::State& state) {
  auto t = Picture(2048, 2048);
  for (auto _ : state) benchmark::DoNotOptimize(TextureScale::Bilinear(*t, 512, 512));
}
// Wall time is used because the calling thread's CPU time would leave out work done on other
// threads.
BENCHMARK(BM_Resize2048To512)->Unit(benchmark::kMillisecond)->UseRealTime();

// Travels as the third benchmark argument and is cast back in BM_Raster. kFrame covers mesh,
// sprites and texts, but not the rotated sprites.
enum Part { kFrame, kMeshOnly, kSpritesOnly, kRotatedSprites };

void BM_Raster(benchmark::State& state) {
  int w = int(state.range(0)), h = int(state.range(1));
  Part part = Part(state.range(2));
  Scene scene(w, h);
  RenderTarget target(w, h, true);
  for (auto _ : state) {
    // Clearing is inside the timed loop, so the times of the single parts include it too.
    target.Clear(Color32(200, 220, 240, 255), 1.0f);
    if (part == kFrame || part == kMeshOnly) scene.Mesh(target);
    if (part == kFrame || part == kSpritesOnly) scene.Sprites(target);
    if (part == kRotatedSprites) scene.RotatedSprites(target);
    if (part == kFrame) scene.Texts(target);
    benchmark::DoNotOptimize(target.data());
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Raster)
    ->ArgNames({"w", "h", "part"})
    ->Args({540, 960, kFrame})
    ->Args({540, 960, kMeshOnly})
    ->Args({540, 960, kSpritesOnly})
    ->Args({1080, 1920, kFrame})
    ->Args({1080, 1920, kMeshOnly})
    ->Args({1080, 1920, kSpritesOnly})
    ->Args({1080, 1920, kRotatedSprites})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
