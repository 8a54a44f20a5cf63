#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/text/Font.h"
#include "engine/text/Shaping.h"
#include "engine/text/Utf8.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
const char kCjkSystemFile[] = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

std::shared_ptr<Font> Must(const char* name) {
  auto f = Font::Load(name);
  EXPECT_TRUE(f) << name;
  return f;
}

// An assets folder of the test's own, for fonts that are broken or absent.
class OwnAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = AssetsFolder::Path();
    dir_ = fs::temp_directory_path() / ("purr_text_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "Fonts");
    fs::copy_file(saved_ / "Fonts/Standard.ttf", dir_ / "Fonts/Standard.ttf");
    AssetsFolder::Set(dir_);
  }
  void TearDown() override {
    AssetsFolder::Set(saved_);
    fs::remove_all(dir_);
  }
  void Write(const char* rel, const std::string& text) { std::ofstream(dir_ / rel) << text; }
  fs::path saved_, dir_;
};
}  // namespace

TEST(Font, AdvanceScalesWithSizeAndWidthIsTheSumOfAdvances) {
  auto f = Must("Fonts/Standard");
  float a16 = f->Advance('A', 16), a32 = f->Advance('A', 32);
  EXPECT_GT(a16, 0);
  EXPECT_NEAR(a32, 2 * a16, 1e-3);
  // No kerning: "AV" is exactly A + V; the widest line counts.
  float av = f->Advance('A', 20) + f->Advance('V', 20);
  EXPECT_FLOAT_EQ(f->TextWidth("AV", 20), av);
  EXPECT_FLOAT_EQ(f->TextWidth("A\nAV\nV", 20), av);
  EXPECT_FLOAT_EQ(f->TextWidth("", 20), 0);
  EXPECT_EQ(f->Advance('\n', 20), 0);

  LineMetrics m = f->Line(40);
  EXPECT_GT(m.ascent, 0);
  EXPECT_GT(m.descent, 0);
  EXPECT_GE(m.lineHeight, m.ascent + m.descent - 0.01f);
}

TEST(Font, BadPixelSizesGiveNothingAndALogLine) {
  auto f = Must("Fonts/Standard");
  for (int size : {0, -5, Font::kMaxPixelSize + 1}) {
    Log::Clear();
    EXPECT_EQ(f->Advance('A', size), 0) << size;
    EXPECT_EQ(f->TextWidth("Abc", size), 0) << size;
    EXPECT_EQ(f->Line(size).lineHeight, 0) << size;
    const GlyphBitmap& g = f->RasterizeGlyph('A', size);
    EXPECT_EQ(g.width * g.height, 0) << size;
    EXPECT_TRUE(Log::Contains("out of range")) << size;
  }
}

TEST(Font, EveryLanguageIsShownWithoutMissingGlyphs) {
  struct Case {
    const char* font;
    const char* text;
    bool shape;  // an Arabic text, shown in its shaped form
    bool own;    // the font's own file has every glyph, else a fallback serves some
  } cases[] = {
      {"Fonts/Standard", "Привет, котенце! Ёжик", false, true},
      {"Fonts/Standard", "Xin chào, tiếng Việt ữ ặ", false, true},
      {"Fonts/Standard", "Γεια σου", false, true},
      {"Fonts/Decorative", "Dobro jutro! Čćžšđ ÅÆØ ßöü Łódź", false, true},
      {"Fonts/Decorative", "Привет", false, true},
      {"Fonts/Thai", "สวัสดีครับ แมวน้อย", false, true},
      {"Fonts/Arabic", "مرحبا پیشی گربه", true, true},
      {"Fonts/Standard", "مرحبا بك", true, false},
      {"Fonts/Decorative", "สวัสดี", false, false},
  };
  for (const Case& c : cases) {
    auto f = Must(c.font);
    std::string text = c.shape ? Shaping::RightToLeft(c.text) : c.text;
    EXPECT_EQ(f->CountMissing(text), 0) << c.font << ": " << c.text;
    EXPECT_GT(f->TextWidth(text, 24), 0) << c.text;
    bool allOwn = true;
    for (char32_t cp : Utf8::Decode(text)) allOwn = allOwn && f->HasGlyph(cp);
    EXPECT_EQ(allOwn, c.own) << c.font << ": " << c.text;
  }
  // Thai vowel and tone marks sit on their letter: they add no width.
  auto thai = Must("Fonts/Thai");
  for (char32_t mark : {U'\u0E31', U'\u0E34', U'\u0E38', U'\u0E48', U'\u0E49'})
    EXPECT_EQ(thai->Advance(mark, 30), 0) << static_cast<unsigned>(mark);
  // A code point no font has counts as missing and draws the box.
  auto standard = Must("Fonts/Standard");
  EXPECT_EQ(standard->CountMissing("a\U0010FFFDb"), 1);
  EXPECT_TRUE(standard->RasterizeGlyph(U'\U0010FFFD', 20).missing);
}

TEST(Font, CjkComesFromTheSystemCollectionOrFallsBackLogged) {
  auto cjk = Must("Fonts/CJK");
  if (fs::exists(kCjkSystemFile)) {
    EXPECT_EQ(cjk->Name(), "Fonts/CJK");
    EXPECT_EQ(cjk->CountMissing("你好，小猫 こんにちは 안녕하세요"), 0);
    // And the standard font (Chinese, Japanese, Korean texts) reaches it.
    EXPECT_EQ(Must("Fonts/Standard")->CountMissing("你好 こんにちは 안녕"), 0);
  } else {
    EXPECT_EQ(cjk->Name(), "Fonts/Standard");
    EXPECT_TRUE(Log::Contains("none of the linked font files"));
  }
}

TEST_F(OwnAssets, MissingLinkedFontFallsBackToStandardLoggedOnce) {
  Write("Fonts/CJK.link", "# gone\n/nowhere/NoSuch.ttc 2\nrelative/none.ttf\n");
  auto f = Font::Load("Fonts/CJK");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Name(), "Fonts/Standard");
  EXPECT_EQ(Font::Load("Fonts/CJK"), f);
  int lines = 0;
  for (const LogLine& l : Log::Take())
    if (l.text.find("none of the linked font files") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
  // Without the other fallbacks the standard font still works for Latin.
  EXPECT_EQ(f->CountMissing("Hello"), 0);
  EXPECT_EQ(f->CountMissing("สวัสดี"), 6);
}

TEST_F(OwnAssets, LinkReachesAFileWithAFaceIndex) {
  Write("Fonts/Linked.link", "  Standard.ttf 0  # next to the link\n");
  auto f = Font::Load("Fonts/Linked");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Name(), "Fonts/Linked");
  EXPECT_GT(f->Advance('x', 12), 0);
}

TEST_F(OwnAssets, UnknownBrokenAndEscapingNamesAreErrors) {
  Write("Fonts/Broken.ttf", "this is not a font");
  struct Case {
    const char* name;
    const char* log;
  } cases[] = {
      {"Fonts/Nope", "no font"},
      {"Fonts/Broken", "not a font file"},
      {"../Fonts/Standard", "bad font name"},
      {"/etc/passwd", "bad font name"},
      {"", "bad font name"},
  };
  for (const Case& c : cases) {
    Log::Clear();
    EXPECT_EQ(Font::Load(c.name), nullptr) << c.name;
    EXPECT_TRUE(Log::Contains(c.log)) << c.name;
  }
}

TEST(Font, SharedInstances) {
  auto a = Must("Fonts/Decorative");
  EXPECT_EQ(Font::Load("Fonts/Decorative"), a);
  EXPECT_NE(Font::Load("Fonts/Standard"), a);
}

TEST(Font, RasterizedGlyphsAreCachedAndPlacedOnTheBaseline) {
  auto f = Must("Fonts/Standard");
  const GlyphBitmap& a = f->RasterizeGlyph('A', 32);
  ASSERT_GT(a.width, 0);
  ASSERT_GT(a.height, 0);
  ASSERT_EQ(a.coverage.size(), static_cast<size_t>(a.width * a.height));
  EXPECT_FALSE(a.missing);
  EXPECT_FLOAT_EQ(a.advance, f->Advance('A', 32));
  // A capital stands on the baseline and rises about the cap height.
  EXPECT_NEAR(a.top, a.height, 1);
  EXPECT_GT(a.top, 16);
  int full = 0;
  for (auto c : a.coverage) full += c > 200;
  EXPECT_GT(full, 20);
  // The top-left corner of an A is empty.
  EXPECT_EQ(a.coverage[0], 0);
  EXPECT_EQ(&f->RasterizeGlyph('A', 32), &a);

  const GlyphBitmap& big = f->RasterizeGlyph('A', 64);
  EXPECT_GT(big.height, a.height + 20);
  // 'g' reaches below the baseline.
  const GlyphBitmap& g = f->RasterizeGlyph('g', 32);
  EXPECT_GT(g.height, g.top);
  // A blank has an advance but no ink; a glyph from a fallback draws too.
  const GlyphBitmap& space = f->RasterizeGlyph(' ', 32);
  EXPECT_GT(space.advance, 0);
  int ink = 0;
  for (auto c : space.coverage) ink += c;
  EXPECT_EQ(ink, 0);
  const GlyphBitmap& thai = f->RasterizeGlyph(U'\u0E01', 32);
  EXPECT_FALSE(thai.missing);
  EXPECT_GT(thai.width, 0);
}

namespace {
// The highest ink row of a placed glyph, pixels above the baseline.
float InkTop(Font& f, const PlacedGlyph& g, int size) {
  return g.y + static_cast<float>(f.RasterizeGlyph(g.id, size).top);
}
}  // namespace

TEST(Font, ShapedLinesStackThaiMarksAndKeepDisplayOrder) {
  auto thai = Must("Fonts/Thai");
  const int size = 40;
  // A tone mark over an upper vowel is lifted above it; alone it sits low.
  auto low = thai->ShapeLine("ท่", size);
  auto high = thai->ShapeLine("ที่", size);
  ASSERT_EQ(low.size(), 2u);
  ASSERT_EQ(high.size(), 3u);
  EXPECT_GT(InkTop(*thai, high[2], size), InkTop(*thai, low[1], size) + 3);
  // Marks add no advance; sara am splits into its ring and its tail.
  EXPECT_EQ(high[1].advance, 0);
  EXPECT_EQ(high[2].advance, 0);
  EXPECT_GT(thai->ShapeLine("น้ำ", size).size(), 3u);

  // Mixed scripts go to the file that has them, nothing missing, in the
  // given order (Arabic is already in display order and is not reversed).
  auto standard = Must("Fonts/Standard");
  std::string mixed = "Мяу สวัสดี 你好 " + Shaping::RightToLeft("سلام");
  auto glyphs = standard->ShapeLine(mixed, 24);
  ASSERT_FALSE(glyphs.empty());
  std::set<int> faces;
  std::uint32_t cluster = 0;
  for (const PlacedGlyph& g : glyphs) {
    EXPECT_NE(g.id.glyph, 0u) << "cluster " << g.cluster;
    EXPECT_GE(g.cluster, cluster);
    cluster = g.cluster;
    faces.insert(g.id.face);
    EXPECT_FALSE(standard->RasterizeGlyph(g.id, 24).missing);
  }
  EXPECT_GE(faces.size(), fs::exists(kCjkSystemFile) ? 4u : 3u);
  auto arabic = standard->ShapeLine(Shaping::RightToLeft("سلام"), 24);
  ASSERT_EQ(arabic.size(), 3u);
  EXPECT_LT(arabic[0].cluster, arabic[2].cluster);
  EXPECT_TRUE(standard->ShapeLine("", 24).empty());
  EXPECT_TRUE(standard->ShapeLine("abc", 0).empty());
  EXPECT_EQ(standard->RasterizeGlyph(GlyphId{999, 5}, 24).width, 0);
}
