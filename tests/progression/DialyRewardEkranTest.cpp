// The daily-reward screen in the real main scene: the strip's page, the day
// labels, the claim card by card, and paying whichever way it closes.
#include <gtest/gtest.h>

#include "core/Konstante.h"
#include "core/Lokalizacija.h"
#include "core/PlayerPrefs.h"
#include "engine/gfx/TextMesh.h"
#include "engine/values/WallClock.h"
#include "progression/DialyRewardEkran.h"
#include "progression/KontrolaDnevnihNagrada.h"
#include "progression/LokalizujDane.h"
#include "tests/progression/DnevneNagradeFixture.h"

namespace {

// Root of the screen in the scene; the paths of its parts are built from it.
const char* const kEkran = "FullScreenEkrani/DnevneNagradeEkran";

// Adds the screen component to the calendar fixture. Days count from 0 in the calendar but from 1
// in the scene's names, so day 2 is the node Dan3.
class DailyRewardScreen : public DnevneNagradeFixture {
 protected:
  void SetUp() override {
    DnevneNagradeFixture::SetUp();
    screen = At(kEkran)->GetComponent<DialyRewardEkran>();
    ASSERT_NE(screen, nullptr);
  }
  // Day `day` falls due: the day before it was taken 25 hours ago.
  void Due(int day) {
    // Due(0) stores day -1 as taken, so the calendar steps on to 0.
    TakenAgo(day - 1, 25);
    cal->PodesiDnevneNagrade();
    // A failed ASSERT ends only this helper; the test body carries on.
    ASSERT_EQ(PlayerPrefs::GetInt("kojiDanUsao", -1), day);
  }
  void Open() {
    nav()->UpaliDnevneNagradeEkran();
    Frames(2);
    ASSERT_TRUE(Shown(kEkran));
  }
  DialyRewardEkran* screen = nullptr;
};

TEST_F(DailyRewardScreen, TheStripShowsTheDaysPage) {
  // Five days make a page and each page shifts the strip by -260: day 12 is on page 12 / 5 = 2, at
  // -520, and day 29 on page 5, at -1300.
  for (auto [day, x] : {std::pair{0, 0.f}, {4, 0.f}, {5, -260.f}, {12, -520.f}, {29, -1300.f}}) {
    SCOPED_TRACE(day);
    Due(day);
    Open();
    EXPECT_FLOAT_EQ(screen->rectScroll->transform().localPosition().x, x);
    // The hidden day checked next lies on another page: Dan6 for the first page, otherwise the day
    // five places back. For day 12 that is Dan8, on the page before.
    EXPECT_TRUE(Shown(std::string(kEkran) + "/Dani/Sadrzaj/Dan" + std::to_string(day + 1) + "/Danas"));
    // Only the page's five days show.
    EXPECT_FALSE(Shown(std::string(kEkran) + "/Dani/Sadrzaj/Dan" + std::to_string(day < 5 ? 6 : day - 4)));
    // Closes the screen so that the next round opens it anew on its own page.
    nav()->UpaliPrethodnuSobu();
    Frames(1);
  }
}

TEST_F(DailyRewardScreen, DayLabelsPutTheDayNumberForEveryOne) {
  struct Case {
    const char* text;
    int day;
    const char* label;
  } cases[] = {{"Day 1", 1, "Day 1"}, {"Day 1", 30, "Day 30"}, {"1. nap", 12, "12. nap"}, {"1 of 1", 7, "7 of 7"},
               {"Today", 3, "Today"}};
  // Each "1" in the text gives way to the day, and inserted digits are not replaced again: "1.
  // nap" with 12 becomes "12. nap". Text without a "1" stays as it is.
  for (const Case& c : cases) EXPECT_EQ(LokalizujDane::OznakaDana(c.text, c.day), c.label) << c.text << " " << c.day;

  Open();
  auto label = [](int day) {
    return At(std::string(kEkran) + "/Dani/Sadrzaj/Dan" + std::to_string(day) + "/Tekst")->GetComponent<engine::TextMesh>();
  };
  EXPECT_EQ(label(1)->text, "Day 1");
  EXPECT_EQ(label(30)->text, "Day 30");
  // The screen is closed and opened again around the language change, and the labels must then
  // have both the new text and its font.
  nav()->UpaliPrethodnuSobu();
  PlayerPrefs::SetString("jezik", "Tajlandski");
  Open();
  EXPECT_EQ(label(21)->text, "วันที่ 21");
  EXPECT_EQ(label(21)->fontName, Lokalizacija::kFontThai);
}

TEST_F(DailyRewardScreen, ClosingWithTheChestClosedPaysTheDayOnce) {
  Due(3);  // coins and a diamond
  // Taken after the day falls due and before opening, so the differences below are only what this
  // visit pays.
  const int coins = Konstante::brojKoina, diamonds = Konstante::brojDijamanata;
  Open();
  nav()->UpaliPrethodnuSobu();
  Frames(1);
  EXPECT_FALSE(Shown(kEkran));
  EXPECT_TRUE(PlayerPrefs::HasKey("PokupioDnevnuNagradu3"));
  EXPECT_EQ(Konstante::brojKoina - coins, cal->spisakNagrada[3].sveKarte[0].brojNovcica);
  EXPECT_EQ(Konstante::brojDijamanata, diamonds);
  Open();  // from the living room's button, the same day
  nav()->UpaliPrethodnuSobu();
  Frames(1);
  // Compared with the balance from before the first opening, so a second payment would show up
  // here.
  EXPECT_EQ(Konstante::brojKoina - coins, cal->spisakNagrada[3].sveKarte[0].brojNovcica);
}

TEST_F(DailyRewardScreen, ClaimsShowTheCardsOneByOneAndNotWithinHalfASecond) {
  Due(2);  // coins, then a diamond
  const int coins = Konstante::brojKoina, diamonds = Konstante::brojDijamanata;
  Open();
  // Moves past the half second in which a click does not count.
  Seconds(0.6);
  screen->KlikNa2DObjekat("ClaimDugme");
  // Both cards are paid on the first click, before either has been shown; later clicks only turn
  // the cards.
  EXPECT_EQ(Konstante::brojKoina - coins, cal->spisakNagrada[2].sveKarte[0].brojNovcica);  // all at once
  EXPECT_EQ(Konstante::brojDijamanata - diamonds, cal->spisakNagrada[2].sveKarte[1].brojDijamanta);
  Frames(1);
  EXPECT_EQ(screen->brojacKarti, 1);
  Seconds(0.3);
  screen->KlikNa2DObjekat("ClaimDugme");
  Frames(1);
  // Only 0.3 s after the last accepted click, so this one is ignored. The next comes 0.6 s after
  // it and brings the second card.
  EXPECT_EQ(screen->brojacKarti, 1);
  Seconds(0.3);
  screen->KlikNa2DObjekat("ClaimDugme");
  Seconds(0.4);
  EXPECT_EQ(screen->brojacKarti, 2);
  EXPECT_TRUE(Shown(std::string(kEkran) + "/HolderKarte/CardsWrap(Clone)/Karta/Okvir/Telo/Dijamant"));
  // The screen stays while a card shows.
  screen->KlikNa2DObjekat("CloseDugmeDnevneNagrade");
  EXPECT_TRUE(Shown(kEkran));
  Seconds(0.5);
  // With both cards seen, this click puts the last one away, which lets the screen close.
  screen->KlikNa2DObjekat("ClaimDugme");
  Seconds(0.6);
  EXPECT_EQ(At(std::string(kEkran) + "/HolderKarte/CardsWrap(Clone)"), nullptr);
  EXPECT_TRUE(Shown(std::string(kEkran) + "/ComeBackTommorow"));
  EXPECT_TRUE(Shown(std::string(kEkran) + "/Dani/Sadrzaj/Dan3/Uzet"));
  screen->KlikNa2DObjekat("CloseDugmeDnevneNagrade");
  Frames(1);
  EXPECT_FALSE(Shown(kEkran));
}

TEST_F(DailyRewardScreen, LeavingTheLastDayMidRevealEndsTheCalendar) {
  // The calendar has 30 days, so 29 is the last.
  Due(29);
  Open();
  Seconds(0.6);
  screen->KlikNa2DObjekat("ClaimDugme");
  Frames(2);
  nav()->UpaliPrethodnuSobu();  // the card still shows
  Frames(1);
  // More than a day later, when the next reward would normally fall due.
  engine::WallClock::Advance(25 * 3600);
  // Cleared first, so the check below shows that the calendar does not ask for the screen again.
  Konstante::upaliDnevnenagradeEkran = false;
  cal->PodesiDnevneNagrade();
  EXPECT_FALSE(Konstante::upaliDnevnenagradeEkran);
  // Taken after the last day was paid, so the claim below must add nothing.
  const int coins = Konstante::brojKoina;
  Open();  // the living room's button still opens it: nothing to take
  Seconds(0.6);
  screen->KlikNa2DObjekat("ClaimDugme");
  Seconds(0.6);
  EXPECT_EQ(Konstante::brojKoina, coins);
  // The saved day stays on the last valid index and does not move on to 30.
  EXPECT_EQ(KontrolaDnevnihNagrada::SacuvaniDan(), 29);
}

}  // namespace
