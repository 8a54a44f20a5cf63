/*
 * Pins down how textures store, load, sample and release their pixels, and how sprites measure a
 * part of a texture. Many tests build a PNG in memory, load it at once into one texture and lazily
 * into another, and expect equal pixels. A lazy texture knows its size from the header, decodes at
 * the first pixel read, and can drop its pixels again only while they still match what its reader
 * supplies. Counters in the reader callbacks show when and how often that happens.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Log.h"
#include "engine/picture/Sprite.h"
#include "engine/picture/Texture2D.h"

#include <thread>
#include <vector>

using namespace engine;

TEST(Texture2D, RowsRunFromTheBottomUp) {
  // Pixels are indexed as y * width + x, so with a width of 3, (0, 1) is index 3 and (2, 1) is
  // index 5.
  Texture2D t(3, 2);
  t.SetPixel32(0, 0, {10, 0, 0, 255});   // bottom-left
  t.SetPixel32(0, 1, {20, 0, 0, 255});   // top-left
  t.SetPixel32(2, 1, {30, 0, 0, 255});   // top-right
  auto p = t.GetPixels32();
  ASSERT_EQ(p.size(), 6u);
  EXPECT_EQ(p[0].r, 10);
  EXPECT_EQ(p[3].r, 20);
  EXPECT_EQ(p[5].r, 30);
  EXPECT_FLOAT_EQ(t.GetPixels()[3].r, 20 / 255.0f);

  // A block lands where its corner says, rows bottom first.
  std::vector<Color32> block = {{1, 0, 0, 255}, {2, 0, 0, 255}};
  ASSERT_TRUE(t.SetPixels32(1, 0, 1, 2, block));
  EXPECT_EQ(t.GetPixel32(1, 0).r, 1);
  EXPECT_EQ(t.GetPixel32(1, 1).r, 2);
  auto back = t.GetPixels32(1, 0, 1, 2);
  EXPECT_EQ(back, block);

  // Wrong counts and blocks outside leave the texture alone.
  uint64_t before = t.version();
  // The block holds 2 pixels where the whole texture needs 6.
  EXPECT_FALSE(t.SetPixels32(block));
  // Columns 2 and 3 are asked for, but the last column is 2; the block is refused whole rather
  // than clipped.
  EXPECT_FALSE(t.SetPixels32(2, 1, 2, 1, block));
  EXPECT_TRUE(t.GetPixels32(2, 1, 2, 1).empty());
  EXPECT_EQ(t.GetPixel32(-1, 0), Color32(0, 0, 0, 0));
  EXPECT_EQ(t.version(), before);
  // Apply moves the version on even though no pixel changed since it was noted.
  t.Apply();
  EXPECT_EQ(t.version(), before + 1);
}

TEST(Texture2D, FormatsSizesAndRawData) {
  Texture2D rgb(2, 2, TextureFormat::RGB24);
  rgb.SetPixel(0, 0, Color(1, 0, 0, 0.2f));
  EXPECT_EQ(rgb.GetPixel32(0, 0), Color32(255, 0, 0, 255));  // no alpha to keep
  EXPECT_EQ(rgb.format(), TextureFormat::RGB24);

  Texture2D t(2, 1);
  std::vector<uint8_t> raw = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_TRUE(t.LoadRawTextureData(raw));
  EXPECT_EQ(t.GetPixel32(1, 0), Color32(5, 6, 7, 8));
  EXPECT_EQ(t.GetRawTextureData(), raw);
  // Leaves 7 bytes where 2 * 1 pixels of 4 bytes need 8; the refused load must not write even the
  // part that would fit.
  raw.pop_back();
  EXPECT_FALSE(t.LoadRawTextureData(raw));
  EXPECT_EQ(t.GetPixel32(1, 0), Color32(5, 6, 7, 8));

  EXPECT_FALSE(t.Reinitialize(0, 5));
  EXPECT_FALSE(t.Reinitialize(Texture2D::kMaxSize + 1, 1));
  EXPECT_EQ(t.width(), 2);
  ASSERT_TRUE(t.Reinitialize(4, 3, TextureFormat::RGB24, true));
  EXPECT_EQ(t.width(), 4);
  EXPECT_EQ(t.height(), 3);
  EXPECT_TRUE(t.mipmaps());
  // The count stays at 4 * 3 = 12 although mipmaps are on.
  EXPECT_EQ(t.GetPixels32().size(), 12u);

  // A constructor has no result to refuse with, so a negative width becomes 1 and is logged.
  Texture2D bad(-3, 7);
  EXPECT_EQ(bad.width(), 1);
  EXPECT_TRUE(Log::Contains("bad size"));

  // Reads after Destroy must still be answered, with clear colours, since others may hold the
  // object.
  t.Destroy();
  EXPECT_TRUE(t.destroyed());
  EXPECT_EQ(t.width(), 0);
  EXPECT_EQ(t.GetPixel32(0, 0), Color32(0, 0, 0, 0));
  EXPECT_EQ(t.Sample(0.5f, 0.5f), Color::clear());
}

TEST(Texture2D, SamplingFiltersAndWraps) {
  // With two texels the centres sit at u 0.25 and 0.75. Repeat keeps the fraction, so -0.25 reads
  // as 0.75 and gives 200. Bilinear Repeat at 0.0 lies midway between the far texel, wrapped to
  // -0.25, and the near one at 0.25, hence 100.
  Texture2D t(2, 1);
  t.SetPixel32(0, 0, {0, 0, 0, 255});
  t.SetPixel32(1, 0, {200, 0, 0, 255});
  struct Case {
    FilterMode f;
    WrapMode w;
    float u;
    int red;
  } cases[] = {
      {FilterMode::Point, WrapMode::Clamp, 0.25f, 0},
      {FilterMode::Point, WrapMode::Clamp, 0.75f, 200},
      {FilterMode::Point, WrapMode::Clamp, 7.0f, 200},
      {FilterMode::Point, WrapMode::Repeat, 1.25f, 0},
      {FilterMode::Point, WrapMode::Repeat, -0.25f, 200},
      {FilterMode::Bilinear, WrapMode::Clamp, 0.5f, 100},    // between the two centres
      {FilterMode::Bilinear, WrapMode::Clamp, 0.0f, 0},      // clamped to the edge texel
      {FilterMode::Bilinear, WrapMode::Repeat, 0.0f, 100},   // wraps to the far texel
      {FilterMode::Bilinear, WrapMode::Repeat, 2.75f, 200},
  };
  for (const Case& c : cases) {
    t.setFilterMode(c.f);
    t.setWrapMode(c.w);
    EXPECT_NEAR(t.Sample(c.u, 0.5f).r * 255, c.red, 1.0) << "u " << c.u;
  }
}

TEST(Texture2D, PlaceholderIsStableReadableAndBordered) {
  // The same name and size must give the same pixels each time, while another name gives another
  // fill.
  auto a = Texture2D::Placeholder("Cat/Fur", 64, 32);
  auto b = Texture2D::Placeholder("Cat/Fur", 64, 32);
  auto c = Texture2D::Placeholder("Room/Sofa", 64, 32);
  EXPECT_EQ(a->GetPixels32(), b->GetPixels32());
  EXPECT_EQ(a->name(), "Cat/Fur");
  Color32 inner = a->GetPixel32(32, 16), edge = a->GetPixel32(0, 0);
  EXPECT_NE(inner, c->GetPixel32(32, 16));
  EXPECT_EQ(inner.a, 255);
  EXPECT_GT(inner.r + inner.g + inner.b, 3 * 150);  // not too dark for dark text
  EXPECT_LT(edge.r + edge.g + edge.b, inner.r + inner.g + inner.b);
  // Opposite corners share one colour, so the border reaches the last row and column.
  EXPECT_EQ(a->GetPixel32(63, 31), edge);
}

TEST(Sprite, WholeTextureWithCentrePivot) {
  auto tex = Texture2D::Create(200, 50);
  tex->setName("Heart");
  auto s = Sprite::Create(tex);
  EXPECT_EQ(s->texture, tex);  // the same object, not a copy
  EXPECT_EQ(s->rect, Rect(0, 0, 200, 50));
  EXPECT_EQ(s->pivot, Vector2(0.5f, 0.5f));
  // With no scale given, 100 pixels make one unit: 200 by 50 pixels becomes 2.0 by 0.5.
  EXPECT_EQ(s->size(), Vector2(2.0f, 0.5f));
  EXPECT_EQ(s->name, "Heart");
  auto part = Sprite::Create(tex, {100, 0, 50, 25}, {0, 0}, 50);
  // The rect is divided by the texture size: 100 / 200, 0 / 50, 50 / 200 and 25 / 50.
  EXPECT_EQ(part->uvRect(), Rect(0.5f, 0, 0.25f, 0.5f));
}

namespace {
// A small picture with every alpha kind in it, encoded as a PNG.
std::vector<uint8_t> MixedPng(int w, int h) {
  // Columns 0 to 2 are clear, 3 to 5 half clear and the rest solid, which the row run checks rely
  // on. Colours wrap in larger pictures: x = 40 gives 280, stored as 24.
  Texture2D src(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      src.SetPixel32(x, y, {uint8_t(x * 7), uint8_t(y * 11), 90, uint8_t(x < 3 ? 0 : x < 6 ? 128 : 255)});
  return src.EncodeToPNG();
}
}  // namespace

TEST(Texture2D, PicturesLoadedWhenReadMatchEagerOnes) {
  auto png = MixedPng(9, 5);
  Texture2D eager(1, 1), later(1, 1);
  ASSERT_TRUE(eager.LoadImage(png));
  ASSERT_TRUE(later.LoadImageWhenRead(png));
  // Size and format come from the header, before any pixel is read.
  EXPECT_EQ(later.width(), 9);
  EXPECT_EQ(later.height(), 5);
  EXPECT_EQ(later.format(), TextureFormat::RGBA32);
  // This is the first pixel read of the lazy texture, so the decode happens here.
  EXPECT_EQ(later.GetPixels32(), eager.GetPixels32());
  ASSERT_EQ(later.rowRuns().size(), 5u);
  EXPECT_EQ(later.rowRuns()[2].begin, eager.rowRuns()[2].begin);
  // Column 6 is the first with alpha 255.
  EXPECT_EQ(later.rowRuns()[2].solidBegin, 6);

  // A write before the first read keeps the rest of the picture; a copy
  // made while waiting decodes on its own.
  Texture2D written(1, 1), copied(1, 1);
  ASSERT_TRUE(written.LoadImageWhenRead(png));
  ASSERT_TRUE(copied.LoadImageWhenRead(png));
  Texture2D copy = copied;
  // The write has to decode first; otherwise a later decode would overwrite it, or the neighbour
  // checked below would be lost.
  written.SetPixel32(4, 4, {1, 2, 3, 4});
  EXPECT_EQ(written.GetPixel32(4, 4), Color32(1, 2, 3, 4));
  EXPECT_EQ(written.GetPixel32(5, 4), eager.GetPixel32(5, 4));
  EXPECT_EQ(copy.GetPixels32(), eager.GetPixels32());

  // Replacing a waiting picture never decodes it over the new content.
  Texture2D replaced(1, 1);
  ASSERT_TRUE(replaced.LoadImageWhenRead(png));
  ASSERT_TRUE(replaced.Reinitialize(2, 2));
  EXPECT_EQ(replaced.GetPixel32(1, 1), Color32(0, 0, 0, 0));
}

TEST(Texture2D, PicturesLoadedWhenReadRefuseBadHeadersAndReadDamagedDataAsClear) {
  auto png = MixedPng(9, 5);
  Texture2D t(2, 3);
  std::vector<uint8_t> junk{1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_FALSE(t.LoadImageWhenRead(junk));
  // A PNG's signature and header chunk take 33 bytes, so 20 bytes end before the height is known.
  EXPECT_FALSE(t.LoadImageWhenRead(std::vector<uint8_t>(png.begin(), png.begin() + 20)));
  EXPECT_EQ(t.width(), 2);
  EXPECT_EQ(t.height(), 3);

  // The header is whole, the image data cut short: found at the first read.
  std::vector<uint8_t> cut(png.begin(), png.end() - 30);
  ASSERT_TRUE(t.LoadImageWhenRead(cut));
  EXPECT_EQ(t.width(), 9);
  EXPECT_EQ(t.GetPixel32(8, 4), Color32(0, 0, 0, 0));
  EXPECT_EQ(t.GetPixels32().size(), 45u);
  EXPECT_TRUE(Log::Contains("damaged"));
}

TEST(Texture2D, PicturesReadAgainWhenFirstDrawnHoldNothingUntilThen) {
  auto png = MixedPng(9, 5);
  Texture2D eager(1, 1);
  ASSERT_TRUE(eager.LoadImage(png));
  // 64 bytes cover the whole header but serve only for size and format; the pixels come from the
  // reader.
  std::vector<uint8_t> head(png.begin(), png.begin() + 64);
  struct Case {
    std::vector<uint8_t> file;  // what the reader answers later
    bool same;
  } cases[] = {
      {png, true},
      {MixedPng(4, 4), false},                              // changed since its header was read
      {{}, false},                                          // gone
      {std::vector<uint8_t>(png.begin(), png.end() - 30), false},  // cut short
  };
  for (const Case& c : cases) {
    int reads = 0;
    Texture2D t(1, 1);
    // The reader keeps references to reads and c, so both must outlive the texture and its copy.
    ASSERT_TRUE(t.LoadImageWhenRead(head, [&] { return ++reads, c.file; }));
    EXPECT_EQ(t.width(), 9);
    EXPECT_EQ(t.format(), TextureFormat::RGBA32);
    EXPECT_EQ(reads, 0);
    // Copied while still waiting, so it has its own first read to make.
    Texture2D copy = t;
    // A file that no longer matches its header gives clear pixels at the promised size, 9 * 5 =
    // 45, not at the size now found.
    if (c.same) EXPECT_EQ(t.GetPixels32(), eager.GetPixels32());
    else EXPECT_EQ(t.GetPixels32(), std::vector<Color32>(45, Color32(0, 0, 0, 0)));
    t.GetPixel32(0, 0);
    // Still one read after two requests, even when the first failed: a failure is not tried again.
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(copy.GetPixels32(), t.GetPixels32());  // a copy reads on its own
    EXPECT_EQ(reads, 2);
  }
  Texture2D t(2, 3);
  EXPECT_FALSE(t.LoadImageWhenRead(std::vector<uint8_t>(png.begin(), png.begin() + 20), [&] { return png; }));
  // Without a reader there would be nothing to fetch the pixels from later, so the load is refused
  // up front.
  EXPECT_FALSE(t.LoadImageWhenRead(head, nullptr));
  EXPECT_EQ(t.width(), 2);
}

TEST(Texture2D, OnlyPicturesUnchangedSinceReadFromTheirFileLetGoOfTheirPixels) {
  auto png = MixedPng(9, 5);
  Texture2D eager(1, 1);
  ASSERT_TRUE(eager.LoadImage(png));
  std::vector<uint8_t> head(png.begin(), png.begin() + 64);
  int reads = 0;
  auto fromFile = [&](Texture2D& t) { ASSERT_TRUE(t.LoadImageWhenRead(head, [&] { return ++reads, png; })); };

  // Let go, the pixels come back from the file, as often as asked.
  Texture2D t(1, 1);
  fromFile(t);
  EXPECT_FALSE(t.ReleasePixels());  // nothing decoded yet
  EXPECT_EQ(t.GetPixels32(), eager.GetPixels32());
  // Noted after the first decode, so the rounds below compare only releasing and reading back.
  const uint64_t version = t.version();
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(t.ReleasePixels());
    EXPECT_TRUE(t.decodeWaiting());
    EXPECT_FALSE(t.ReleasePixels());
    EXPECT_EQ(t.GetPixels32(), eager.GetPixels32());
    EXPECT_EQ(t.rowRuns()[2].solidBegin, 6);
  }
  // One read for the first decode and one for each of the two rounds.
  EXPECT_EQ(reads, 3);
  EXPECT_EQ(t.version(), version);  // the same pixels: nothing to draw again
  // Copying a decoded picture takes along its link to the file, so the copy can release and reread
  // by itself.
  Texture2D copy = t;
  EXPECT_TRUE(copy.ReleasePixels());
  EXPECT_EQ(copy.GetPixels32(), eager.GetPixels32());

  // Anything changed since, or with no file behind it, keeps its pixels.
  struct Case {
    // Each change breaks the match between pixels and file. Apply counts too, though it writes
    // nothing, because releasing goes by whether the texture was touched and does not compare
    // pixels.
    const char* what;
    std::function<void(Texture2D&)> change;
    Color32 corner;  // pixel (0, 0) afterwards
  } cases[] = {
      {"a pixel set", [](Texture2D& x) { x.SetPixel32(0, 0, {1, 2, 3, 4}); }, {1, 2, 3, 4}},
      {"written in place", [](Texture2D& x) { x.mutableData()[0] = {5, 6, 7, 8}; }, {5, 6, 7, 8}},
      {"applied", [](Texture2D& x) { x.Apply(); }, eager.GetPixel32(0, 0)},
      {"loaded over", [&](Texture2D& x) { ASSERT_TRUE(x.LoadImage(MixedPng(2, 2))); }, eager.GetPixel32(0, 0)},
      {"made anew", [](Texture2D& x) { ASSERT_TRUE(x.Reinitialize(9, 5)); }, {0, 0, 0, 0}},
      {"from bytes", [&](Texture2D& x) { ASSERT_TRUE(x.LoadImageWhenRead(png)); }, eager.GetPixel32(0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Texture2D x(1, 1);
    fromFile(x);
    // Decoded first, so that the refusal below comes from the change and not from a picture still
    // waiting.
    x.GetPixel32(0, 0);
    c.change(x);
    // The "from bytes" case is waiting again at this point; this read decodes it, leaving the
    // missing file as the reason for refusal.
    x.GetPixel32(0, 0);
    EXPECT_FALSE(x.ReleasePixels());
    EXPECT_EQ(x.GetPixel32(0, 0), c.corner);
  }
  // A damaged file read once stays clear rather than warning at every read.
  Texture2D damaged(1, 1);
  ASSERT_TRUE(damaged.LoadImageWhenRead(head, [&] { return std::vector<uint8_t>(png.begin(), png.end() - 30); }));
  damaged.GetPixel32(0, 0);
  EXPECT_FALSE(damaged.ReleasePixels());
  Texture2D destroyed(1, 1);
  fromFile(destroyed);
  destroyed.GetPixel32(0, 0);
  destroyed.Destroy();
  EXPECT_FALSE(destroyed.ReleasePixels());
  // Pixels that never came from a file could not be brought back.
  EXPECT_FALSE(Texture2D(4, 4).ReleasePixels());
}

TEST(Texture2D, DrawingThreadsMayAllBeTheFirstToRead) {
  auto png = MixedPng(64, 64);
  Texture2D eager(1, 1);
  ASSERT_TRUE(eager.LoadImage(png));
  for (int round = 0; round < 20; ++round) {
    // A fresh texture each round, since only the first read can race to decode.
    Texture2D t(1, 1);
    ASSERT_TRUE(t.LoadImageWhenRead(png));
    std::vector<std::thread> threads;
    std::vector<uint32_t> sums(6, 0);
    // Each thread takes its own copy of i and adds to its own element, so the texture's decode is
    // the only work they share.
    for (size_t i = 0; i < sums.size(); ++i)
      threads.emplace_back([&, i] {
        const Color32* p = t.data();
        for (int k = 0; k < 64 * 64; ++k) sums[i] += p[k].r + p[k].a;
      });
    for (auto& th : threads) th.join();
    // At most 4096 * 510 = 2,088,960, well within 32 bits. A thread that saw a half-decoded
    // picture would come out with a different sum.
    uint32_t want = 0;
    for (Color32 c : eager.pixels()) want += c.r + c.a;
    for (uint32_t s : sums) EXPECT_EQ(s, want);
  }
}
