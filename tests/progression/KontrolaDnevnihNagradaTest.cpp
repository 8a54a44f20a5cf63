// The daily-reward calendar in the real main scene: when a day falls due,
// when the calendar starts again, what a taken day pays and marks.
#include <gtest/gtest.h>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/StoredTime.h"
#include "engine/values/WallClock.h"
#include "progression/KontrolaDnevnihNagrada.h"
#include "tests/progression/DnevneNagradeFixture.h"

namespace {

using DailyCalendar = DnevneNagradeFixture;

// Each case takes day 3 as rewarded so long ago and runs the check once. Below 24 h nothing moves;
// from 24 h up to 48 h 59 min the day steps from 3 to 4 and the screen flag rises; at 49 h the
// calendar falls back to -1. A negative age, where the clock now reads earlier than the stored
// time, counts as too early and keeps day 3.
TEST_F(DailyCalendar, TheDayRuleByTheHoursSinceTheLastReward) {
  struct Case {
    int hours, minutes;
    bool due;
    int day;  // stored afterwards
  } cases[] = {
      {23, 59, false, 3}, {24, 0, true, 4}, {48, 59, true, 4}, {49, 0, false, -1}, {-5, 0, false, 3},  // set back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hours) + "h" + std::to_string(c.minutes));
    TakenAgo(3, c.hours, c.minutes);
    cal->PodesiDnevneNagrade();
    // The 49 h case follows a due one, so it passes only if the flag was lowered in between, by
    // the helper or by the check.
    EXPECT_EQ(Konstante::upaliDnevnenagradeEkran, c.due);
    EXPECT_EQ(PlayerPrefs::GetInt("kojiDanUsao", -1), c.day);
    // Starting again must also drop the old taken mark and store the present time, so the next
    // wait is measured from the restart and not from the missed reward.
    if (c.day == -1) {
      EXPECT_FALSE(PlayerPrefs::HasKey("PokupioDnevnuNagradu3"));
      EXPECT_LT(StoredTime::Since(PlayerPrefs::GetString("StaroVremeDnevniZadatak")).TotalSeconds(), 1);
    }
  }
}

TEST_F(DailyCalendar, ADueDayStaysCurrentAndATakenOneDoesNotAdvanceTheSameDay) {
  TakenAgo(3, 30);
  cal->PodesiDnevneNagrade();
  // The second check finds day 4 open but not taken and must leave it at 4; stepping on each check
  // would give 5.
  cal->PodesiDnevneNagrade();
  EXPECT_EQ(PlayerPrefs::GetInt("kojiDanUsao", -1), 4);
  cal->PokupiNagradu();
  EXPECT_TRUE(PlayerPrefs::HasKey("PokupioDnevnuNagradu4"));
  // Lowered by hand, so a raised flag below could come only from the check after the three hours,
  // which are far short of 24.
  Konstante::upaliDnevnenagradeEkran = false;
  engine::WallClock::Advance(3 * 3600);  // a second launch the same day
  cal->PodesiDnevneNagrade();
  EXPECT_FALSE(Konstante::upaliDnevnenagradeEkran);
  EXPECT_EQ(PlayerPrefs::GetInt("kojiDanUsao", -1), 4);
}

TEST_F(DailyCalendar, TheFirstRunOpensDayOneFourSecondsLater) {
  // The navigator's first-run time: the check at its start only marked.
  EXPECT_TRUE(PlayerPrefs::HasKey("PrviPutSetujVremeDaily"));
  // The mark's key is the day index added to the name, so the not-started state -1 carries a taken
  // mark just as a real day does. Index 0 is the first day.
  EXPECT_TRUE(PlayerPrefs::HasKey("PokupioDnevnuNagradu-1"));
  EXPECT_EQ(PlayerPrefs::GetInt("kojiDanUsao", -1), -1);
  engine::WallClock::Advance(5);
  cal->PodesiDnevneNagrade();
  EXPECT_TRUE(Konstante::upaliDnevnenagradeEkran);
  EXPECT_EQ(PlayerPrefs::GetInt("kojiDanUsao", -1), 0);
}

TEST_F(DailyCalendar, TakingADayPaysItsCardsOnce) {
  TakenAgo(3, 25);
  cal->PodesiDnevneNagrade();  // day index 4: coins, the first wardrobe set
  const int coins = Konstante::brojKoina;
  cal->PokupiNagradu();
  // The second call finds the day already taken; had it paid again, the difference below would be
  // twice the card's coins.
  cal->PokupiNagradu();
  EXPECT_EQ(Konstante::brojKoina - coins, cal->spisakNagrada[4].sveKarte[0].brojNovcica);
  EXPECT_LT(StoredTime::Since(PlayerPrefs::GetString("StaroVremeDnevniZadatak")).TotalSeconds(), 1);
}

TEST_F(DailyCalendar, TheTableHasACardADayGrowingAndItemsOnlyOnEveryFifthDay) {
  int previous = 0;
  for (size_t d = 0; d < cal->spisakNagrada.size(); ++d) {
    SCOPED_TRACE(d);
    const auto& cards = cal->spisakNagrada[d].sveKarte;
    ASSERT_FALSE(cards.empty());
    EXPECT_GT(cards[0].brojNovcica, previous);
    previous = cards[0].brojNovcica;
    bool item = false;
    for (const auto& k : cards) item |= k.tipKarte == TipKarte::Item;
    // Compared both ways: indexes 4, 9, 14 and so on must hold an item, and the other days must
    // not.
    EXPECT_EQ(item, (d + 1) % 5 == 0);
  }
}

// The samples pin the first step exactly, between indexes 8 and 9. The second step is held only to
// lie after 24 and no later than 29.
TEST_F(DailyCalendar, TheChestOfADay) {
  for (auto [day, chest] : {std::pair{0, 0}, {8, 0}, {9, 1}, {24, 1}, {29, 2}})
    EXPECT_EQ(KontrolaDnevnihNagrada::KovcegZaDan(day, 30), chest) << day;
}

TEST_F(DailyCalendar, TheLastDayEndsTheCalendarWhenTakenAndStoredDaysPastTheTableReadAsEnded) {
  TakenAgo(28, 25);
  cal->PodesiDnevneNagrade();
  ASSERT_EQ(PlayerPrefs::GetInt("kojiDanUsao", -1), 29);
  cal->PokupiNagradu();  // and the player leaves before the last card shows
  EXPECT_TRUE(PlayerPrefs::HasKey("ZavrsioSaNagradama"));
  // 25 hours would make a next day due, so it is the end mark alone that keeps the screen shut and
  // the day at 29.
  engine::WallClock::Advance(25 * 3600);
  Konstante::upaliDnevnenagradeEkran = false;
  cal->PodesiDnevneNagrade();
  EXPECT_FALSE(Konstante::upaliDnevnenagradeEkran);
  EXPECT_EQ(PlayerPrefs::GetInt("kojiDanUsao", -1), 29);

  // Stored values are outside input.
  PlayerPrefs::DeleteKey("ZavrsioSaNagradama");
  // With the end mark gone, the stored number itself has to read as ended. 30 is the first index
  // past the table, and collecting there must not reach for a row that does not exist.
  for (int stored : {30, 31, 1000}) {
    PlayerPrefs::SetInt("kojiDanUsao", stored);
    EXPECT_TRUE(KontrolaDnevnihNagrada::Zavrseno()) << stored;
    cal->PodesiDnevneNagrade();
    cal->PokupiNagradu();
    EXPECT_FALSE(Konstante::upaliDnevnenagradeEkran);
  }
  // Anything below -1 reads as the not-started state.
  PlayerPrefs::SetInt("kojiDanUsao", -7);
  EXPECT_EQ(KontrolaDnevnihNagrada::SacuvaniDan(), -1);
  // A save from before the end mark: day 29 taken, the next window comes.
  TakenAgo(29, 25);
  cal->PodesiDnevneNagrade();
  EXPECT_FALSE(Konstante::upaliDnevnenagradeEkran);
  EXPECT_TRUE(PlayerPrefs::HasKey("ZavrsioSaNagradama"));
}

}  // namespace
