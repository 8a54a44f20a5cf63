#include <gtest/gtest.h>

#include <cstdio>

#include "engine/text/BidiParagraph.h"
#include "engine/text/Shaping.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {
std::string Hex(const std::u32string& s) {
  std::string out;
  char buf[16];
  for (char32_t c : s) {
    std::snprintf(buf, sizeof buf, "%s%04X", out.empty() ? "" : " ", static_cast<unsigned>(c));
    out += buf;
  }
  return out;
}
}  // namespace

// Expected forms, left to right as drawn. Arabic letters join to the next
// letter of the word; alef, dal, reh, waw and teh marbuta never join forward,
// and lam before alef becomes one ligature.
TEST(Shaping, ArabicToDisplayOrderWithContextualForms) {
  struct Case {
    const char* logical;
    std::u32string display;
  } cases[] = {
      // seen initial, lam-alef final ligature, meem isolated: reversed.
      {"سلام", U"\uFEE1\uFEFC\uFEB3"},
      // Digits keep their own order inside the right-to-left line.
      {"لديك 25 قطعة", U"\uFE94\uFECC\uFEC4\uFED7 25 \uFEDA\uFEF3\uFEAA\uFEDF"},
      // A placeholder at the start of the line ends up at its right end, unmirrored.
      {"[1] سلام", U"\uFEE1\uFEFC\uFEB3 [1]"},
      // A Latin word with a number stays one left-to-right run.
      {"مرحبا Purr 3", U"Purr 3 \uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
      // Persian letters: peh initial, farsi yeh medial, sheen medial, farsi yeh final.
      {"پیشی", U"\uFBFD\uFEB8\uFBFF\uFB58"},
      // Each line is laid out on its own, the lines keep their order.
      {"سلام\nلا", U"\uFEE1\uFEFC\uFEB3\n\uFEFB"},
      {"سلام\r\n", U"\uFEE1\uFEFC\uFEB3\r\n"},
      // A line that starts with a Latin word still reads right to left.
      {"Purr سلام!", U"!\uFEE1\uFEFC\uFEB3 Purr"},
      // A line without Arabic letters is left alone, even in an Arabic text.
      {"سلام\nHello, cat 42!", U"\uFEE1\uFEFC\uFEB3\nHello, cat 42!"},
      {"", U""},
      {"\n\n", U"\n\n"},
  };
  for (const Case& c : cases) {
    std::u32string got = Utf8::Decode(Shaping::RightToLeft(std::string(c.logical)));
    EXPECT_EQ(Hex(got), Hex(c.display)) << c.logical;
  }
}

// What a paragraph's line shows, left to right.
std::u32string Shown(BidiParagraph& p, int begin, int end) {
  std::u32string out;
  for (int i : p.DisplayOrder(begin, end))
    if (p.shaped()[i] != BidiParagraph::kFiller) out.push_back(p.shaped()[i]);
  return out;
}

TEST(Shaping, AParagraphBrokenIntoLinesShowsEachLineAsItReads) {
  // Whole, a line shows as the line shaper shows it.
  for (const char* line : {"سلام", "لديك 25 قطعة", "[1] سلام", "مرحبا Purr 3", "پیشی", "Purr سلام!", "(قطة)"}) {
    std::u32string text = Utf8::Decode(line);
    BidiParagraph p(text);
    EXPECT_EQ(Hex(Shown(p, 0, int(text.size()))), Hex(Utf8::Decode(Shaping::RightToLeft(line)))) << line;
  }
  // A paragraph reads right to left even without Arabic letters in it.
  BidiParagraph latin(U"Hello, cat 42!");
  EXPECT_EQ(Shown(latin, 0, 14), U"!Hello, cat 42");

  // Broken after shaping, each line shows what it would alone, and the
  // first line holds the first words.
  std::u32string text = Utf8::Decode("لا تنس أن تطعم القطة 3 مرات");
  BidiParagraph p(text);
  size_t cut = text.find(U"القطة");
  EXPECT_EQ(Hex(Shown(p, 0, int(cut) - 1)), Hex(Utf8::Decode(Shaping::RightToLeft("لا تنس أن تطعم"))));
  EXPECT_EQ(Hex(Shown(p, int(cut), int(text.size()))), Hex(Utf8::Decode(Shaping::RightToLeft("القطة 3 مرات"))));
  // The lam-alef at the start is one ligature; the other letter shows nothing.
  EXPECT_EQ(p.shaped().substr(0, 2), (std::u32string{BidiParagraph::kFiller, 0xFEFB}));
  EXPECT_TRUE(BidiParagraph(U"").DisplayOrder(0, 3).empty());
}

TEST(Shaping, InvalidUtf8IsShapedSafely) {
  // Stray bytes become replacement characters; the Arabic around them is still shaped.
  std::u32string got = Utf8::Decode(Shaping::RightToLeft(std::string("\xFF") + "سلام" + "\xD8"));
  EXPECT_EQ(Hex(got), Hex(U"\uFFFD\uFEE1\uFEFC\uFEB3\uFFFD"));
  std::string nul("a\0b", 3);
  EXPECT_EQ(Shaping::RightToLeft(nul), nul);
}

TEST(Utf8, BadSequencesBecomeReplacementCharacters) {
  struct Case {
    std::string in;
    std::u32string out;
  } cases[] = {
      {"aé€😺", U"aé€😺"},
      {"\xC0\xAF", U"\uFFFD\uFFFD"},          // overlong '/'
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\xE2\x82", U"\uFFFD\uFFFD"},          // cut short
      {"\x80x", U"\uFFFDx"},
  };
  for (const Case& c : cases) EXPECT_EQ(Hex(Utf8::Decode(c.in)), Hex(c.out)) << c.in;
  EXPECT_EQ(Utf8::Encode(U"aé€😺"), "aé€😺");
  EXPECT_EQ(Utf8::Encode(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
}
