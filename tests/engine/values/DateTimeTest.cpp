/*
 * Pins down DateTime: calendar parts, the 64-bit stored form, conversion between local time and
 * UTC, arithmetic and text patterns. Nearly every expected time is built through At, so a date
 * that Make refuses is reported where it is built. Conversions depend on an offset, taken from
 * WallClock::SetFixedOffset in the plain tests and from TZ in the SystemZone ones; it has to be in
 * place before a value is stored, parsed or converted.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/values/DateTime.h"
#include "engine/values/WallClock.h"

using namespace engine;

namespace {

// Records a failure when Make refuses the parts, then carries on: EXPECT_TRUE does not leave the
// function, so value_or supplies a default time where reading the empty optional would be
// undefined. Callers that give no kind get a local reading.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0,
            DateTimeKind kind = DateTimeKind::Local) {
  auto t = DateTime::Make(y, mo, d, h, mi, s, ms, kind);
  EXPECT_TRUE(t.has_value()) << y << "-" << mo << "-" << d;
  return t.value_or(DateTime());
}

// Offsets are in seconds, positive when local time is ahead: with +3600, 10:00 local is stored as
// 09:00 UTC.
constexpr int64_t kHour = 3600;

}  // namespace

TEST(DateTime, ComponentsOfKnownDates) {
  struct Case {
    int y, mo, d, h, mi, s, ms;
    DayOfWeek dow;
    // Counts from 1 and follows the leap rule: 1 March 2000 is 31 + 29 + 1 = 61, and 29 February
    // 2024 is 31 + 29 = 60.
    int doy;
  } cases[] = {
      {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
      {1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 1},
      {2000, 3, 1, 12, 30, 15, 250, DayOfWeek::Wednesday, 61},
      {2024, 2, 29, 23, 59, 59, 999, DayOfWeek::Thursday, 60},
      {2026, 12, 26, 10, 0, 0, 0, DayOfWeek::Saturday, 360},
      {9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
  };
  for (const Case& c : cases) {
    DateTime t = At(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
    // Names the row in each failure inside the loop, since the bare numbers would not tell which
    // date was wrong.
    SCOPED_TRACE(t.Format("yyyy-MM-dd HH:mm:ss.fff"));
    EXPECT_EQ(t.Year(), c.y);
    EXPECT_EQ(t.Month(), c.mo);
    EXPECT_EQ(t.Day(), c.d);
    EXPECT_EQ(t.Hour(), c.h);
    EXPECT_EQ(t.Minute(), c.mi);
    EXPECT_EQ(t.Second(), c.s);
    EXPECT_EQ(t.Millisecond(), c.ms);
    EXPECT_EQ(t.DayOfWeek(), c.dow);
    EXPECT_EQ(t.DayOfYear(), c.doy);
    EXPECT_EQ(t.Date().Ticks(), At(c.y, c.mo, c.d).Ticks());
  }
  EXPECT_EQ(At(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  // A tick is 100 ns, so a millisecond holds 10,000. Parts reach only the start of the last
  // millisecond; 9,999 more ticks give the last valid value, which makes MaxTicks an inclusive
  // bound.
  EXPECT_EQ(At(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::MaxTicks);
}

TEST(DateTime, InvalidComponentsAndCalendarRules) {
  // One part is out of range in each row while the others are valid, so a missing check on that
  // part shows up alone. Nothing is carried over: hour 24 does not become the next day, and second
  // 60 is refused too.
  struct Bad { int y, mo, d, h, mi, s, ms; } bad[] = {
      {2023, 2, 29, 0, 0, 0, 0}, {2024, 13, 1, 0, 0, 0, 0}, {2024, 0, 1, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0},
      {10000, 1, 1, 0, 0, 0, 0}, {2024, 4, 31, 0, 0, 0, 0}, {2024, 1, 0, 0, 0, 0, 0}, {2024, 1, -1, 0, 0, 0, 0},
      {2024, 1, 1, 24, 0, 0, 0}, {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 60, 0}, {2024, 1, 1, 0, 0, 0, 1000},
      {2024, 1, 1, -1, 0, 0, 0},
  };
  for (const Bad& b : bad)
    EXPECT_FALSE(DateTime::Make(b.y, b.mo, b.d, b.h, b.mi, b.s, b.ms)) << b.y << "-" << b.mo << "-" << b.d;

  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_TRUE(DateTime::IsLeapYear(2024));
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_FALSE(DateTime::IsLeapYear(2023));
  // Zero is divisible by 400, so the leap formula alone would say yes; years outside the calendar
  // have to be ruled out first.
  EXPECT_FALSE(DateTime::IsLeapYear(0));
  EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 12), 31);
  // An impossible month or year gives 0 days, not an error.
  EXPECT_EQ(DateTime::DaysInMonth(2024, 0), 0);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
  EXPECT_EQ(DateTime::DaysInMonth(0, 1), 0);

  EXPECT_FALSE(DateTime::FromTicks(-1, DateTimeKind::Utc));
  EXPECT_FALSE(DateTime::FromTicks(DateTime::MaxTicks + 1, DateTimeKind::Utc));
}

TEST(DateTime, StoredFormOfALocalTimeHasTheUtcInstantAndTheLocalMark) {
  WallClock::SetFixedOffset(kHour);
  DateTime t = At(2026, 12, 26, 10, 0);
  int64_t bits = t.ToBinary();
  uint64_t u = static_cast<uint64_t>(bits);
  // Bit 63 marks a local time and bit 62 a UTC one; the low 62 bits hold the UTC ticks.
  EXPECT_NE(u & (1ULL << 63), 0u);
  EXPECT_EQ(u & (1ULL << 62), 0u);
  // 2026-12-26 09:00 UTC in ticks.
  EXPECT_EQ(static_cast<int64_t>(u & 0x3FFF'FFFF'FFFF'FFFFULL), 639338724000000000);
  // The local mark is the sign bit, so the text is negative: 639338724000000000 - 2^63 =
  // -8584033312854775808.
  EXPECT_EQ(t.ToStoredText(), "-8584033312854775808");

  auto back = DateTime::ParseStored("-8584033312854775808");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Kind(), DateTimeKind::Local);
  EXPECT_EQ(back->Ticks(), t.Ticks());

  // Read where the clock is an hour further on, the same instant shows 11:00.
  WallClock::SetFixedOffset(2 * kHour);
  back = DateTime::ParseStored("-8584033312854775808");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Hour(), 11);
  EXPECT_EQ(back->Day(), 26);
}

TEST(DateTime, StoredFormOfUtcAndEdgeTimesRoundTrips) {
  // A UTC value must ignore the local offset, and a nonzero one would expose a stray conversion.
  WallClock::SetFixedOffset(-5 * kHour);
  DateTime utc = At(2024, 2, 29, 13, 45, 30, 123, DateTimeKind::Utc);
  EXPECT_EQ(static_cast<uint64_t>(utc.ToBinary()), static_cast<uint64_t>(utc.Ticks()) | (1ULL << 62));
  auto back = DateTime::FromBinary(utc.ToBinary());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Kind(), DateTimeKind::Utc);
  EXPECT_EQ(back->Ticks(), utc.Ticks());

  // Local times whose UTC instant lies outside the calendar still round trip.
  for (int64_t offset : {3 * kHour, -5 * kHour}) {
    WallClock::SetFixedOffset(offset);
    // At +3 hours, 01:00 on the first day falls at 22:00 the day before the calendar starts; at -5
    // hours, 23:00 on the last day falls at 04:00 in year 10000. Clamping the UTC instant while
    // storing would lose those hours.
    for (DateTime local : {At(1, 1, 1, 1, 0), At(9999, 12, 31, 23, 0), At(2026, 6, 1, 0, 0, 0, 1)}) {
      auto r = DateTime::ParseStored(local.ToStoredText());
      ASSERT_TRUE(r) << offset << " " << local.ToStoredText();
      EXPECT_EQ(r->Ticks(), local.Ticks());
      EXPECT_EQ(r->Kind(), DateTimeKind::Local);
    }
  }
}

TEST(DateTime, BadStoredTextGivesNothing) {
  WallClock::SetFixedOffset(0);
  // One tick past the end, under the UTC mark.
  const std::string tooFarUtc = std::to_string(static_cast<int64_t>((1ULL << 62) | (DateTime::MaxTicks + 1)));
  // Goes 1,000 seconds past the end. The zero offset set above keeps the conversion to local time
  // from bringing it back into range.
  const std::string tooFarLocal =
      std::to_string(static_cast<int64_t>((1ULL << 63) | static_cast<uint64_t>(DateTime::MaxTicks + 10'000'000'000)));
  // The text has to be one whole decimal number that fits in 64 signed bits, so a tail, a
  // fraction, a hex prefix and twenty nines all fail.
  for (std::string bad : {std::string(""), std::string(" "), std::string("abc"), std::string("12x"),
                          std::string("1.5"), std::string("99999999999999999999"), std::string("--5"),
                          std::string("0x10"), tooFarUtc, tooFarLocal})
    EXPECT_FALSE(DateTime::ParseStored(bad)) << bad;

  auto padded = DateTime::ParseStored("  -8584033312854775808\n");
  ASSERT_TRUE(padded);
  EXPECT_EQ(padded->Year(), 2026);
  // A value marked neither local nor UTC is a plain local clock reading.
  auto plain = DateTime::ParseStored(std::to_string(At(2024, 5, 6, 7, 8).Ticks()));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->Kind(), DateTimeKind::Local);
  EXPECT_EQ(plain->Hour(), 7);
}

TEST(DateTime, NowTodayAndConversionsFollowTheWallClock) {
  // 2026-12-26 23:30 UTC; an hour ahead locally it is already the 27th.
  int64_t utcMicros = (At(2026, 12, 26, 23, 30, 0, 0, DateTimeKind::Utc).Ticks() - DateTime::UnixEpochTicks) / 10;
  // The clock takes microseconds since the Unix epoch. A microsecond is ten ticks, hence the
  // subtraction and division above.
  WallClock::Set(utcMicros);
  WallClock::SetFixedOffset(kHour);

  DateTime now = DateTime::Now(), utcNow = DateTime::UtcNow(), today = DateTime::Today();
  EXPECT_EQ(now.Kind(), DateTimeKind::Local);
  EXPECT_EQ(utcNow.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(now.Ticks(), At(2026, 12, 27, 0, 30).Ticks());
  EXPECT_EQ(utcNow.Ticks(), At(2026, 12, 26, 23, 30).Ticks());
  // Today is cut from the local reading, so it is the 27th while the UTC date is still the 26th.
  EXPECT_EQ(today.Ticks(), At(2026, 12, 27).Ticks());
  EXPECT_EQ(today.Kind(), DateTimeKind::Local);
  EXPECT_EQ(now.ToUniversalTime().Ticks(), utcNow.Ticks());
  EXPECT_EQ(utcNow.ToLocalTime().Ticks(), now.Ticks());
  // Subtraction compares the clock readings and ignores the kinds: one instant read both ways
  // differs by the offset.
  EXPECT_EQ((now - utcNow).TotalHours(), 1.0);

  // Advance takes seconds: 31 minutes after 00:30 is 01:01.
  WallClock::Advance(31 * 60);
  EXPECT_EQ(DateTime::Now().Minute(), 1);
  EXPECT_EQ(DateTime::Now().Hour(), 1);
}

// The system zone path: no fixed offset, the zone comes from TZ.
class SystemZone : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("TZ");
    hadTz_ = old != nullptr;
    // Copied because a later setenv may change the storage that getenv points to.
    if (old) oldTz_ = old;
  }
  // Puts back the process-wide zone even after a failed assertion. A TZ that was unset is removed
  // again, as an empty one is not the same thing.
  void TearDown() override {
    if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  static void Use(const char* tz) {
    setenv("TZ", tz, 1);
    // Changing the variable is not enough by itself; tzset makes the C library take in the new
    // zone.
    tzset();
  }
  bool hadTz_ = false;
  std::string oldTz_;
};

TEST_F(SystemZone, OffsetsFollowDaylightSavingTime) {
  // POSIX signs run backwards, so -1 means one hour ahead of UTC. Summer time adds another hour
  // from the last Sunday of March to the last Sunday of October. With the rule spelled out, no
  // zone database is needed.
  Use("CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_EQ(At(2026, 1, 15, 12, 0).ToUniversalTime().Hour(), 11);
  EXPECT_EQ(At(2026, 7, 1, 12, 0).ToUniversalTime().Hour(), 10);
  EXPECT_EQ(At(2026, 7, 1, 10, 0, 0, 0, DateTimeKind::Utc).ToLocalTime().Hour(), 12);
  // An hour after the change to summer time (2026-03-29 01:00 UTC).
  EXPECT_EQ(At(2026, 3, 29, 4, 0).ToUniversalTime().Hour(), 2);

  // The offset must be the one in force at the stored instant: one hour for the January row, two
  // for the July row.
  for (DateTime local : {At(2026, 1, 15, 12, 0), At(2026, 7, 1, 12, 0)}) {
    auto back = DateTime::ParseStored(local.ToStoredText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), local.Ticks());
  }
  // Stored in summer at +02:00, read back in the same zone: still 12:00.
  uint64_t summerUtc = static_cast<uint64_t>(At(2026, 7, 1, 10, 0, 0, 0, DateTimeKind::Utc).Ticks());
  // The bits are put together by hand, so reading is checked without relying on ToBinary.
  auto r = DateTime::FromBinary(static_cast<int64_t>(summerUtc | (1ULL << 63)));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Hour(), 12);

  Use("UTC0");
  EXPECT_EQ(At(2026, 7, 1, 12, 0).ToUniversalTime().Hour(), 12);
}

TEST(DateTime, ArithmeticAndComparisons) {
  DateTime t = At(2024, 2, 28, 12, 0);
  EXPECT_EQ(t.AddDays(1).Day(), 29);
  EXPECT_EQ(t.AddDays(2).Month(), 3);
  // Noon on 28 February plus 36 hours is midnight on 1 March, as 2024 has a 29th.
  EXPECT_EQ(t.AddDays(1.5).Hour(), 0);
  EXPECT_EQ(t.AddHours(-25).Day(), 27);
  EXPECT_EQ(t.AddHours(-25).Hour(), 11);
  EXPECT_EQ(t.AddMinutes(90).Minute(), 30);
  EXPECT_EQ(t.AddSeconds(0.0004).Ticks(), t.Ticks());     // below half a millisecond
  EXPECT_EQ(t.AddSeconds(0.0006).Millisecond(), 1);
  EXPECT_EQ(t.AddTicks(7).Ticks(), t.Ticks() + 7);
  EXPECT_EQ(t.AddDays(1).Kind(), DateTimeKind::Local);

  EXPECT_EQ(At(9999, 12, 31).AddDays(5).Ticks(), DateTime::MaxTicks);
  EXPECT_EQ(At(1, 1, 1).AddSeconds(-1).Ticks(), 0);
  // Far beyond 64-bit ticks, so the amount has to be limited before it becomes an integer.
  EXPECT_EQ(t.AddDays(1e300).Ticks(), DateTime::MaxTicks);

  TimeSpan d = At(2024, 3, 1) - At(2024, 2, 28, 12, 0);
  EXPECT_EQ(d.TotalHours(), 36.0);
  EXPECT_EQ((At(2024, 2, 28) - At(2024, 3, 1)).Days(), -2);
  EXPECT_EQ((t + TimeSpan::FromHours(12)).Day(), 29);
  EXPECT_EQ((t - TimeSpan::FromHours(13)).Day(), 27);

  EXPECT_LT(t, t.AddTicks(1));
  EXPECT_GT(t, t.AddTicks(-1));
  EXPECT_EQ(t, At(2024, 2, 28, 12, 0));
  EXPECT_NE(t, t.AddTicks(1));
}

TEST(DateTime, Texts) {
  EXPECT_EQ(DateTime::MonthName(1), "January");
  EXPECT_EQ(DateTime::MonthName(12), "December");
  EXPECT_EQ(DateTime::MonthAbbreviation(9), "Sep");
  EXPECT_EQ(DateTime::MonthName(0), "");
  EXPECT_EQ(DateTime::MonthName(13), "");

  DateTime evening = At(2024, 3, 7, 21, 5, 9, 123);
  EXPECT_EQ(evening.ToShortDateString(), "3/7/2024");
  EXPECT_EQ(evening.ToLongTimeString(), "9:05:09 PM");
  // The twelve-hour clock has no zero: hour 0 reads 12 AM and hour 12 reads 12 PM.
  EXPECT_EQ(At(2024, 12, 25).ToLongTimeString(), "12:00:00 AM");
  EXPECT_EQ(At(2024, 12, 25, 12, 0).ToLongTimeString(), "12:00:00 PM");
  EXPECT_EQ(evening.ToString(), "3/7/2024 9:05:09 PM");

  // Quotes and a backslash keep letters literal, a percent sign lets one letter stand as a whole
  // pattern, and FFF drops trailing zeros where fff keeps them.
  struct Case { const char* pattern; const char* text; } cases[] = {
      {"dd.MM.yyyy", "07.03.2024"},
      {"HH:mm", "21:05"},
      {"MMMM d, yyyy", "March 7, 2024"},
      {"ddd dd MMM yy", "Thu 07 Mar 24"},
      {"dddd", "Thursday"},
      {"HH:mm:ss.fff", "21:05:09.123"},
      {"h:mm t", "9:05 P"},
      {"'at' HH\\h", "at 21h"},
      {"s.FFF", "9.123"},
      {"%d", "7"},
      {"yyyy/MM/dd", "2024/03/07"},
  };
  for (const Case& c : cases) EXPECT_EQ(evening.Format(c.pattern), c.text) << c.pattern;
  // With no milliseconds left to show, the point before FFF goes as well.
  EXPECT_EQ(At(2024, 3, 7, 21, 5, 9).Format("s.FFF"), "9");
  EXPECT_EQ(At(5, 1, 1).Format("yyyy"), "0005");
  EXPECT_EQ(evening.Format("'unclosed"), "unclosed");
}
