// Brushing her teeth: where a visit starts by the stored teeth value, what a
// suction hit does to the six zones, whitening only after the suction, the
// coins once a visit, the teeth meter following the progress, and the twin
// driver's idle turns.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "care/KontrolaAnimacija_PranjeZuba.h"
#include "care/KontrolaPranjaZuba.h"
#include "core/CoinsKontroler.h"
#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/Material.h"
#include "mainscene/KontrolaEnergija.h"
#include "tests/core/StoreFixture.h"

namespace {

class Teeth : public StoreFixture {
 protected:
  KontrolaPranjaZuba* k = nullptr;
  KontrolaEnergija* meter = nullptr;
  CoinsKontroler* coins = nullptr;
  std::shared_ptr<engine::Material> tint = std::make_shared<engine::Material>();

  // A visit with this teeth value stored.
  void Visit(int stored) {
    PlayerPrefs::SetInt("trenutnaVrednostCistoceZuba", stored);
    PlayerPrefs::SetInt("brojKoina", 100);
    meter = engine::GameObject::Create("KontrolaEnergija")->AddComponent<KontrolaEnergija>();
    coins = engine::GameObject::Create("Balances")->AddComponent<CoinsKontroler>();
    tint->SetColor("_TintColor", {0.4f, 0.3f, 0.1f, 0.5f});
    auto* o = engine::GameObject::Create("KontrolaPranja");
    o->SetActive(false);
    k = o->AddComponent<KontrolaPranjaZuba>();
    k->strokaMaterijal = tint;
    k->kontrolaNovcica = coins;
    o->SetActive(true);
  }
  std::array<float, 6> Zones() const {
    std::array<float, 6> z{};
    for (int i = 0; i < 6; ++i) z[i] = k->Zona(i + 2);
    return z;
  }
  int Coins() const { return PlayerPrefs::GetInt("brojKoina", 0); }
  void Suck(int zone, int times) {
    for (int i = 0; i < times; ++i) k->PogodjeniZubi(zone);
  }
};

TEST_F(Teeth, NineteenStartsDirtyAndTwentyClean) {
  Visit(19);
  EXPECT_TRUE(KontrolaPranjaZuba::prljaviSuMuZubi);
  EXPECT_TRUE(Konstante::prljaviZubi);
  EXPECT_EQ(Zones(), (std::array<float, 6>{0, 0, 0, 0, 0, 0}));
  EXPECT_FLOAT_EQ(k->Nijansa(), 1);
  EXPECT_TRUE(k->DaLiSisaljka());

  Reopen();
  Visit(20);
  EXPECT_FALSE(KontrolaPranjaZuba::prljaviSuMuZubi);
  EXPECT_FALSE(Konstante::prljaviZubi);
  EXPECT_EQ(Zones(), (std::array<float, 6>{100, 100, 100, 100, 100, 100}));
  EXPECT_FLOAT_EQ(k->Nijansa(), 0);
  EXPECT_TRUE(k->DaLiJeZavrsioPranjeZuba());
}

// The first hit on each zone: the zone +15, its neighbours +6.
TEST_F(Teeth, SuctionHitRaisesTheZoneAndItsNeighbours) {
  struct Case {
    const char* collider;
    std::array<float, 6> zones;
  };
  const Case cases[] = {
      {"UstaKolGoreLevo", {15, 6, 0, 0, 0, 0}},    {"UstaKolGoreSredina", {6, 15, 6, 0, 0, 0}},
      {"UstaKolGoreDesno", {0, 6, 15, 0, 0, 0}},   {"UstaKolDoleLevo", {0, 0, 0, 15, 6, 0}},
      {"UstaKolDoleSredina", {0, 0, 0, 6, 15, 6}}, {"UstaKolDoleDesno", {0, 0, 0, 0, 6, 15}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.collider);
    Reopen();
    Visit(19);
    k->PogodjeniZubi(KontrolaPranjaZuba::ZonaKolajdera(c.collider));
    EXPECT_EQ(Zones(), c.zones);
    EXPECT_EQ(k->cistoca, 2);
    EXPECT_EQ(meter->trenutnaVrednostCistoceZuba, 1);
  }
  EXPECT_EQ(KontrolaPranjaZuba::ZonaKolajdera("UstaKolJezik"), -1);
}

TEST_F(Teeth, ZonesJumpToCleanAndFollowTheFloors) {
  Visit(19);
  Suck(2, 2);  // 30
  EXPECT_FLOAT_EQ(k->Zona(2), 30);
  Suck(2, 1);  // 45 is past 40
  EXPECT_FLOAT_EQ(k->Zona(2), 100);
  Suck(5, 4);  // cistoca 14: every zone below 10 rises to 10
  EXPECT_EQ(k->cistoca, 14);
  EXPECT_FLOAT_EQ(k->Zona(7), 10);
  Suck(5, 10);  // 34
  EXPECT_TRUE(k->DaLiSisaljka());
  Suck(5, 1);  // 36 becomes 35, every zone clean
  EXPECT_EQ(k->cistoca, 35);
  EXPECT_EQ(Zones(), (std::array<float, 6>{100, 100, 100, 100, 100, 100}));
  EXPECT_FALSE(k->DaLiSisaljka());
}

TEST_F(Teeth, WhiteningWaitsForTheSuctionAndTheMeterFollows) {
  Visit(19);
  k->IzbeliZube();
  EXPECT_EQ(k->cistocaA, 0);
  EXPECT_FLOAT_EQ(k->Nijansa(), 1);
  Suck(3, 18);
  EXPECT_EQ(meter->trenutnaVrednostCistoceZuba, 17);  // (35 + 0) / 2
  k->IzbeliZube();
  EXPECT_EQ(k->cistocaA, 2);
  EXPECT_NEAR(k->Nijansa(), 1 - 2.0f / 35, 1e-6);
  EXPECT_EQ(meter->trenutnaVrednostCistoceZuba, 18);
  for (int i = 0; i < 20; ++i) k->IzbeliZube();
  EXPECT_EQ(k->cistocaA, 35);
  EXPECT_FLOAT_EQ(k->Nijansa(), 0);
  EXPECT_EQ(meter->trenutnaVrednostCistoceZuba, 35);
  EXPECT_FALSE(KontrolaPranjaZuba::prljaviSuMuZubi);
  EXPECT_FALSE(Konstante::prljaviZubi);
}

TEST_F(Teeth, EachRewardOnceAVisit) {
  Visit(19);
  Suck(4, 18);
  EXPECT_EQ(Coins(), 110);  // the suction done
  Suck(4, 3);
  k->ProveriKomadice();  // the first food bit after the suction
  EXPECT_EQ(Coins(), 120);
  k->ProveriKomadice();
  for (int i = 0; i < 20; ++i) k->IzbeliZube();
  EXPECT_EQ(Coins(), 130);  // the brushing done
  k->IzbeliZube();
  k->ProveriKomadice();
  EXPECT_EQ(Coins(), 130);

  // A clean visit pays the brushing at its first whitening, and no food bit.
  Reopen();
  Visit(35);
  k->ProveriKomadice();
  k->IzbeliZube();
  k->IzbeliZube();
  EXPECT_EQ(Coins(), 110);
}

class TeethTwin : public Teeth {
 protected:
  KontrolaAnimacija_PranjeZuba* twin = nullptr;
  void Twin() {
    twin = engine::GameObject::Create("KontrolaAnimacija_PranjeZuba")->AddComponent<KontrolaAnimacija_PranjeZuba>();
    twin->kontrolaPranjaZuba = k;
    twin->PustiIdle();
  }
  static void Wait(double s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) engine::Runtime::Step(1.0 / 60);
  }
};

// Clean teeth: wink, sparkle, sparkle, wink...; dirty: show them every third turn.
TEST_F(TeethTwin, IdleTurnsFollowTheTeeth) {
  Visit(35);
  Twin();
  Wait(3.15);
  EXPECT_EQ(twin->brojacZaOdabirRandomExtendedAnimacije, 1);
  Wait(3.1 * 3);
  EXPECT_EQ(twin->brojacZaOdabirRandomExtendedAnimacije, 4);
  twin->Namigne();  // a reaction stops the loop
  Wait(7);
  EXPECT_EQ(twin->brojacZaOdabirRandomExtendedAnimacije, 4);
}

}  // namespace
