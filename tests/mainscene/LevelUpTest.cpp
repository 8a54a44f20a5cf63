// The level and the balances inside the real main scene: a level-up there
// opens the level-up screen through the navigator, and the counters count.
#include <gtest/gtest.h>

#include "core/CoinsKontroler.h"
#include "core/ItemsControllScript.h"
#include "core/Konstante.h"
#include "core/LevelKontroler.h"
#include "core/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/ui/Text.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {

// Drives the level and coin controllers inside the scene the fixture loads, then reads the outcome
// from three places: the static Konstante values, PlayerPrefs and the Text components on screen.
// Points go in through PovecajPoene, and simulated time must pass before the level-up screen and
// the counters are checked. Closing that screen goes through pointer input, not a direct call.
// Since the state is shared and static, rewards are measured as differences from values taken
// beforehand.
class MainSceneLevel : public GlavnaScenaFixture {};

TEST_F(MainSceneLevel, CountersShowTheBalancesLevelAndMonth) {
  auto text = [](const char* path) { return At(path)->GetComponent<engine::Text>()->text; };
  // Coins and diamonds are compared with the live balances, so any starting amount passes; the
  // level and month are literals and need a game that starts at level 1, month 1.
  EXPECT_EQ(text("Balances/Coins"), std::to_string(Konstante::brojKoina));
  EXPECT_EQ(text("Balances/Diamonds"), std::to_string(Konstante::brojDijamanata));
  EXPECT_EQ(text("Balances/LevelBar/LevelNumber"), "1");
  EXPECT_EQ(text("Balances/PregnancyBar/Month"), "Month 1/9");
}

TEST_F(MainSceneLevel, ALevelUpOpensTheLevelUpScreen) {
  engine::GameObject* o = At("Balances/LevelKontroler");
  ASSERT_NE(o, nullptr);
  auto* level = o->GetComponent<LevelKontroler>();
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(nav()->levelUpNovi);
  // The screen has to start hidden, or finding it active later would prove nothing about the
  // level-up.
  ASSERT_FALSE(nav()->levelUpNovi->activeInHierarchy());
  level->PovecajPoene(60);
  Seconds(3);
  EXPECT_EQ(Konstante::level, 2);
  EXPECT_TRUE(nav()->levelUpNovi->activeInHierarchy());
  EXPECT_EQ(At("Balances/LevelBar/LevelNumber")->GetComponent<engine::Text>()->text, "2");
}

TEST_F(MainSceneLevel, TheLevelUpScreenPaysTheLevelAndAStickerBag) {
  auto* level = At("Balances/LevelKontroler")->GetComponent<LevelKontroler>();
  // Taken before the points are added, because the reward is already in the balances once the
  // screen is up.
  const int coins = Konstante::brojKoina, diamonds = Konstante::brojDijamanata;
  const int bags = PlayerPrefs::GetInt("NeotvoreniStikeri", 0);
  level->PovecajPoene(60);
  Seconds(3);
  ASSERT_TRUE(nav()->levelUpNovi->activeInHierarchy());
  EXPECT_EQ(Konstante::brojKoina - coins, 60);
  EXPECT_EQ(Konstante::brojDijamanata - diamonds, 2);
  EXPECT_EQ(PlayerPrefs::GetInt("NeotvoreniStikeri", 0), bags + 1);
  // What level 2 unlocks: the game stones, then the fridge's category that opens at 2.
  auto* items = At("ItemsContoller")->GetComponent<ItemsControllScript>();
  auto list = items->CheckAllElementsOnLevel(2);
  // Fatal on a mismatch, since the lines below index both entries.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].typeOfElement, static_cast<int>(TypeOfDressElement::GameStones));
  EXPECT_EQ(list[1].typeOfElement, static_cast<int>(TypeOfDressElement::Hrana));
  EXPECT_EQ(list[1].nameOfElementIndex, 5);
}

TEST_F(MainSceneLevel, ClosingTheLevelUpScreenLetsTheNextLevelUpCome) {
  auto* level = At("Balances/LevelKontroler")->GetComponent<LevelKontroler>();
  auto* cam = At("Kamere/HudCamera")->GetComponent<engine::Camera>();
  auto close = [&] {
    engine::Vector3 p = cam->WorldToScreenPoint(At("NoviLevelUp/xDugmeNoviDialogLevelUp")->transform().position());
    engine::Input::PointerDown(p.x, p.y);
    // Press and release fall in separate frames, so the scene gets an update with the pointer down
    // before it goes up.
    Frames(1);
    engine::Input::PointerUp(p.x, p.y);
    Frames(1);
  };
  PlayerPrefs::SetString("TrudnicaBilaUPregleduNaLvl2", "x");  // the doctor's check of level 2 is done
  for (int next : {2, 3}) {
    SCOPED_TRACE(next);
    // The cast drops any fraction of the threshold and the extra 10 more than makes up for it, so
    // each pass adds enough points by itself: Prag(1) + 10 for level 2, then Prag(2) + 10 for
    // level 3.
    level->PovecajPoene(static_cast<int>(LevelKontroler::Prag(next - 1)) + 10);
    Seconds(3);
    EXPECT_EQ(Konstante::level, next);
    ASSERT_TRUE(nav()->levelUpNovi->activeInHierarchy());
    EXPECT_TRUE(Konstante::levelUpAktivan);
    Seconds(4);  // the level-up sequence ends under the screen
    close();
    EXPECT_FALSE(nav()->levelUpNovi->activeInHierarchy());
    // Checked on both passes, so the second level-up starts with the flag already cleared by the
    // first close.
    EXPECT_FALSE(Konstante::levelUpAktivan);
  }
}

TEST_F(MainSceneLevel, TheCoinCounterCountsToTheNewBalance) {
  ASSERT_NE(CoinsKontroler::instance, nullptr);
  auto* coins = At("Balances/Coins")->GetComponent<engine::Text>();
  CoinsKontroler::instance->PovecajBrojKoina(50);
  Frames(1);
  // The text trails the balance: if 50 coins take brojKoina from 100 to 150, it reads 105 after
  // one frame and 150 within the next second.
  EXPECT_EQ(coins->text, std::to_string(Konstante::brojKoina - 45));
  Seconds(1);
  EXPECT_EQ(coins->text, std::to_string(Konstante::brojKoina));
}

}  // namespace
