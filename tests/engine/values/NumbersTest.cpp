/*
 * Covers the number helpers and TimeSpan at their edges: rounding ties, results that do not fit,
 * strict parsing and float text that reads back to the same value. Two failure styles run through
 * it: arithmetic and casts give a limited or zero result, while parsing gives an empty optional.
 * The text tests feed formatted values back into the parsers, so a change to either side can break
 * them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/values/Numbers.h"
#include "engine/values/TimeSpan.h"

using namespace engine;
using namespace engine::Numbers;

// A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The row just below one half
// catches rounding done by adding 0.5 and flooring, since that sum becomes exactly 1.0 in a
// double.
TEST(Numbers, RoundsHalvesToEven) {
  struct Case { double in, out; } cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
      {2.4999, 2}, {2.6, 3}, {-2.6, -3}, {0.49999999999999994, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Round(c.in), c.out) << c.in;
    EXPECT_EQ(RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
  }
  // This is 2^52 + 1, where doubles are one apart; adding 0.5 would already move it to a
  // neighbour.
  EXPECT_EQ(Round(4503599627370497.0), 4503599627370497.0);  // already whole
  EXPECT_TRUE(std::isnan(Round(NAN)));
  EXPECT_EQ(Round(INFINITY), INFINITY);
}

TEST(Numbers, WholeNumberCastsClampAndNeverOverflow) {
  EXPECT_EQ(CeilToInt(1.2), 2);
  EXPECT_EQ(CeilToInt(-1.2), -1);
  EXPECT_EQ(CeilToInt(3.0), 3);
  EXPECT_EQ(FloorToInt(-1.2), -2);
  EXPECT_EQ(FloorToInt(1.8), 1);
  // Casting a double that does not fit in an int is undefined in C++, so the limit has to be
  // applied before the cast. NaN has no nearest end and becomes 0.
  EXPECT_EQ(RoundToInt(1e20), INT_MAX);
  EXPECT_EQ(CeilToInt(-1e20), INT_MIN);
  EXPECT_EQ(FloorToInt(INFINITY), INT_MAX);
  EXPECT_EQ(RoundToInt(NAN), 0);

  // The quotient drops its fraction and the remainder takes the sign of the dividend: -7 = -3 * 2
  // - 1.
  EXPECT_EQ(DivTrunc(-7, 2), -3);
  EXPECT_EQ(ModTrunc(-7, 2), -1);
  EXPECT_EQ(DivTrunc(7, -2), -3);
  EXPECT_EQ(ModTrunc(7, -2), 1);
  // A zero divisor gives 0 for both, where the plain operators would be undefined.
  EXPECT_EQ(DivTrunc(7, 0), 0);
  EXPECT_EQ(ModTrunc(7, 0), 0);
  // The true quotient, 2147483648, is one more than an int holds, so it stops at INT_MAX; the
  // remainder is still 0.
  EXPECT_EQ(DivTrunc(INT_MIN, -1), INT_MAX);
  EXPECT_EQ(ModTrunc(INT_MIN, -1), 0);

  EXPECT_EQ(Clamp(5, 0, 3), 3);
  EXPECT_EQ(Clamp(-5, 0, 3), 0);
  EXPECT_EQ(Clamp(2, 0, 3), 2);
  // With crossed bounds the lower one wins: 1 is below 3, so the result is 3.
  EXPECT_EQ(Clamp(1, 3, 0), 3);
  EXPECT_EQ(Clamp01(1.5f), 1.0f);
}

TEST(Numbers, ParsesWholeInvariantTextOnly) {
  // White space is accepted around the number but not inside it or after the sign. A value one
  // past the int range is refused, not clamped as the casts above do.
  struct Int { const char* text; std::optional<int> value; } ints[] = {
      {"42", 42}, {" 42 ", 42}, {"\t-17\n", -17}, {"+7", 7}, {"-0", 0}, {"007", 7},
      {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"2147483648", std::nullopt},
      {"", std::nullopt}, {"  ", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt},
      {"+-1", std::nullopt}, {"- 1", std::nullopt}, {"1 2", std::nullopt}, {"0x10", std::nullopt},
      {"1.0", std::nullopt}, {"1,000", std::nullopt}, {"\xD9\xA1", std::nullopt},
  };
  for (const Int& c : ints) EXPECT_EQ(TryParseInt(c.text), c.value) << "'" << c.text << "'";
  EXPECT_EQ(TryParseInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(TryParseInt64("9223372036854775808"), std::nullopt);

  // Several refused rows, such as inf, nan(1) and 0x1p3, are forms the C library's strtod accepts.
  // A number too large for a double is refused as well, although the word Infinity is allowed.
  struct Real { const char* text; std::optional<double> value; } reals[] = {
      {"1.5", 1.5}, {" -0.25 ", -0.25}, {".5", 0.5}, {"5.", 5}, {"+2", 2}, {"1e3", 1000}, {"1E-05", 1e-5},
      {"Infinity", INFINITY}, {"-infinity", -INFINITY},
      {"1,5", std::nullopt}, {"1e", std::nullopt}, {"inf", std::nullopt}, {"nan(1)", std::nullopt},
      {"--1", std::nullopt}, {"1.2.3", std::nullopt}, {"1e999", std::nullopt}, {"", std::nullopt},
      {".", std::nullopt}, {"0x1p3", std::nullopt},
  };
  for (const Real& c : reals) {
    EXPECT_EQ(TryParseDouble(c.text), c.value) << "'" << c.text << "'";
    auto f = TryParseFloat(c.text);
    EXPECT_EQ(f.has_value(), c.value.has_value()) << "'" << c.text << "'";
    if (f && c.value) {
      EXPECT_EQ(*f, static_cast<float>(*c.value)) << c.text;
    }
  }
  // Kept out of the table because NaN never equals itself.
  EXPECT_TRUE(std::isnan(*TryParseDouble("NaN")));
  EXPECT_EQ(TryParseFloat("0.1"), 0.1f);
  EXPECT_EQ(TryParseFloat("1e39"), std::nullopt);  // beyond float, fine as double
  EXPECT_EQ(TryParseDouble("1e39"), 1e39);
}

TEST(Numbers, DefaultFloatTextIsShortestAndReadsBack) {
  // Small floats switch to an exponent between 0.0001 and 0.00001, and negative zero keeps its
  // sign.
  struct F { float in; const char* text; } floats[] = {
      {0.5f, "0.5"}, {100.0f, "100"}, {0.1f, "0.1"}, {1.0f / 3.0f, "0.33333334"}, {-2.75f, "-2.75"},
      {1e-5f, "1E-05"}, {1.5e-7f, "1.5E-07"}, {0.0001f, "0.0001"}, {0.00012f, "0.00012"}, {16777216.0f, "16777216"},
      {0.0f, "0"}, {-0.0f, "-0"}, {INFINITY, "Infinity"}, {-INFINITY, "-Infinity"}, {NAN, "NaN"},
  };
  for (const F& c : floats) EXPECT_EQ(FloatToText(c.in), c.text);
  // Large doubles switch at 1E+15, while a fifteen-digit whole number is still written out.
  struct D { double in; const char* text; } doubles[] = {
      {0.1 + 0.2, "0.30000000000000004"}, {1e15, "1E+15"}, {123456789012345.0, "123456789012345"},
      {1.5e300, "1.5E+300"}, {-1e-7, "-1E-07"},
  };
  for (const D& c : doubles) EXPECT_EQ(DoubleToText(c.in), c.text);
  // Includes the double nearest to zero and the largest finite one, where a lost digit would
  // change the value or overflow.
  for (double v : {0.1, 1.0 / 3, 2.0 / 3e10, 6.02214076e23, -4.9e-324, 1.7976931348623157e308})
    EXPECT_EQ(TryParseDouble(DoubleToText(v)), v) << DoubleToText(v);
  for (float v : {0.1f, 1.0f / 3, 3.4028235e38f, 1.4e-45f, 1234.5678f})
    EXPECT_EQ(TryParseFloat(FloatToText(v)), v) << FloatToText(v);
}

TEST(TimeSpan, ComponentsOfNegativeSpansTruncateTowardZero) {
  // Minus 90 seconds is -1 minute and -30 seconds, so the parts share one sign and add up to the
  // whole.
  TimeSpan s = TimeSpan::FromSeconds(-90);
  EXPECT_EQ(s.Minutes(), -1);
  EXPECT_EQ(s.Seconds(), -30);
  EXPECT_EQ(s.TotalSeconds(), -90.0);
  EXPECT_EQ(s.TotalMinutes(), -1.5);

  TimeSpan p = TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
               TimeSpan::FromSeconds(4) + TimeSpan::FromMilliseconds(5);
  TimeSpan n = -p;
  EXPECT_EQ(p.Days(), 1);
  EXPECT_EQ(p.Hours(), 2);
  EXPECT_EQ(p.Minutes(), 3);
  EXPECT_EQ(p.Seconds(), 4);
  EXPECT_EQ(p.Milliseconds(), 5);
  EXPECT_EQ(n.Days(), -1);
  EXPECT_EQ(n.Hours(), -2);
  EXPECT_EQ(n.Minutes(), -3);
  EXPECT_EQ(n.Seconds(), -4);
  EXPECT_EQ(n.Milliseconds(), -5);
  // Four seconds and five milliseconds enter as 4.005 / 3600 of an hour; the comparison allows for
  // rounding in the sum.
  EXPECT_DOUBLE_EQ(n.TotalHours(), -(26 + 3 / 60.0 + 4.005 / 3600));
  // Hours are what is left after whole days: 49 = 2 * 24 + 1.
  EXPECT_EQ(TimeSpan::FromHours(49).Hours(), 1);
  EXPECT_EQ(TimeSpan::FromHours(49).Days(), 2);
  EXPECT_EQ(TimeSpan::FromHours(-0.5).Days(), 0);
  EXPECT_EQ(TimeSpan::FromHours(-0.5).Minutes(), -30);
}

TEST(TimeSpan, FractionsRoundToMillisecondsAndEndsSaturate) {
  EXPECT_EQ(TimeSpan::FromSeconds(1.0004).TotalMilliseconds(), 1000);
  EXPECT_EQ(TimeSpan::FromSeconds(1.0006).TotalMilliseconds(), 1001);
  EXPECT_EQ(TimeSpan::FromSeconds(-1.0006).TotalMilliseconds(), -1001);
  EXPECT_EQ(TimeSpan::FromSeconds(59.9996).Seconds(), 0);  // a whole minute
  EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), TimeSpan::TicksPerDay);
  EXPECT_EQ(TimeSpan::FromSeconds(NAN).Ticks(), 0);
  // Amounts beyond the tick range stop at the nearest end, while NaN gives an empty span.
  EXPECT_EQ(TimeSpan::FromSeconds(1e300).Ticks(), INT64_MAX);
  EXPECT_EQ(TimeSpan::FromSeconds(-1e300).Ticks(), INT64_MIN);

  TimeSpan max(INT64_MAX), min(INT64_MIN);
  EXPECT_EQ((max + TimeSpan(1)).Ticks(), INT64_MAX);
  EXPECT_EQ((min - TimeSpan(1)).Ticks(), INT64_MIN);
  // The positive of INT64_MIN is one too large for 64 signed bits, so negation stops at INT64_MAX.
  EXPECT_EQ((-min).Ticks(), INT64_MAX);
  EXPECT_EQ((TimeSpan(5) - TimeSpan(7)).Ticks(), -2);

  EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero());
  EXPECT_GT(TimeSpan::FromMinutes(1), TimeSpan::FromSeconds(59));
  EXPECT_EQ(TimeSpan::FromMinutes(1), TimeSpan::FromSeconds(60));
}
