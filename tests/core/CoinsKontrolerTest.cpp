// Coin and diamond balances: the cap, spending, the stored values, the
// counters' steps, and the different read defaults on creation and resume.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/CoinsKontroler.h"
#include "core/Konstante.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "tests/core/StoreFixture.h"

using engine::Store;

namespace {

// Covers the coin and diamond balances, which exist twice: in Konstante's statics and in the
// store. A controller reads the store when it is created, so tests store their values before
// calling Make. Changes go to memory and store at once, while the on-screen counters follow in
// steps, one per frame, except on resume, when they jump. Coins can also be won through a static
// call with no controller around.
class Coins : public StoreFixture {
 protected:
  engine::Text* coinsText = nullptr;
  engine::Text* diamondsText = nullptr;

  // A controller over the stored balances, with one counter text per currency.
  CoinsKontroler* Make(bool withTexts = true) {
    // Adding the component already loads the balances; the texts are attached afterwards and get
    // their first value in the next frame.
    auto* o = engine::GameObject::Create("CoinsKontroler");
    auto* k = o->AddComponent<CoinsKontroler>();
    if (withTexts) {
      coinsText = engine::GameObject::Create("Coins")->AddComponent<engine::Text>();
      diamondsText = engine::GameObject::Create("Diamonds")->AddComponent<engine::Text>();
      k->coinsUITexts.emplace_back(coinsText);
      k->diamantsUITexts.emplace_back(diamondsText);
    }
    return k;
  }
  static void Frame() { engine::Runtime::Step(1.0 / 60); }
};

TEST_F(Coins, AdditionsStopAtTheCap) {
  Store::SetInt("brojKoina", 99999990);
  Store::SetInt("brojDijamanata", 99999000);
  CoinsKontroler* k = Make(false);
  // 99999990 + 20 would be 100000010, so the balance stops at 99999999. The INT_MAX addition to
  // the diamonds would not fit an int if it were summed before the cap is applied.
  k->PovecajBrojKoina(20);
  k->PovecajBrojDijamanata(INT_MAX);  // no overflow on the way to the cap
  EXPECT_EQ(Konstante::brojKoina, 99999999);
  EXPECT_EQ(Konstante::brojDijamanata, 99999999);
  EXPECT_EQ(Store::GetInt("brojKoina"), 99999999);
  EXPECT_EQ(Store::GetInt("brojDijamanata"), 99999999);
}

struct SpendCase {
  const char* name;
  int balance, price;
  bool bought;
  int left;
};

TEST_F(Coins, CheckAndSpendRefusesWhatTheBalanceDoesNotCover) {
  const SpendCase cases[] = {
      {"exactly the balance", 250, 250, true, 0},
      {"one more than the balance", 250, 251, false, 250},
      {"less than the balance", 250, 40, true, 210},
      {"free", 250, 0, true, 250},
      {"a negative price would pay the buyer", 250, -5, false, 250},
  };
  for (const SpendCase& c : cases) {
    for (bool coins : {true, false}) {
      const char* key = coins ? "brojKoina" : "brojDijamanata";
      // Each case and currency gets a reopened store, with the balance written before the
      // controller that reads it is made.
      Reopen();
      Store::SetInt(key, c.balance);
      CoinsKontroler* k = Make(false);
      // A refusal leaves both the balance in memory and the stored one as they were, and a price
      // equal to the balance is accepted and leaves 0.
      bool bought = coins ? k->ProveriDaLiImaDovoljnoKoinaIKupi(c.price)
                          : k->ProveriDaLiImaDovoljnoDijamanataIKupi(c.price);
      EXPECT_EQ(bought, c.bought) << c.name << " " << key;
      EXPECT_EQ(coins ? Konstante::brojKoina : Konstante::brojDijamanata, c.left) << c.name << " " << key;
      EXPECT_EQ(Store::GetInt(key), c.left) << c.name << " " << key;
    }
  }
}

TEST_F(Coins, PlainSubtractionsDoNotCheck) {
  Store::SetInt("brojKoina", 10);
  // One above the lowest int, so subtracting 5 would wrap around; the result stops at INT_MIN
  // instead.
  Store::SetInt("brojDijamanata", INT_MIN + 1);
  CoinsKontroler* k = Make(false);
  // Spending 30 out of 10 goes through and leaves -20, in contrast to the checked purchase.
  k->SmanjiBrojKoina(30);
  k->SmanjiBrojDijamanata(5);  // stays in range
  EXPECT_EQ(Konstante::brojKoina, -20);
  EXPECT_EQ(Store::GetInt("brojKoina"), -20);
  EXPECT_EQ(Konstante::brojDijamanata, INT_MIN);
}

struct StepCase {
  int shown, balance, next;
};

TEST_F(Coins, CounterStepsAreChosenByTheGap) {
  // Step size by gap: up to 10 moves by 1, up to 100 by 5, up to 500 by 10. Beyond that it climbs
  // by 400 but falls by 50, so 0 to 501 shows 400 next, while 501 to 0 shows 451. Equal values
  // stay put.
  const StepCase cases[] = {
      {0, 1000, 400},   {0, 501, 400},  {0, 500, 10},   {0, 101, 10},  {0, 100, 5},    {0, 11, 5},
      {0, 10, 1},       {0, 1, 1},      {1000, 0, 950}, {501, 0, 451}, {500, 0, 490},  {101, 0, 91},
      {100, 0, 95},     {11, 0, 6},     {10, 0, 9},     {7, 7, 7},     {1840, 1850, 1841},
  };
  for (const StepCase& c : cases)
    EXPECT_EQ(CoinsKontroler::SledeciKorak(c.shown, c.balance), c.next) << c.shown << " -> " << c.balance;
}

TEST_F(Coins, CounterCountsFrom1800To1850ByFivesThenOnes) {
  Store::SetInt("brojKoina", 1800);
  CoinsKontroler* k = Make();
  Frame();
  EXPECT_EQ(coinsText->text, "1800");
  // 1800 + 80 - 30 = 1850, and no frame runs in between, so 1880 is never a target for the
  // counter.
  k->PovecajBrojKoina(80);
  k->ProveriDaLiImaDovoljnoKoinaIKupi(30);  // same frame: only the final balance counts
  std::vector<std::string> seen;
  // The 40 frames are only a stop for a counter that never arrives; the expected way takes 18.
  for (int i = 0; i < 40 && coinsText->text != "1850"; ++i) {
    Frame();
    seen.push_back(coinsText->text);
  }
  std::vector<std::string> expected;
  // The gap of 50 is walked by fives until 1840, where 10 are left and the steps become ones.
  for (int v = 1805; v <= 1840; v += 5) expected.push_back(std::to_string(v));
  for (int v = 1841; v <= 1850; ++v) expected.push_back(std::to_string(v));
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(k->trenutnoPrikazanBrojKoina, 1850);
}

TEST_F(Coins, CreationAndResumeReadDifferentDefaults) {
  CoinsKontroler* k = Make();
  // With nothing stored, creation falls back to 10000 coins and 100 diamonds.
  EXPECT_EQ(Konstante::brojKoina, 10000);
  EXPECT_EQ(Konstante::brojDijamanata, 100);
  engine::Runtime::ApplicationPause(false);  // before the start step: ignored
  EXPECT_EQ(Konstante::brojKoina, 10000);
  Frame();
  EXPECT_EQ(coinsText->text, "10000");
  EXPECT_EQ(diamondsText->text, "100");

  engine::Runtime::ApplicationPause(true);  // pausing reads nothing
  EXPECT_EQ(Konstante::brojKoina, 10000);
  engine::Runtime::ApplicationPause(false);
  // The fallback on resume is 1. It applies because neither creation nor pausing wrote the earlier
  // defaults to the store.
  EXPECT_EQ(Konstante::brojKoina, 1);
  EXPECT_EQ(Konstante::brojDijamanata, 1);
  EXPECT_EQ(coinsText->text, "1");
  EXPECT_EQ(k->trenutnoPrikazanBrojDijamanta, 1);
}

TEST_F(Coins, ResumeShowsABalanceAnotherSceneStoredAtOnce) {
  Store::SetInt("brojKoina", 500);
  CoinsKontroler* k = Make();
  k->coinsUITexts.emplace_back();  // an unset counter is skipped with a log line
  Frame();
  EXPECT_TRUE(engine::Log::Contains("Nije prevucen neki tekst koini"));
  Store::SetInt("brojKoina", 7000);  // a mini-game's end screen
  engine::Runtime::ApplicationPause(false);
  // Checked before any frame: the counter jumps straight to 7000, where a normal step from 500
  // would show 900.
  EXPECT_EQ(coinsText->text, "7000");
  Frame();
  // The shown number was moved along with the text, so the next frame has no gap left to count.
  EXPECT_EQ(coinsText->text, "7000");
  EXPECT_EQ(k->trenutnoPrikazanBrojKoina, 7000);
}

TEST_F(Coins, DisablingStoresBothBalances) {
  CoinsKontroler* k = Make(false);
  // The statics are changed without the controller's methods, so the values found in the store can
  // only come from its deactivation.
  Konstante::brojKoina = 321;
  Konstante::brojDijamanata = 12;
  k->gameObject().SetActive(false);
  EXPECT_EQ(Store::GetInt("brojKoina"), 321);
  EXPECT_EQ(Store::GetInt("brojDijamanata"), 12);
}

TEST_F(Coins, InstanceIsTheLatestControllerUntilItGoes) {
  CoinsKontroler* k = Make(false);
  EXPECT_EQ(CoinsKontroler::instance, k);
  engine::Destroy(&k->gameObject());
  Frame();
  EXPECT_EQ(CoinsKontroler::instance, nullptr);
}

// Coins won in a scene without counters go to the stored balance (a
// missing one counting as 0) and to memory; with a controller it adds them.
TEST_F(Coins, WinsReachTheBalanceWithOrWithoutAController) {
  // No controller exists yet, so the win is added to the stored balance, here missing and taken as
  // 0, and copied to memory.
  CoinsKontroler::DodajKoine(7);
  EXPECT_EQ(Store::GetInt("brojKoina"), 7);
  EXPECT_EQ(Konstante::brojKoina, 7);
  Store::SetInt("brojKoina", 99999995);
  // The cap holds without a controller too: 99999995 + 10 ends at 99999999.
  CoinsKontroler::DodajKoine(10);
  EXPECT_EQ(Store::GetInt("brojKoina"), 99999999);

  Store::SetInt("brojKoina", 500);
  Make(false);
  Konstante::brojKoina = 600;  // spent and won since, not stored yet
  // With a controller the memory value counts, not the stored 500: 600 + 5 = 605, which is then
  // stored as well.
  CoinsKontroler::DodajKoine(5);
  EXPECT_EQ(Konstante::brojKoina, 605);
  EXPECT_EQ(Store::GetInt("brojKoina"), 605);

  CoinsKontroler::PocetnaStanja(1800, 80);
  EXPECT_EQ(Store::GetInt("brojKoina"), 1800);
  EXPECT_EQ(Store::GetInt("brojDijamanata"), 80);
}

}  // namespace
