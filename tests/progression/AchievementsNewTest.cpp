// The achievement counters: plain counts, the per-day counts by calendar
// day whichever way the clock moved, and the decorated rooms' marks.
#include <gtest/gtest.h>

#include <string>

#include "core/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/values/DateTime.h"
#include "engine/values/WallClock.h"
#include "progression/AchievementsNew.h"
#include "tests/core/StoreFixture.h"

namespace {
// One hour in microseconds, the unit the wall clock is set in.
constexpr int64_t kSat = 3600LL * 1000000;
// 2026-12-26 00:00 UTC; the phone runs an hour ahead.
constexpr int64_t kDan = 1798243200LL * 1000000;

class Counters : public StoreFixture {
 protected:
  // Owned by the game object it is added to, not by the fixture.
  AchievementsNew* a = nullptr;
  void SetUp() override {
    StoreFixture::SetUp();
    // Set before the component exists, so that it sees local time from the start.
    engine::WallClock::SetFixedOffset(3600);
    a = engine::GameObject::Create("MisijeIPostignuca")->AddComponent<AchievementsNew>();
    ASSERT_EQ(AchievementsNew::instance.get(), a);
  }
  void TearDown() override {
    // The clock and its offset are global; left as they are, they would leak into later tests.
    engine::WallClock::UseSystem();
    engine::WallClock::SetFixedOffset(std::nullopt);
    StoreFixture::TearDown();
  }
  // Local time: hours after local midnight of 2026-12-26.
  static void At(double hours) { engine::WallClock::Set(kDan - kSat + static_cast<int64_t>(hours * kSat)); }
};

TEST_F(Counters, PerDayCountsStartAgainAtOneOnAnotherCalendarDay) {
  struct Case {
    const char* name;
    // Hours past 24 fall on the next day and negative ones on an earlier day: 24.1 is 00:06 on the
    // 27th, -14 is 10:00 on the 25th.
    std::vector<double> events;  // local hours
    // The count after the last event, not the number of events. For {10, 11, -14} it goes 1, 2 and
    // back to 1, so a different day restarts it even when that day is earlier.
    int count;
  };
  // The cases near midnight separate local days from UTC days. With the one-hour offset, 0.1 and
  // 23.9 are one local day but two UTC dates, while 23.5 and 24.1 are two local days on the same
  // UTC date.
  const std::vector<Case> cases = {
      {"the first event", {10}, 1},
      {"two the same day", {0.1, 23.9}, 2},
      {"just after midnight after one the evening before", {23.5, 24.1}, 1},
      {"the clock set back a day", {10, 11, -14}, 1},
  };
  struct Counter {
    void (*event)(AchievementsNew&);
    const char *count, *date;
  };
  const std::vector<Counter> counters = {
      {[](AchievementsNew& x) { x.Cuddled(); }, "cuddlecount", "saveddatecuddle"},
      {[](AchievementsNew& x) { x.TeethBrushed(); }, "teethbrushedcount", "saveddateteeth"},
      {[](AchievementsNew& x) { x.PlayTheMusic(); }, "musicplayedcount", "saveddatemusic"},
      {[](AchievementsNew& x) { x.RoradAvivorPlayed(); }, "roradavivorcount", "saveddateroradavivor"}};
  for (const Case& c : cases) {
    for (const Counter& k : counters) {
      SCOPED_TRACE(std::string(c.name) + ": " + k.count);
      // Both keys go, so that each scenario begins as if the counter had not been used.
      PlayerPrefs::DeleteKey(k.count);
      PlayerPrefs::DeleteKey(k.date);
      for (double h : c.events) {
        At(h);
        k.event(*a);
      }
      EXPECT_EQ(PlayerPrefs::GetInt(k.count), c.count);
      // The clock still stands at the last event, so the stored date must be that event's time.
      EXPECT_EQ(PlayerPrefs::GetString(k.date), engine::DateTime::Now().ToStoredText());
    }
  }
}

TEST_F(Counters, PlainCountsAddAndTheRoomsAreMarked) {
  a->FruitMeal();
  a->FruitMeal();
  a->WonCoinsInTicTacToe(4);
  // The coins are summed, 4 + 2 = 6; the number of wins is not what is counted.
  a->WonCoinsInTicTacToe(2);
  a->GoneToSleep();
  a->DressBought();
  a->CakesCaughtInARow();
  a->DuruzEdAdedPlayed();
  EXPECT_EQ(PlayerPrefs::GetInt("healthymeal"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("woncoinstictactoecount"), 6);
  for (const char* k : {"sleepcount", "dressesboughtcount", "cakescaughtcount", "duruzedadedgamescount"})
    EXPECT_EQ(PlayerPrefs::GetInt(k), 1) << k;
  a->RoomDecorChanged(AchievementsNew::roomType::Kupatilo);
  // The values 4 and -1 are forced in by casts and must leave the other three rooms unmarked.
  a->RoomDecorChanged(static_cast<AchievementsNew::roomType>(4));
  a->RoomDecorChanged(static_cast<AchievementsNew::roomType>(-1));
  EXPECT_TRUE(PlayerPrefs::HasKey("promenjenoKupatilo"));
  for (const char* k : {"promenjenaDnevna", "promenjenaKuhinja", "promenjenaSpavaca"})
    EXPECT_FALSE(PlayerPrefs::HasKey(k)) << k;
  // The size and last entry together catch an id dropped from or added to the list.
  EXPECT_EQ(a->AchIDs.size(), 22u);
  EXPECT_EQ(a->AchIDs.back(), "ach_22");
}
}  // namespace
