/*
 * Checks text helpers that keep strings as UTF-8 but count lengths and positions in UTF-16 units.
 * Surrogate pairs and damaged bytes are therefore the main hazards: a cut must not leave half a
 * pair, and malformed input must convert the same way along each route. The later tests cover case
 * mapping, comparison, trimming, splitting and replacing.
 */
#include <gtest/gtest.h>

#include "engine/values/Text.h"

using namespace engine;

namespace {
const std::string kEmoji = "\xF0\x9F\x98\x80";                 // U+1F600
// Three four-byte characters and two joiners: 3 * 2 + 2 = 8 UTF-16 units, although it may be drawn
// as one picture.
const std::string kFamily = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
}  // namespace

TEST(Text, Utf16LengthsAndSubstrings) {
  struct Case { std::string text; int length; } cases[] = {
      {"", 0}, {"abc", 3}, {"Привет", 6}, {kEmoji, 2}, {"a" + kEmoji + "b", 4}, {kFamily, 8},
      {"\xC3\xA9", 1}, {"日本", 2}, {"Ćao ελλάδα", 10},
  };
  for (const Case& c : cases) EXPECT_EQ(Text::Utf16Length(c.text), c.length) << c.text;

  std::string s = "a" + kEmoji + "b";
  // The units are a = 0, the pair = 1 and 2, b = 3. A range that covers half of the pair leaves
  // the pair out, so (1, 1) is empty and (2, 2) gives b. A negative start becomes 0 with the
  // length unchanged, and a length past the end is cut.
  struct Sub { int start, length; std::string text; } subs[] = {
      {0, 1, "a"}, {1, 2, kEmoji}, {1, 1, ""}, {2, 2, "b"}, {0, 100, s}, {-5, 2, "a"}, {10, 2, ""},
      {0, -1, ""}, {3, 1, "b"}, {0, 2, "a"},
  };
  for (const Sub& c : subs) EXPECT_EQ(Text::Substring(s, c.start, c.length), c.text) << c.start << "," << c.length;
  EXPECT_EQ(Text::Substring("Привет", 2), "ивет");
  EXPECT_EQ(Text::Substring("Привет", 1, 3), "рив");

  // Positions are UTF-16 units, not bytes: the second emoji is at 4, after a, the first pair and
  // b.
  EXPECT_EQ(Text::IndexOf(s + kEmoji, kEmoji), 1);
  EXPECT_EQ(Text::IndexOf(s + kEmoji, kEmoji, 2), 4);  // a start inside the pair moves past it
  EXPECT_EQ(Text::IndexOf("Привет мир", "мир"), 7);
  // An empty search text is found right at the start position.
  EXPECT_EQ(Text::IndexOf("abc", "", 1), 1);
  EXPECT_EQ(Text::IndexOf("abc", "x"), -1);
  EXPECT_EQ(Text::IndexOf("abc", "a", 10), -1);
  EXPECT_EQ(Text::IndexOf("abca", "a", 1), 3);
}

TEST(Text, InvalidUtf8ReadsAsReplacementCharacters) {
  // Each byte that fits no valid sequence becomes its own U+FFFD, so the two bytes of an
  // unfinished three-byte character give two.
  struct Case { std::string bytes; std::u16string utf16; } cases[] = {
      {"\xFF", u"\uFFFD"},
      {"a\xC3", u"a\uFFFD"},                   // cut short
      {"\xC0\xAF", u"\uFFFD\uFFFD"},           // overlong '/'
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xE2\x82x", u"\uFFFD\uFFFDx"},
      {"\x80z", u"\uFFFDz"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text::ToUtf16(c.bytes), c.utf16);
    EXPECT_EQ(Text::Utf16Length(c.bytes), static_cast<int>(c.utf16.size()));
    std::string clean = Text::Sanitized(c.bytes);
    EXPECT_EQ(Text::ToUtf16(clean), c.utf16);
    // Cleaning directly and going through UTF-16 must give the same bytes, or lengths would
    // disagree with the cleaned text.
    EXPECT_EQ(Text::FromUtf16(Text::ToUtf16(c.bytes)), clean);
    EXPECT_EQ(Text::Substring(c.bytes, 0, 2), Text::FromUtf16(c.utf16.substr(0, 2)));  // always valid output
  }
}

TEST(Text, ConversionsRoundTrip) {
  std::string s = "Ћао " + kEmoji + " ελληνικά ñ";
  EXPECT_EQ(Text::FromUtf16(Text::ToUtf16(s)), s);
  EXPECT_EQ(Text::FromUtf32(Text::ToUtf32(s)), s);
  EXPECT_EQ(Text::ToUtf16(kEmoji), u"\U0001F600");
  EXPECT_EQ(Text::ToUtf32(kEmoji), U"\U0001F600");
  // Half a surrogate pair has no UTF-8 form and turns into U+FFFD.
  EXPECT_EQ(Text::FromUtf16(u"\xD800x"), "\xEF\xBF\xBDx");
  EXPECT_EQ(Text::FromUtf16(u"x\xDC00"), "x\xEF\xBF\xBD");
  // One past the last code point, U+10FFFF; it is built from a number because a literal cannot
  // hold it.
  EXPECT_EQ(Text::FromUtf32(std::u32string(1, char32_t(0x110000))), "\xEF\xBF\xBD");
}

TEST(Text, InvariantCase) {
  // Mapping goes one character to one, so ß stays instead of becoming SS, and final ς shares the
  // capital Σ.
  EXPECT_EQ(Text::ToUpper("straße čćđšž привет ёђ ελλάδα ς ÿ ơư ệ ґ"), "STRAßE ČĆĐŠŽ ПРИВЕТ ЁЂ ΕΛΛΆΔΑ Σ Ÿ ƠƯ Ệ Ґ");
  EXPECT_EQ(Text::ToLower("ÀÉÎ ЉЊЏ Ђ ΆΈΉΌΎΏ Ґ ỆƠ ŁŃŽ ÄÖÜ ŞȘȚ"), "àéî љњџ ђ άέήόύώ ґ ệơ łńž äöü şșț");
  EXPECT_EQ(Text::ToUpper("×÷ 123 " + kEmoji), "×÷ 123 " + kEmoji);
  EXPECT_TRUE(Text::EqualsIgnoreCase("Dijalog", "DIJALOG"));
  EXPECT_TRUE(Text::EqualsIgnoreCase("Čaša", "čAŠA"));
  EXPECT_TRUE(Text::EqualsIgnoreCase("", ""));
  EXPECT_FALSE(Text::EqualsIgnoreCase("abc", "abd"));
  EXPECT_FALSE(Text::EqualsIgnoreCase("a", "ab"));
  // Case matters here: by plain code order the capital B would come before the small a.
  EXPECT_LT(Text::CompareIgnoreCase("apple", "BANANA"), 0);
  EXPECT_EQ(Text::CompareIgnoreCase("Ωmega", "ωMEGA"), 0);
  // UTF-16 order: U+FF61 sorts after the surrogates of U+1F600 (byte order says the opposite).
  EXPECT_GT(Text::CompareOrdinal("\xEF\xBD\xA1", kEmoji), 0);
  EXPECT_LT(Text::CompareOrdinal("B", "a"), 0);
  EXPECT_EQ(Text::CompareOrdinal("same", "same"), 0);
}

TEST(Text, TrimSplitReplaceAndTests) {
  // No-break and ideographic spaces count as white space too.
  EXPECT_EQ(Text::Trim("\t\xC2\xA0 hi there \xE3\x80\x80\n"), "hi there");
  EXPECT_EQ(Text::TrimStart("  x  "), "x  ");
  EXPECT_EQ(Text::TrimEnd("  x  "), "  x");
  EXPECT_EQ(Text::Trim(" \r\n "), "");
  EXPECT_EQ(Text::Trim("\xFF "), "\xFF");  // a bad byte is not white space and stays as it was

  using V = std::vector<std::string>;
  EXPECT_EQ(Text::Split("a,b,,c", ","), (V{"a", "b", "", "c"}));
  // The flag drops empty parts, including the one after the last comma. Empty text then gives no
  // parts, where without the flag it gives one empty part.
  EXPECT_EQ(Text::Split("a,b,,c,", ",", true), (V{"a", "b", "c"}));
  EXPECT_EQ(Text::Split("", ","), (V{""}));
  EXPECT_EQ(Text::Split("", ",", true), V{});
  EXPECT_EQ(Text::Split("abc", ""), (V{"abc"}));
  EXPECT_EQ(Text::Split("key###2", "###"), (V{"key", "2"}));

  // Matches are taken from the left without overlap: the first two letters become b and the last a
  // remains.
  EXPECT_EQ(Text::Replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(Text::Replace("x", "", "y"), "x");
  EXPECT_EQ(Text::Replace("line\nbreak\n", "\n", " "), "line break ");
  // Inserted text is not searched again; otherwise the 1 in 12 would be replaced endlessly.
  EXPECT_EQ(Text::Replace("Broj 1 od 1", "1", "12"), "Broj 12 od 12");

  EXPECT_TRUE(Text::StartsWith("playerInfo3.dat", "playerInfo"));
  EXPECT_TRUE(Text::StartsWith("abc", ""));
  EXPECT_FALSE(Text::StartsWith("ab", "abc"));
  EXPECT_TRUE(Text::EndsWith("playerInfo3.dat", ".dat"));
  EXPECT_FALSE(Text::EndsWith("dat", ".dat"));
  EXPECT_TRUE(Text::Contains("GameNamesExt", "GameNames"));
  EXPECT_FALSE(Text::Contains("gamenames", "GameNames"));
}
