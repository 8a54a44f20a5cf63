// What a level-up pays and shows: the coin and diamond table, the doubled
// reward, the slots filled from the unlock lists, and the names broken for
// the level-up screen.
#include <gtest/gtest.h>

#include <string>

#include "core/CoinsKontroler.h"
#include "core/ItemsControllScript.h"
#include "core/Konstante.h"
#include "core/StonesColoringLevelControler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "tests/core/StoreFixture.h"

namespace {

// Sets up the level-up script with its balances, its stones component and the two amount texts,
// all wired by hand as a scene would do it. Tests then set a level and compare the balances and
// texts before and after.
class LevelReward : public StoreFixture {
 protected:
  ItemsControllScript* items = nullptr;
  StonesColoringLevelControler* stones = nullptr;
  engine::Text* coinsText = nullptr;
  engine::Text* diamondsText = nullptr;

  void SetUp() override {
    StoreFixture::SetUp();
    auto* o = engine::GameObject::Create(ItemsControllScript::kIme);
    items = o->AddComponent<ItemsControllScript>();
    stones = o->AddComponent<StonesColoringLevelControler>();
    items->stonesColoringControll = stones;
    items->kontrolaNovcica = engine::GameObject::Create("Balances")->AddComponent<CoinsKontroler>();
    coinsText = engine::GameObject::Create("Koini")->AddComponent<engine::Text>();
    diamondsText = engine::GameObject::Create("Dijamanti")->AddComponent<engine::Text>();
    items->kolicinaNovcicaKojaSeDodajeTextNajnovijiLvlUp = coinsText;
    items->kolicinaDijamanataKojaSeDodajeTextNajnovijiLvlUp = diamondsText;
    // One frame passes so that the new components have started before a test uses them.
    engine::Runtime::Step(1.0 / 60);
  }
  // The level-up to `level`: what it adds to the balances.
  std::pair<int, int> LevelUpTo(int level) {
    Konstante::level = level;
    // The balances are static and keep growing from call to call, so the payment is measured as a
    // difference and not as a total.
    const int coins = Konstante::brojKoina, diamonds = Konstante::brojDijamanata;
    items->SetNewLevelUpDrop();
    return {Konstante::brojKoina - coins, Konstante::brojDijamanata - diamonds};
  }
};

TEST_F(LevelReward, EachLevelPaysItsCoinsAndDiamondsAndLevelsPastTheTablePayTheMost) {
  // The rows up to level 29 follow 40 + 10 * level coins: level 5 pays 90, level 29 pays 330.
  // Level 30 breaks the pattern with 350, and 31 repeats it. Diamonds stand at 5 for levels 5 and
  // 14, climb from 6 at 15 to 10 at 19, and reach 15 at level 30.
  struct Case {
    int level, coins, diamonds;
  } cases[] = {{2, 60, 2}, {5, 90, 5}, {14, 180, 5}, {15, 190, 6}, {18, 220, 9},
               {19, 230, 10}, {29, 330, 10}, {30, 350, 15}, {31, 350, 15}};
  for (const auto& c : cases) {
    EXPECT_EQ(LevelUpTo(c.level), std::make_pair(c.coins, c.diamonds)) << c.level;
    EXPECT_EQ(coinsText->text, std::to_string(c.coins));
    EXPECT_EQ(diamondsText->text, std::to_string(c.diamonds));
  }
}

TEST_F(LevelReward, TheDoubleRewardVideoPaysTheLevelOnceMore) {
  // The level is set directly, without LevelUpTo, so whatever is added comes from DoubleReward
  // alone: the 90 and 5 of the table's level 5.
  Konstante::level = 5;
  const int coins = Konstante::brojKoina, diamonds = Konstante::brojDijamanata;
  items->DoubleReward();
  EXPECT_EQ(Konstante::brojKoina - coins, 90);
  EXPECT_EQ(Konstante::brojDijamanata - diamonds, 5);
}

TEST_F(LevelReward, ALevelShowsWhatUnlocksAtItAndTheGameStonesInAsManySlotsAsThereAre) {
  // Two entries unlock at level 3 and one at level 4, so a query for 3 must return indices 0 and
  // 1, leave out 2, and put the game stones last.
  stones->catArray = {{"Bojanke", TypeOfDressElement::ColoringBooks, {{"Macka", 3, 0, 1}, {"Cvet", 3, 1, 1}, {"Kuca", 4, 2, 1}}}};
  auto list = items->CheckAllElementsOnLevel(3);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].nameOfElementIndex, 0);
  EXPECT_EQ(list[1].nameOfElementIndex, 1);
  EXPECT_EQ(list[2].typeOfElement, static_cast<int>(TypeOfDressElement::GameStones));
  EXPECT_EQ(list[2].nameOfElementIndex, StonesColoringLevelControler::kImeKamencica);
  // A level with nothing of its own still shows the game stones.
  EXPECT_EQ(items->CheckAllElementsOnLevel(9).size(), 1u);

  // Two slots for three items: both show, and the game stones are left out.
  for (int i = 0; i < 2; ++i) {
    // Each slot object is both the thing switched on or off and the holder of its text.
    auto* slot = engine::GameObject::Create("Unlocked" + std::to_string(i));
    items->dugmici.emplace_back(slot);
    items->tekstovi.emplace_back(slot->AddComponent<engine::Text>());
  }
  LevelUpTo(3);
  EXPECT_TRUE(items->dugmici[0]->activeSelf());
  EXPECT_TRUE(items->dugmici[1]->activeSelf());
  // The label is not the "Cvet" of catArray: index 1 of the coloring books is shown as "Fast
  // food".
  EXPECT_EQ(items->tekstovi[1]->text, "Fast food");
  LevelUpTo(9);
  EXPECT_EQ(items->tekstovi[0]->text, "Game stones");
  EXPECT_TRUE(items->dugmici[0]->activeSelf());
  // This slot was switched on by level 3. A level with fewer items has to switch it off again, or
  // the old label would stay on show.
  EXPECT_FALSE(items->dugmici[1]->activeSelf());
}

TEST_F(LevelReward, LongNamesBreakAtTheirLastBlankWithinTheLimit) {
  // The break goes in after the blank, which is kept. In the Russian row the blanks sit at 9, 14
  // and 18 and the one at 14 is taken. Counted in bytes, the first blank alone would already be at
  // 18.
  struct Case {
    const char* name;
    const char* jezik;
    const char* shown;
  } cases[] = {
      // 25 characters, blanks at 6 and 20: the one at 20 lies past the limit.
      {"Sunny stripedwallpaper xx", "Engleski", "Sunny \nstripedwallpaper xx"},
      {"Seventeen letters", "Engleski", "Seventeen letters"},                 // 17: never broken
      {"Eighteen letters x", "Engleski", "Eighteen letters \nx"},             // 18: blank at 16
      {"Averyveryverylongname", "Engleski", "Averyveryverylongname"},         // no blank: as it is
      {"Полосатые обои для кухни", "Ruski", "Полосатые обои \nдля кухни"},  // characters, not bytes
      {"ピンクの かべがみ", "Japanski", "ピンクの かべがみ"},                 // 9: stays
      {"ピンクの かべがみです", "Japanski", "ピンクの \nかべがみです"},       // 11: broken
  };
  // The language decides how long a name may be: 17 characters stay whole in English, while 11 are
  // already broken in Japanese.
  for (const auto& c : cases) EXPECT_EQ(ItemsControllScript::PrelomiIme(c.name, c.jezik), c.shown) << c.name;
}

// The mapping is static and needs no scene, so this test runs without the fixture.
TEST(LevelIcons, EachKindHasItsIcon) {
  using T = TypeOfDressElement;
  EXPECT_EQ(ItemsControllScript::IkonicaZa(T::Oci), 0);
  EXPECT_EQ(ItemsControllScript::IkonicaZa(T::KapeKose), 5);
  EXPECT_EQ(ItemsControllScript::IkonicaZa(T::ZidoviDnevna), 6);
  EXPECT_EQ(ItemsControllScript::IkonicaZa(T::Frizideri), 7);
  EXPECT_EQ(ItemsControllScript::IkonicaZa(T::ZidoviKupatilo), 8);
  EXPECT_EQ(ItemsControllScript::IkonicaZa(T::SlikeSpavaca), 9);
  EXPECT_EQ(ItemsControllScript::IkonicaZa(T::GameStones), 10);
  EXPECT_EQ(ItemsControllScript::IkonicaZa(T::Hrana), 13);
  // Icon 0 is shared with Oci, so an icon number does not lead back to a single kind.
  EXPECT_EQ(ItemsControllScript::IkonicaZa(T::Maske), 0);
}

}  // namespace
