// The kitchen and the fridge on the real main scene: who eats what, the
// size potions, the full-meal offer, the plates' ring, the locks and a
// purchase without the coins for it.
#include <gtest/gtest.h>

#include "care/FrizideriSvi.h"
#include "care/KontrolaHraneNova.h"
#include "care/KuhinjaSoba.h"
#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PlayerPrefsX.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TextMesh.h"
#include "mainscene/KontrolaEnergija.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using K = Konstante;

class Kitchen : public GlavnaScenaFixture {
 public:
  void SetUp() override {
    GlavnaScenaFixture::SetUp();
    nav()->UpaliSobuKuhinju();
    Frames(2);
    room = At("SobeHUD/HUDKuhinjaSoba")->GetComponent<KuhinjaSoba>();
    plates = At("SobeHUD/HUDKuhinjaSoba")->GetComponent<KontrolaHraneNova>();
    fridge = At("FullScreenEkrani/FriziderEkran")->GetComponent<FrizideriSvi>();
    ASSERT_TRUE(room && plates && fridge);
  }
  // Holding a food as a drag would.
  void Hold(const std::string& food) {
    for (int c = 0; c < FrizideriSvi::kKategorija; ++c)
      for (int i = 0; i < 8; ++i)
        if (auto* t = plates->Hrana(c, i); t && t->name() == food) room->hranaJedna = &t->gameObject();
  }
  // The foods on the left, middle and right plates, by id.
  std::vector<int> Plates() const {
    std::vector<int> out;
    for (auto* h : {plates->leviItem, plates->srednjiItem, plates->desniItem}) out.push_back(h ? h->idHrane : -1);
    return out;
  }
  // The stock as stored while she is out of the kitchen (which stores its own on leaving).
  void Stock(int category, std::vector<int> counts) {
    if (Shown("SobeHUD/HUDKuhinjaSoba")) {
      nav()->UpaliSobuDnevnu();
      Frames(1);
    }
    PlayerPrefsX::SetIntArray(FrizideriSvi::kljuceviZaliha()[category], counts);
  }
  void Reenter() {
    nav()->UpaliSobuKuhinju();
    Frames(2);
  }
  KuhinjaSoba* room = nullptr;
  KontrolaHraneNova* plates = nullptr;
  FrizideriSvi* fridge = nullptr;
};

TEST_F(Kitchen, SheRefusesWhenFullOrNeedingTheToiletButAlwaysTakesAPotion) {
  struct Case {
    int hunger, toilet;
    const char* food;
    bool eats;
  };
  const Case cases[] = {
      {100, 30, "HranaFruits0", false}, {99, 30, "HranaFruits0", true},  {50, 5, "HranaFruits0", false},
      {50, 6, "HranaFruits0", true},    {100, 0, "HranaPotions0", true}, {100, 5, "HranaPotions2", true},
  };
  auto* needs = room->energije.get();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.food) + " hunger " + std::to_string(c.hunger) + " toilet " + std::to_string(c.toilet));
    needs->energijaKuhinjaSoba = c.hunger;
    needs->energijaKupatiloSoba = c.toilet;
    Hold(c.food);
    EXPECT_EQ(room->ProveriDaLiHoceiMozeDaJede(), c.eats);
  }
}

TEST_F(Kitchen, AMealAtHerMouthFillsHerAndCostsTheOtherNeedsButAPotionCostsNothing) {
  auto* needs = room->energije.get();
  Stock(2, {2, 0, 0, 0, 0, 0, 0, 0});
  Stock(6, {1, 0, 0});
  Reenter();
  needs->energijaKuhinjaSoba = 50;
  needs->energijaKupatiloSoba = 40;
  needs->trenutnaVrednostCistoceZuba = 30;
  needs->trenutnaVrednostCistoce = 30;
  Hold("HranaFruits0");
  room->razdaljinaOdUsta = 0.9499f;
  room->ZavrshioJeHranu();
  EXPECT_EQ(needs->energijaKuhinjaSoba, 58);  // the apple's energy
  EXPECT_EQ(needs->energijaKupatiloSoba, 24);
  EXPECT_EQ(needs->trenutnaVrednostCistoceZuba, 22);
  EXPECT_EQ(needs->trenutnaVrednostCistoce, 26);
  EXPECT_EQ(PlayerPrefsX::GetIntArray("kolicinaNamirnicaFruits", 0, 8)[0], 1);
  // Just out of reach: back on its plate, nothing eaten.
  Hold("HranaFruits0");
  room->razdaljinaOdUsta = 0.95f;
  room->ZavrshioJeHranu();
  EXPECT_EQ(needs->energijaKuhinjaSoba, 58);
  EXPECT_EQ(PlayerPrefsX::GetIntArray("kolicinaNamirnicaFruits", 0, 8)[0], 1);
  // The hunger potion empties her, the toilet and the rest stay.
  Hold("HranaPotions0");
  room->razdaljinaOdUsta = 0.5f;
  room->ZavrshioJeHranu();
  EXPECT_EQ(needs->energijaKuhinjaSoba, 0);
  EXPECT_EQ(needs->energijaKupatiloSoba, 24);
  EXPECT_EQ(PlayerPrefsX::GetIntArray("kolicinaNamirnicaPotions", 0, 3)[0], 0);
}

TEST_F(Kitchen, TheSizePotionsSetHerBellyAndTheMouthFollows) {
  room->vrednostiPozicijeUsta = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
  K::level = 7;
  PlayerPrefs::SetInt("velicinaModela", 4);
  room->SmanjiModelNaBaby();
  EXPECT_EQ(PlayerPrefs::GetInt("velicinaModela"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("prethodnoSmanjenaNaLevel"), 7);
  EXPECT_FLOAT_EQ(room->pozicijaUsta->transform().localPosition().y, 0.1f);
  EXPECT_FALSE(PlayerPrefs::HasKey("PopioJednomAdult"));
  room->PovecajModelnaAdult();
  EXPECT_EQ(PlayerPrefs::GetInt("velicinaModela"), 6);
  EXPECT_EQ(PlayerPrefs::GetString("PopioJednomAdult"), "ssss");
  EXPECT_FLOAT_EQ(room->pozicijaUsta->transform().localPosition().y, 0.6f);
}

TEST_F(Kitchen, TheFullMealOfferComesEverySecondTimeAndTwiceADayAtMost) {
  K::imaVideoReklame = true;
  EXPECT_TRUE(room->OdobrenVideo());
  EXPECT_FALSE(room->OdobrenVideo());
  EXPECT_TRUE(room->OdobrenVideo());
  PlayerPrefs::SetInt(KuhinjaSoba::KljucZdranjaDanas(), 2);
  EXPECT_FALSE(room->OdobrenVideo());
  EXPECT_FALSE(room->OdobrenVideo());
  PlayerPrefs::SetInt(KuhinjaSoba::KljucZdranjaDanas(), 1);
  K::levelUpAktivan = true;
  EXPECT_FALSE(room->OdobrenVideo());
  K::levelUpAktivan = false;
  K::imaVideoReklame = false;
  EXPECT_FALSE(room->OdobrenVideo());
}

TEST_F(Kitchen, ThePlatesTurnAndCloseUpAsFoodsRunOut) {
  // Five foods: water, milk, fries, apple, pear.
  Stock(0, {1, 3, 0, 0, 0, 0, 0, 0});
  Stock(1, {1, 0, 0, 0, 0, 0, 0, 0});
  Stock(2, {1, 1, 0, 0, 0, 0, 0, 0});
  Reenter();
  EXPECT_EQ(Plates(), (std::vector<int>{0, 1, 100}));
  EXPECT_TRUE(Shown("SobeHUD/HUDKuhinjaSoba/Strelice"));
  // Four turns right bring the plates round, four left the foods back.
  for (int i = 0; i < 4; ++i) plates->StrelicaDesno();
  EXPECT_EQ(plates->stanjeTanjira, 0);
  EXPECT_EQ(Plates(), (std::vector<int>{1, 100, 200}));
  for (int i = 0; i < 4; ++i) plates->StrelicaLevo();
  EXPECT_EQ(Plates(), (std::vector<int>{0, 1, 100}));
  // Milk has three: one eaten, it stays with two.
  plates->PojeoHranu("HranaDrinks1");
  EXPECT_EQ(Plates(), (std::vector<int>{0, 1, 100}));
  EXPECT_EQ(plates->brojHraneNaTanjiru[plates->TanjirSlota(1)]->text, "2");
  // The left one's last unit: the food before it in the ring moves in.
  plates->PojeoHranu("HranaDrinks0");
  EXPECT_EQ(Plates(), (std::vector<int>{201, 1, 100}));
  // The middle one's last unit: the food after the right one moves in.
  plates->PojeoHranu("HranaDrinks1");
  plates->PojeoHranu("HranaDrinks1");
  EXPECT_EQ(Plates(), (std::vector<int>{201, 200, 100}));
  // Three left: no arrows, and the next finished one leaves an empty plate.
  EXPECT_FALSE(Shown("SobeHUD/HUDKuhinjaSoba/Strelice"));
  plates->PojeoHranu("HranaFast0");
  EXPECT_EQ(Plates(), (std::vector<int>{201, 200, 100}));
  EXPECT_EQ(plates->brojHraneNaTanjiru[plates->TanjirSlota(2)]->text, "0");
}

TEST_F(Kitchen, ACategoryLockedUntilLevelFiveOpensAtFive) {
  ASSERT_EQ(fridge->tipHrane[4].zakljucanaHranaDoNivoa, 5);  // the sweets
  for (int level : {4, 5}) {
    SCOPED_TRACE(level);
    K::level = level;
    nav()->UpaliFrizider();
    Frames(1);
    fridge->trenutniEkran = 4;
    fridge->UpaliTipHrane(4, true);
    bool locked = level < 5;
    EXPECT_EQ(Shown("FullScreenEkrani/FriziderEkran/Sweets/Hrana0/Cena/Katanac"), locked);
    EXPECT_EQ(Shown("FullScreenEkrani/FriziderEkran/Sweets/Hrana0/Cena/Plocica"), !locked);
    auto* picture = At("FullScreenEkrani/FriziderEkran/Sweets/Hrana0/Slika")->GetComponent<engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(picture->color.a, locked ? 0.4f : 1.0f);
    if (locked) {
      EXPECT_EQ(At("FullScreenEkrani/FriziderEkran/Sweets/Hrana0/Cena/Katanac/Slika/Plocica/Tekst")
                    ->GetComponent<engine::TextMesh>()->text, "5");
    }
    nav()->UpaliPrethodnuSobu();
    Frames(1);
  }
}

TEST_F(Kitchen, APurchaseWithTooFewCoinsChangesNothingAndOffersTheShop) {
  nav()->UpaliFrizider();
  Frames(1);
  K::brojKoina = 5;
  PlayerPrefs::SetInt("brojKoina", 5);
  auto before = PlayerPrefsX::GetIntArray("kolicinaNamirnicaDrinks", 0, 8);
  fridge->KupiHranu(0);  // water, 10 coins
  Frames(1);
  EXPECT_EQ(K::brojKoina, 5);
  EXPECT_EQ(PlayerPrefs::GetInt("brojKoina"), 5);
  EXPECT_EQ(fridge->zalihe[0], before);
  EXPECT_EQ(PlayerPrefsX::GetIntArray("kolicinaNamirnicaDrinks", 0, 8), before);
  EXPECT_TRUE(K::shopIzFrizidera);
  EXPECT_TRUE(Shown("Dijalozi/NotEnoughCoinsDijalog"));
}

}  // namespace
