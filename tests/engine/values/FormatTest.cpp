/*
 * Fixes the text produced for placeholders, number specs and malformed input. The spec table calls
 * FormatArg::ToText directly, where a refused spec shows as an empty optional; the other tests go
 * through Format, which returns text even when a placeholder is bad.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/values/Format.h"

using namespace engine;

TEST(Format, CountdownsAndGameTexts) {
  EXPECT_EQ(Format("{0:00}:{1:00}", 7, 5), "07:05");
  EXPECT_EQ(Format("{0:0}:{1:00}:{2:00}", 1, 7, 5), "1:07:05");
  EXPECT_EQ(Format("{0:00}:{1:00}:{2:00}", 1, 0, 0), "01:00:00");
  // Zeros set a least width and never cut digits.
  EXPECT_EQ(Format("{0:00}", 123), "123");
  EXPECT_EQ(Format("Level_{0:00}_completed", 3), "Level_03_completed");
  EXPECT_EQ(Format("{1}-{0}-{1}", "a", std::string("b")), "b-a-b");
  // Doubled braces stand for one: the outer pairs become literal braces around the placeholder for
  // 5.
  EXPECT_EQ(Format("{{{0}}} {{}}", 5), "{5} {}");
  EXPECT_EQ(Format("{0} {1} {2} {3}", true, 0.5f, 2.5, 'x'), "True 0.5 2.5 x");
  EXPECT_EQ(Format("no placeholders"), "no placeholders");
  EXPECT_EQ(Format("{0}", INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(Format("{0}", static_cast<unsigned long long>(UINT64_MAX)), "18446744073709551615");
}

TEST(Format, NumberSpecs) {
  // A result that rounds to zero loses its sign (-0.001 with two decimals is 0.00), while -0.0005
  // with three becomes -0.001. Hex of -1 has eight digits, the 32-bit form. INT64_MIN is here
  // because its positive counterpart does not fit in 64 signed bits. Text arguments ignore the
  // spec.
  struct Case { std::string spec; FormatArg value; const char* text; } cases[] = {
      {"000", -5, "-005"},
      {"00", 5.5, "06"},
      {"00", 4.5f, "05"},  // fixed digits round halves away from zero
      {"0", -0.4, "0"},
      {"0.0", 2.25, "2.3"},
      {"0.00", 1.005, "1.01"},  // cut to 15 digits first
      {"0.00", 2.0, "2.00"},
      {"0.00", -0.001, "0.00"},
      {"0.#", 2.0, "2"},
      {"0.#", 2.25, "2.3"},
      {"#.##", 0.5, ".5"},
      {"#,##0", 1234567, "1,234,567"},
      {"#,##0.00", -1234.5, "-1,234.50"},
      {"00", 12345, "12345"},
      {"'x'0 \\#", 5, "x5 #"},
      {"0.00", 1e20, "100000000000000000000.00"},
      {"0.00", 0.1f, "0.10"},
      {"N0", 1234.5, "1,235"},
      {"N2", -1234567.891, "-1,234,567.89"},
      {"N", 1000, "1,000.00"},
      {"N0", 999, "999"},
      {"D2", 5, "05"},
      {"D3", -7, "-007"},
      {"D", 42, "42"},
      {"D2", INT64_MIN, "-9223372036854775808"},
      {"F1", 0.05, "0.1"},
      {"F", 3, "3.00"},
      {"F0", 2.5, "3"},
      {"F3", -0.0005, "-0.001"},
      {"X2", 255, "FF"},
      {"X4", 255, "00FF"},
      {"x", 3054, "bee"},
      {"X", -1, "FFFFFFFF"},
      {"G", 0.25, "0.25"},
      {"F2", NAN, "NaN"},
      {"00", INFINITY, "Infinity"},
      {"anything", "text", "text"},
  };
  for (const Case& c : cases) {
    auto text = c.value.ToText(c.spec);
    // Stops the test here, because the next check reads the optional.
    ASSERT_TRUE(text) << c.spec;
    EXPECT_EQ(*text, c.text) << c.spec;
  }
  EXPECT_EQ(Format("{0:N0}", 1234567), "1,234,567");
}

TEST(Format, BadPlaceholdersStayAsWrittenAndAreLogged) {
  // The sole argument is 1.5, so {2} has nothing to show, and D2 and X fail because they need a
  // whole number.
  struct Case { const char* format; const char* text; } cases[] = {
      {"{2}", "{2}"},
      {"{-1}", "{-1}"},
      {"{x}", "{x}"},
      {"{}", "{}"},
      {"{0:D2} ok", "{0:D2} ok"},
      {"{0:X}", "{0:X}"},
      {"{0:0;0}", "{0:0;0}"},
      {"{0:N999}", "{0:N999}"},
      {"{0:Q}", "{0:Q}"},
      {"{0:'open}", "{0:'open}"},
      {"{0,5}", "{0,5}"},
      {"a{0", "a{0"},
      {"a}b", "a}b"},
      {"{99999999999}", "{99999999999}"},
  };
  for (const Case& c : cases) {
    // Emptied for each row, so an earlier row's message cannot satisfy the check.
    Log::Clear();
    EXPECT_EQ(Format(c.format, 1.5), c.text) << c.format;
    EXPECT_TRUE(Log::Contains("Format")) << c.format;
  }
  // One bad placeholder does not keep a good one from being filled.
  EXPECT_EQ(Format("{0} and {1}", 1), "1 and {1}");
}
