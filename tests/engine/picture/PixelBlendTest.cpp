#include "engine/picture/PixelBlend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <vector>

#include "engine/picture/TextureSampler.h"

using namespace engine;

namespace {

struct Noise {
  uint32_t seed;
  uint32_t Next() { return (seed = seed * 1664525u + 1013904223u) >> 8; }
  uint8_t Byte() { return uint8_t(Next()); }
  // Clear, solid and in between, as pictures have them.
  uint8_t Alpha() {
    uint32_t k = Next() % 4;
    return k == 0 ? 0 : (k == 1 ? 255 : Byte());
  }
  uint32_t Pixel() { return Byte() | uint32_t(Byte()) << 8 | uint32_t(Byte()) << 16 | uint32_t(Alpha()) << 24; }
};

// The wide levels this machine runs, each to be held to the reference.
std::vector<SimdLevel> WideLevels() {
  std::vector<SimdLevel> out;
  for (SimdLevel l : {SimdLevel::SSE41, SimdLevel::AVX2})
    if (l <= PixelBlend::MachineLevel()) out.push_back(l);
  return out;
}

enum class Kind { Texels, Solid, Coverage };

// One block blended by a level and by the reference from the same start:
// rows of odd widths, with runs that tell the truth about the texels (as
// Texture2D works them out) or none.
struct Trial {
  int width = 0, rows = 0;
  std::vector<uint32_t> dst, texels;
  std::vector<uint8_t> coverage;
  std::vector<float> depth;
  std::vector<TexelRun> runs;
  BlendBlock block;

  void Run(Kind kind, const PixelBlend& b, std::vector<uint32_t>& outDst, std::vector<float>& outDepth) const {
    outDst = dst;
    outDepth = depth;
    BlendBlock k = block;
    k.dst = outDst.data();
    k.dstStride = width;
    if (block.depth) {
      k.depth = outDepth.data();
      k.depthStride = width;
    }
    k.width = width;
    k.rows = rows;
    k.texels = texels.data();
    k.texelStride = width + 1;  // one more for blocks that blend each texel with the next
    if (block.runs) k.runs = runs.data();
    // Coverage from the last row up, as masks are kept.
    k.coverage = coverage.data() + size_t(std::max(rows - 1, 0)) * width;
    k.coverageStride = -width;
    (kind == Kind::Texels ? b.texels : kind == Kind::Solid ? b.solid : b.coverage)(k);
  }
};

Trial RandomTrial(Noise& n, Kind kind) {
  Trial t;
  t.width = int(n.Next() % 40);
  t.rows = 1 + int(n.Next() % 3);
  for (int i = 0; i < (t.width + 1) * t.rows; ++i) t.texels.push_back(n.Pixel());
  for (int i = 0; i < t.width * t.rows; ++i) {
    t.dst.push_back(n.Pixel());
    t.coverage.push_back(n.Alpha());
    // Depths on both sides of z, equal to it, and one that never compares.
    uint32_t k = n.Next() % 8;
    t.depth.push_back(k == 0 ? 0.5f : (k == 1 ? NAN : float(n.Next() % 100) / 100.0f));
  }
  uint32_t texelKind = n.Next() % 3;
  if (kind == Kind::Texels && texelKind == 1 && t.width > 0) {
    Texture2D tex(t.width + 1, t.rows);
    for (int i = 0; i < (t.width + 1) * t.rows; ++i) {
      // Long opaque runs, as pictures have them.
      if (n.Next() % 3) t.texels[size_t(i)] |= 0xFF000000u;
      tex.SetPixel32(i % (t.width + 1), i / (t.width + 1), px::Unpack(t.texels[size_t(i)]));
    }
    auto runs = tex.rowRuns();
    t.runs.assign(runs.begin(), runs.end());
    t.block.runs = t.runs.data();
  } else if (texelKind == 2) {
    t.block.lerp = 1 + n.Next() % 256;
  }
  uint32_t c = n.Next() % 3;
  t.block.colour = c == 0 && kind == Kind::Texels ? 0xFFFFFFFFu : n.Pixel();
  if (kind != Kind::Coverage && n.Next() % 2) t.block.depth = t.depth.data();
  t.block.depthTest = n.Next() % 2;
  t.block.depthWrite = n.Next() % 2;
  t.block.z = n.Next() % 5 == 0 ? NAN : 0.5f;
  return t;
}

}  // namespace

TEST(PixelBlend, EveryWidthMatchesTheReferenceOnRandomBlocks) {
  const PixelBlend& reference = PixelBlend::For(SimdLevel::None);
  for (SimdLevel level : WideLevels()) {
    for (Kind kind : {Kind::Texels, Kind::Solid, Kind::Coverage}) {
      SCOPED_TRACE(testing::Message() << "level " << int(level) << " kind " << int(kind));
      Noise n{uint32_t(7 + int(kind))};
      for (int trial = 0; trial < 3000; ++trial) {
        Trial t = RandomTrial(n, kind);
        std::vector<uint32_t> wantDst, gotDst;
        std::vector<float> wantDepth, gotDepth;
        t.Run(kind, reference, wantDst, wantDepth);
        t.Run(kind, PixelBlend::For(level), gotDst, gotDepth);
        ASSERT_EQ(gotDst, wantDst) << "trial " << trial;
        for (size_t i = 0; i < wantDepth.size(); ++i)  // NaN compares unequal: compare the bits
          ASSERT_EQ(std::memcmp(&gotDepth[i], &wantDepth[i], 4), 0) << "trial " << trial << " pixel " << i;
      }
    }
  }
}

TEST(PixelBlend, EveryAlphaOverEveryPixelValueIsExact) {
  // Texel value s at alpha a over pixel value d, for all three; the three
  // colour channels and the pixel's alpha each take a different one.
  const PixelBlend& reference = PixelBlend::For(SimdLevel::None);
  std::vector<uint32_t> texels(256), start(256), want(256), got(256);
  for (SimdLevel level : WideLevels()) {
    SCOPED_TRACE(int(level));
    for (uint32_t a = 0; a < 256; ++a)
      for (uint32_t s = 0; s < 256; ++s) {
        for (uint32_t d = 0; d < 256; ++d) {
          texels[d] = s | (255 - s) << 8 | (s ^ 0x5A) << 16 | a << 24;
          start[d] = d | (255 - d) << 8 | (d ^ 0xA5) << 16 | ((d * 7) & 255) << 24;
        }
        BlendBlock b;
        b.width = 256;
        b.texels = texels.data();
        want = start;
        b.dst = want.data();
        reference.texels(b);
        got = start;
        b.dst = got.data();
        PixelBlend::For(level).texels(b);
        ASSERT_EQ(got, want) << "alpha " << a << " value " << s;
      }
  }
}

TEST(PixelBlend, EdgeWidthsOffsetsAndRunsMatchTheReference) {
  // Every width up to two groups and one over, starting at each column of
  // a group, over rows that are clear, opaque, soft-rimmed, holed or of
  // every alpha: the partial groups and the run edges are where a wide
  // blender goes wrong.
  struct Pattern {
    const char* name;
    uint8_t (*alpha)(int x, int w);
  };
  const Pattern patterns[] = {
      {"clear", [](int, int) -> uint8_t { return 0; }},
      {"opaque", [](int, int) -> uint8_t { return 255; }},
      {"soft rim", [](int x, int w) -> uint8_t { return x < 2 || x >= w - 2 ? uint8_t(60 + 50 * x % 190) : 255; }},
      {"clear hole", [](int x, int w) -> uint8_t { return x >= w / 3 && x < 2 * w / 3 ? 0 : 255; }},
      {"every alpha", [](int x, int) -> uint8_t { return uint8_t(x * 37 % 256); }},
  };
  enum class Use { Copy, Tinted, Depth, Lerp };
  const PixelBlend& reference = PixelBlend::For(SimdLevel::None);
  Noise n{3};
  for (SimdLevel level : WideLevels())
    for (const Pattern& p : patterns)
      for (int w = 1; w <= 17; ++w)
        for (int offset = 0; offset < 4; ++offset)
          for (Use use : {Use::Copy, Use::Tinted, Use::Depth, Use::Lerp}) {
            SCOPED_TRACE(testing::Message() << "level " << int(level) << " " << p.name << " width " << w << " offset "
                                            << offset << " use " << int(use));
            const int tw = offset + w + 1, rows = 2;
            Texture2D tex(tw, rows);
            for (int y = 0; y < rows; ++y)
              for (int x = 0; x < tw; ++x)
                tex.SetPixel32(x, y, {n.Byte(), n.Byte(), n.Byte(), p.alpha(x - offset + y, w)});
            std::vector<uint32_t> start(size_t(w) * rows), want, got;
            for (auto& d : start) d = n.Pixel();
            std::vector<float> depth(start.size()), wantDepth, gotDepth;
            for (size_t i = 0; i < depth.size(); ++i) depth[i] = i % 3 == 0 ? 0.25f : 0.75f;
            BlendBlock b;
            b.width = w;
            b.rows = rows;
            b.dstStride = w;
            b.texels = reinterpret_cast<const uint32_t*>(tex.data()) + offset;
            b.texelStride = tw;
            b.z = 0.5f;
            if (use == Use::Lerp) {
              b.lerp = 77;
            } else {
              b.runs = tex.rowRuns().data();
              b.runColumn = offset;
            }
            if (use == Use::Tinted) b.colour = 0xC0A0FF80u;
            if (use == Use::Depth) {
              b.depthStride = w;
              b.depthTest = b.depthWrite = true;
            }
            for (auto [blend, dst, z] : {std::tuple{&reference, &want, &wantDepth}, {&PixelBlend::For(level), &got, &gotDepth}}) {
              *dst = start;
              *z = depth;
              b.dst = dst->data();
              if (use == Use::Depth) b.depth = z->data();
              blend->texels(b);
            }
            ASSERT_EQ(got, want);
            ASSERT_EQ(gotDepth, wantDepth);
          }
}

TEST(PixelBlend, EdgeWidthsOfPanelsAndTextMatchTheReference) {
  // Panels clear, see-through and opaque, and coverage clear, full and
  // mixed, at every width up to two groups and one over.
  const PixelBlend& reference = PixelBlend::For(SimdLevel::None);
  Noise n{5};
  for (SimdLevel level : WideLevels())
    for (int w = 1; w <= 17; ++w)
      for (uint32_t alpha : {0u, 128u, 255u}) {
        SCOPED_TRACE(testing::Message() << "level " << int(level) << " width " << w << " alpha " << alpha);
        std::vector<uint32_t> start(size_t(w) * 3), want, got;
        for (auto& d : start) d = n.Pixel();
        // Row 0 clear coverage, row 1 full, row 2 mixed.
        std::vector<uint8_t> cover(start.size());
        for (int i = 0; i < w; ++i) cover[size_t(w + i)] = 255, cover[size_t(2 * w + i)] = n.Alpha();
        BlendBlock b;
        b.width = w;
        b.rows = 3;
        b.dstStride = w;
        b.coverage = cover.data();
        b.coverageStride = w;
        b.colour = 0x00406080u | alpha << 24;
        for (auto fn : {&PixelBlend::solid, &PixelBlend::coverage}) {
          want = got = start;
          b.dst = want.data();
          (reference.*fn)(b);
          b.dst = got.data();
          (PixelBlend::For(level).*fn)(b);
          ASSERT_EQ(got, want);
        }
      }
}
