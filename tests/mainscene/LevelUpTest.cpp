// The level and the balances inside the real main scene: a level-up there
// opens the level-up screen through the navigator, and the counters count.
#include <gtest/gtest.h>

#include "core/CoinsKontroler.h"
#include "core/Konstante.h"
#include "core/LevelKontroler.h"
#include "engine/ui/Text.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {

class MainSceneLevel : public GlavnaScenaFixture {};

TEST_F(MainSceneLevel, CountersShowTheBalancesLevelAndMonth) {
  auto text = [](const char* path) { return At(path)->GetComponent<engine::Text>()->text; };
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
  ASSERT_FALSE(nav()->levelUpNovi->activeInHierarchy());
  level->PovecajPoene(60);
  Seconds(3);
  EXPECT_EQ(Konstante::level, 2);
  EXPECT_TRUE(nav()->levelUpNovi->activeInHierarchy());
  EXPECT_EQ(At("Balances/LevelBar/LevelNumber")->GetComponent<engine::Text>()->text, "2");
}

TEST_F(MainSceneLevel, TheCoinCounterCountsToTheNewBalance) {
  ASSERT_NE(CoinsKontroler::instance, nullptr);
  auto* coins = At("Balances/Coins")->GetComponent<engine::Text>();
  CoinsKontroler::instance->PovecajBrojKoina(50);
  Frames(1);
  EXPECT_EQ(coins->text, std::to_string(Konstante::brojKoina - 45));
  Seconds(1);
  EXPECT_EQ(coins->text, std::to_string(Konstante::brojKoina));
}

}  // namespace
