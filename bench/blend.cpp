// Blending against pixman, the reference for software compositing: the
// same pictures at the same places on the same 540x960 screen, drawn by the
// rasteriser (straight alpha) and by pixman (OVER, premultiplied), side by
// side, with the time ratio of each pair at the end (below 1: we are faster).
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/picture/Raster.h"

using namespace engine;

namespace {

constexpr int kW = 540, kH = 960;

// A soft-edged disc on clear ground: solid middle, a one-pixel soft rim.
std::shared_ptr<Texture2D> Disc(int size) {
  auto t = Texture2D::Create(size, size);
  float c = (size - 1) / 2.0f, r = size / 2.0f - 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float a = std::clamp(r - std::hypot(x - c, y - c), 0.0f, 1.0f);
      t->SetPixel(x, y, Color(0.9f, 0.5f + x / (2.0f * size), 0.3f, a));
    }
  t->setWrapMode(WrapMode::Clamp);
  t->Apply();
  return t;
}

// A button: a rounded rectangle, solid with soft corners and a shadow
// that fades out below it.
std::shared_ptr<Texture2D> Button(int w, int h) {
  auto t = Texture2D::Create(w, h);
  const float radius = 14;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float dx = std::max({radius - x, x - (w - 1 - radius), 0.0f});
      float dy = std::max({radius - (y - 6), (y - 6) - (h - 1 - 6 - radius), 0.0f});
      float body = std::clamp(radius - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
      float shadow = y < 6 ? std::clamp(y / 6.0f, 0.0f, 1.0f) * 0.4f : 0.0f;
      if (body > 0) {
        t->SetPixel(x, y, Color(0.75f, 0.22f, 0.28f, body));
      } else {
        t->SetPixel(x, y, Color(0, 0, 0, shadow));
      }
    }
  t->setWrapMode(WrapMode::Clamp);
  t->Apply();
  return t;
}

// Text-like coverage: rows of letter rings with soft edges.
std::vector<uint8_t> Glyphs(int w, int h) {
  std::vector<uint8_t> m(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float cx = float(x % 12) - 5.5f, cy = float(y % 20) - 9.5f;
      float d = std::fabs(std::hypot(cx, cy * 0.6f) - 4.0f);
      m[size_t(y) * w + x] = uint8_t(std::clamp(1.5f - d, 0.0f, 1.0f) * 255);
    }
  return m;
}

struct Place {
  int x, y;
};
std::vector<Place> Places(int count, int w, int h) {
  std::vector<Place> p;
  uint32_t seed = 12345;
  auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
  for (int k = 0; k < count; ++k) p.push_back({int(next() % uint32_t(kW - w - 1)), int(next() % uint32_t(kH - h - 1))});
  return p;
}

// Pixels go to pixman as a8r8g8b8 although red is in our low byte: OVER
// treats the three colours alike, and that format has pixman's fastest
// paths (solid colours are given with red and blue swapped to match).
constexpr pixman_format_code_t kFormat = PIXMAN_a8r8g8b8;

// The straight texture as premultiplied pixman bits.
struct PixmanPicture {
  std::vector<uint32_t> bits;
  pixman_image_t* image = nullptr;
  explicit PixmanPicture(const Texture2D& t) : bits(size_t(t.width()) * t.height()) {
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x) {
        Color32 c = t.GetPixel32(x, y);
        auto pm = [&](uint8_t v) { return uint32_t((v * c.a + 127) / 255); };
        bits[size_t(y) * t.width() + x] = pm(c.r) | pm(c.g) << 8 | pm(c.b) << 16 | uint32_t(c.a) << 24;
      }
    image = pixman_image_create_bits(kFormat, t.width(), t.height(), bits.data(), t.width() * 4);
  }
  ~PixmanPicture() { pixman_image_unref(image); }
};

struct PixmanScreen {
  std::vector<uint32_t> bits = std::vector<uint32_t>(size_t(kW) * kH, 0xFFF0DCC8u);
  pixman_image_t* image = pixman_image_create_bits(kFormat, kW, kH, bits.data(), kW * 4);
  ~PixmanScreen() { pixman_image_unref(image); }
};

RenderTarget Screen() {
  RenderTarget t(kW, kH, false);
  t.Clear(Color32(200, 220, 240, 255));
  return t;
}

// ---- sprites: 300 discs of 64x64, at whole pixels or a fraction off ----

void Sprites(benchmark::State& state, bool subPixel) {
  auto disc = Disc(64);
  auto places = Places(300, 66, 66);
  RenderTarget target = Screen();
  RasterState s;
  s.texture = disc.get();
  float f = subPixel ? 0.37f : 0, g = subPixel ? 0.61f : 0;
  for (auto _ : state) {
    for (Place p : places) Raster::DrawQuad(target, s, {float(p.x) + f, float(p.y) + g, 64, 64});
    benchmark::DoNotOptimize(target.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(places.size()) * 64 * 64);
}

void PixmanSprites(benchmark::State& state, bool subPixel) {
  auto disc = Disc(64);
  auto places = Places(300, 66, 66);
  PixmanPicture src(*disc);
  PixmanScreen dst;
  int down = 0;
  if (subPixel) {
    // The picture moved by (0.37, 0.61): the rasteriser fills the 64x64
    // pixels whose centres fall inside it, one row down, and samples each
    // 0.37 left and 0.39 below a texel centre. The same here, bilinearly,
    // clear outside.
    pixman_transform_t m;
    pixman_transform_init_translate(&m, pixman_double_to_fixed(-0.37), pixman_double_to_fixed(0.39));
    pixman_image_set_transform(src.image, &m);
    pixman_image_set_filter(src.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(src.image, PIXMAN_REPEAT_NONE);
    down = 1;
  }
  for (auto _ : state) {
    for (Place p : places)
      pixman_image_composite32(PIXMAN_OP_OVER, src.image, nullptr, dst.image, 0, 0, 0, 0, p.x, p.y + down, 64, 64);
    benchmark::DoNotOptimize(dst.bits.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(places.size()) * 64 * 64);
}

// ---- interface: 40 buttons of 240x96 at whole pixels ----

void Buttons(benchmark::State& state) {
  auto button = Button(240, 96);
  auto places = Places(40, 240, 96);
  RenderTarget target = Screen();
  RasterState s;
  s.texture = button.get();
  for (auto _ : state) {
    for (Place p : places) Raster::DrawQuad(target, s, {float(p.x), float(p.y), 240, 96});
    benchmark::DoNotOptimize(target.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(places.size()) * 240 * 96);
}

void PixmanButtons(benchmark::State& state) {
  auto button = Button(240, 96);
  auto places = Places(40, 240, 96);
  PixmanPicture src(*button);
  PixmanScreen dst;
  for (auto _ : state) {
    for (Place p : places)
      pixman_image_composite32(PIXMAN_OP_OVER, src.image, nullptr, dst.image, 0, 0, 0, 0, p.x, p.y, 240, 96);
    benchmark::DoNotOptimize(dst.bits.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(places.size()) * 240 * 96);
}

// ---- what the main scene blends today: see-through panels and text ----

constexpr Color32 kPanel{102, 96, 150, 204};

void Panels(benchmark::State& state) {
  auto places = Places(40, 480, 42);
  RenderTarget target = Screen();
  RasterState s;
  for (auto _ : state) {
    for (Place p : places) Raster::DrawQuad(target, s, {float(p.x), float(p.y), 480, 42}, {0, 0, 1, 1}, kPanel);
    benchmark::DoNotOptimize(target.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(places.size()) * 480 * 42);
}

void PixmanPanels(benchmark::State& state) {
  auto places = Places(40, 480, 42);
  PixmanScreen dst;
  // The colour premultiplied, 16 bits a channel.
  auto pm = [](uint8_t v) { return uint16_t(v * kPanel.a / 255 * 257); };
  pixman_color_t c{pm(kPanel.b), pm(kPanel.g), pm(kPanel.r), uint16_t(kPanel.a * 257)};
  pixman_image_t* solid = pixman_image_create_solid_fill(&c);
  for (auto _ : state) {
    for (Place p : places)
      pixman_image_composite32(PIXMAN_OP_OVER, solid, nullptr, dst.image, 0, 0, 0, 0, p.x, p.y, 480, 42);
    benchmark::DoNotOptimize(dst.bits.data());
  }
  pixman_image_unref(solid);
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(places.size()) * 480 * 42);
}

constexpr Color32 kInk{30, 30, 60, 255};
constexpr int kTextW = 240, kTextH = 20;

void Text(benchmark::State& state) {
  auto cover = Glyphs(kTextW, kTextH);
  auto places = Places(60, kTextW, kTextH);
  RenderTarget target = Screen();
  CoverageMask m{kTextW, kTextH, kTextW, cover.data()};
  for (auto _ : state) {
    for (Place p : places) Raster::DrawMask(target, RasterState{}, m, p.x, p.y, kInk);
    benchmark::DoNotOptimize(target.data());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(places.size()) * kTextW * kTextH);
}

void PixmanText(benchmark::State& state) {
  auto cover = Glyphs(kTextW, kTextH);
  auto places = Places(60, kTextW, kTextH);
  PixmanScreen dst;
  pixman_image_t* mask = pixman_image_create_bits(PIXMAN_a8, kTextW, kTextH, reinterpret_cast<uint32_t*>(cover.data()), kTextW);
  pixman_color_t c{uint16_t(kInk.b * 257), uint16_t(kInk.g * 257), uint16_t(kInk.r * 257), 0xFFFF};
  pixman_image_t* solid = pixman_image_create_solid_fill(&c);
  for (auto _ : state) {
    for (Place p : places)
      pixman_image_composite32(PIXMAN_OP_OVER, solid, mask, dst.image, 0, 0, 0, 0, p.x, p.y, kTextW, kTextH);
    benchmark::DoNotOptimize(dst.bits.data());
  }
  pixman_image_unref(solid);
  pixman_image_unref(mask);
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(places.size()) * kTextW * kTextH);
}

// Keeps each run's time per iteration, to print the pairs' ratios last.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_None) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && r.iterations > 0)
        times_[r.benchmark_name()].push_back(r.GetAdjustedCPUTime());
    ConsoleReporter::ReportRuns(runs);
  }
  void Ratios() const {
    std::printf("\n%-24s %12s %12s %8s\n", "ratio (ours / pixman)", "ours", "pixman", "ratio");
    for (const auto& [name, ours] : times_) {
      if (name.rfind("pixman/", 0) == 0) continue;
      auto other = times_.find("pixman/" + name);
      if (other == times_.end()) continue;
      // The quietest repetition of each.
      double a = *std::min_element(ours.begin(), ours.end());
      double b = *std::min_element(other->second.begin(), other->second.end());
      std::printf("%-24s %9.1f us %9.1f us %8.2f\n", name.c_str(), a, b, a / b);
    }
  }

 private:
  std::map<std::string, std::vector<double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
  struct Pair {
    const char* name;
    void (*ours)(benchmark::State&);
    void (*pixman)(benchmark::State&);
  };
  const Pair pairs[] = {
      {"sprites/whole-pixel", [](benchmark::State& s) { Sprites(s, false); }, [](benchmark::State& s) { PixmanSprites(s, false); }},
      {"sprites/sub-pixel", [](benchmark::State& s) { Sprites(s, true); }, [](benchmark::State& s) { PixmanSprites(s, true); }},
      {"buttons/whole-pixel", Buttons, PixmanButtons},
      {"panels/see-through", Panels, PixmanPanels},
      {"text/mask", Text, PixmanText},
  };
  for (const Pair& p : pairs) {
    benchmark::RegisterBenchmark(p.name, p.ours)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("pixman/") + p.name).c_str(), p.pixman)->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.Ratios();
  benchmark::Shutdown();
  return 0;
}
