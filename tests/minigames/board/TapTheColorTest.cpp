// Tap-the-colour's scene loaded straight and played through its controller:
// the levels and their grids, the countdown, points and taps.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "minigames/board/PodesiNaPocetkuTapTheColor.h"
#include "minigames/board/StanjeElementa.h"
#include "minigames/board/TapTheColorKontroler.h"
#include "tests/minigames/board/TapTheColorFixture.h"

namespace {
using T = TapTheColorKontroler;

// Wins rounds one after the other; every level's grid has the size its
// level deals and both colours.
TEST_F(TapTheColor, LevelsRunOneToEightThenFromTwoToSixAtRandom) {
  Igraj();
  std::vector<int> nivoi{k->tezina};
  std::vector<float> brzine{k->faktorUbrzanja};
  for (int runda = 0; runda < 40; ++runda) {
    k->timer = 10;
    auto zabe = k->Aktivni();
    auto [kolone, redovi] = std::pair{k->sirina, k->visina};
    ASSERT_EQ(static_cast<int>(zabe.size()), kolone * redovi) << "level " << k->tezina;
    int plavih = 0;
    for (auto* z : zabe) plavih += z->plavoStanje;
    EXPECT_GT(plavih, 0) << "level " << k->tezina;
    EXPECT_LT(plavih, static_cast<int>(zabe.size()));
    Pobedi();
    nivoi.push_back(k->tezina);
    brzine.push_back(k->faktorUbrzanja);
  }
  for (int i = 0; i < 8; ++i) EXPECT_EQ(nivoi[static_cast<size_t>(i)], i + 1);
  int osmica = 1;
  for (size_t i = 8; i < nivoi.size(); ++i) {
    if (nivoi[i - 1] == 8) EXPECT_TRUE(nivoi[i] >= 2 && nivoi[i] <= 6) << i;
    else EXPECT_EQ(nivoi[i], nivoi[i - 1] + 1) << i;
    if (nivoi[i] == 8) ++osmica;
  }
  EXPECT_NEAR(brzine.back(), 1 + 0.1f * static_cast<float>(osmica), 1e-4);
}

TEST_F(TapTheColor, GridsByLevel) {
  struct Case {
    int level;
    std::set<std::pair<int, int>> dealt;
  };
  const Case cases[] = {
      {1, {{1, 2}}},
      {2, {{2, 1}, {2, 2}}},
      {3, {{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 3}, {3, 4}}},
      {4, {{3, 2}, {3, 3}, {3, 4}}},
      {6, {{3, 3}, {3, 4}}},
      {7, {{3, 4}}},
      {8, {{3, 4}}},
  };
  engine::Random::Seed(7);
  for (const auto& c : cases) {
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 200; ++i) seen.insert(T::Mreza(c.level));
    EXPECT_EQ(seen, c.dealt) << "level " << c.level;
  }
}

TEST_F(TapTheColor, PointsAndTheCountdown) {
  struct Case {
    float timer;
    int points;
  };
  for (Case c : {Case{9.9f, 4}, Case{2.9f, 1}, Case{0, 1}, Case{10, 4}}) EXPECT_EQ(T::PoeniPosleTapa(0, c.timer), c.points) << c.timer;
  Igraj();
  k->timer = 9.9f;
  k->radiTimer = false;
  Tapni(k->Aktivni().front());
  EXPECT_EQ(k->score, 4);
  EXPECT_EQ(k->scoreHudTXT->text, "4");
  // A won round's second stops at 10.
  k->timer = 9.5f;
  k->PovecajVreme(1);
  EXPECT_FLOAT_EQ(k->timer, 10);
  EXPECT_EQ(k->timerText->text, "10");
  EXPECT_FLOAT_EQ(k->Traka(), T::kPunaTraka);
  // Halves round to the even neighbour.
  EXPECT_EQ(T::Prikaz(2.5f), 2);
  EXPECT_EQ(T::Prikaz(3.5f), 4);
}

// Two quick taps on the first pair: the first would win, the second undoes
// it; only the second's check runs, so the round goes on.
TEST_F(TapTheColor, QuickTapsRunOneCheck) {
  Igraj();
  auto zabe = k->Aktivni();
  ASSERT_EQ(zabe.size(), 2u);
  Tapni(zabe[0], 0);
  Tapni(zabe[1], 0);
  Frames(40);
  EXPECT_EQ(k->tezina, 1);
  EXPECT_NE(zabe[0]->plavoStanje, zabe[1]->plavoStanje);
}

TEST_F(TapTheColor, TapsAfterTheTimeOutDoNothing) {
  Igraj();
  k->timer = 0.02f;
  Frames(3);
  ASSERT_TRUE(k->krajIgre);
  EXPECT_TRUE(Prikazan("KrajEkran"));
  auto* z = k->Aktivni().front();
  bool pre = z->plavoStanje;
  Tapni(z);
  EXPECT_EQ(z->plavoStanje, pre);
  EXPECT_EQ(k->score, 0);
  EXPECT_EQ(k->tezina, 1);
}

TEST_F(TapTheColor, TheInstructionScreenShowsOncePerEntryFromTheMainScene) {
  EXPECT_TRUE(Prikazan("TutorijalEkran"));
  EXPECT_FALSE(Prikazan("GlavniEkran"));
  Ucitaj();
  EXPECT_FALSE(Prikazan("TutorijalEkran"));
  EXPECT_TRUE(Prikazan("GlavniEkran"));
}

}  // namespace
