// Time since a stored time, with the clock moved about.
#include <gtest/gtest.h>

#include "core/StoredTime.h"
#include "engine/values/WallClock.h"

namespace {

TEST(StoredTime, WholeDaysSince) {
  engine::WallClock::SetFixedOffset(3600);
  engine::WallClock::Set(1'800'000'000'000'000);
  std::string stored = StoredTime::Now();
  struct Case { double advance; int days; };
  // One second short of a day still counts as 0, and a clock set back three days gives 0 rather
  // than -3.
  const Case cases[] = {{0, 0}, {86399, 0}, {86400, 1}, {7 * 86400 + 5, 7}, {-3 * 86400, 0}};
  for (const Case& c : cases) {
    // Advance moves the clock on from where it stands, so each case first returns to the stored
    // moment.
    engine::WallClock::Set(1'800'000'000'000'000);
    engine::WallClock::Advance(c.advance);
    EXPECT_EQ(StoredTime::WholeDaysSince(stored), c.days) << c.advance << " s";
  }
  // Text that merely begins with digits is refused as a whole, and the twenty nines overflow even
  // an unsigned 64-bit number.
  for (const char* bad : {"", "sutra", "12abc", "99999999999999999999"})
    EXPECT_EQ(StoredTime::WholeDaysSince(bad), 0) << bad;
}

TEST(StoredTime, TimeAwayKeepsItsFractionAndAClockSetBackIsNone) {
  engine::WallClock::SetFixedOffset(3600);
  engine::WallClock::Set(1'800'000'000'000'000);
  std::string stored = StoredTime::Now();
  struct Case { double advance, seconds; };
  // 6.99 days must come back in full, neither cut nor rounded to whole days.
  for (const Case& c : {Case{90.25, 90.25}, Case{6.99 * 86400, 6.99 * 86400}, Case{-7200, 0}}) {
    engine::WallClock::Set(1'800'000'000'000'000);
    engine::WallClock::Advance(c.advance);
    EXPECT_EQ(StoredTime::Since(stored), engine::TimeSpan::FromSeconds(c.seconds)) << c.advance << " s";
  }
}

}  // namespace
