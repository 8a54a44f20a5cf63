// The dress-up room on the real main scene: the purchase roads, the coin
// shortfall and its two dialogs, the video's reward, taps and turning her,
// and the outfit summary.
#include "beauty/wardrobe/DressUpSoba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "beauty/wardrobe/DressCharacter.h"
#include "beauty/wardrobe/MenjacnicaDijalog.h"
#include "beauty/wardrobe/UnlockNowDijalog.h"
#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PlayerPrefsX.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "mainscene/Komunikacija.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using K = Konstante;
using Src = Konstante::DayType;
// Index of the outfits in catArray; the same 3 ends the store keys the tests read,
// characterActive3 and boughtCharacter3.
constexpr int kOutfiti = 3;
constexpr const char* kSoba = "SobeHUD/10ChangeDressUp";

// Opens the dress-up room once per test and keeps pointers to the room, its model, the HUD camera
// and the two dialogs. A test sets the balances and offers an element, acts through the room or a
// dialog, then reads the result from the element, the statics in K and PlayerPrefs. Those statics
// outlive a test, so SetUp and the tests put back the ones they depend on.
class DressUp : public GlavnaScenaFixture {
 public:
  void SetUp() override {
    GlavnaScenaFixture::SetUp();
    // Static, and false once a summary has been sent, so it is raised again here or the summary
    // test would depend on which test ran before it.
    DressUpSoba::jednomPosaljiNaFirebase = true;
    nav()->UpaliDressUpSobu();
    Frames(2);
    room = At(kSoba)->GetComponent<DressUpSoba>();
    ASSERT_NE(room, nullptr);
    model = room->logicScript.get();
    ASSERT_NE(model, nullptr);
    hud = At("Kamere/HudCamera")->GetComponent<engine::Camera>();
    exchange = At("Dijalozi/MenjacnicaDijalog")->GetComponent<MenjacnicaDijalog>();
    unlock = At("Dijalozi/UnlockNowDijalog")->GetComponent<UnlockNowDijalog>();
    ASSERT_TRUE(exchange && unlock);
    // Level 1 decides what is locked: an Offer from level 1 can be bought at once, one from level
    // 5 shows the lock.
    K::level = 1;
    Balances(1000, 80);
    // The hub asks for the videos and pays them out.
    if (!Komunikacija::instance) engine::GameObject::Create("Komunikacija")->AddComponent<Komunikacija>();
    Frames(1);
  }
  static void Balances(int coins, int diamonds) {
    K::brojKoina = coins;
    K::brojDijamanata = diamonds;
  }
  // Outfit e offered by `tip` at `price` from level `lvl`, brought on view.
  DressCharacter::Element& Offer(int e, Src tip, int price, int lvl = 1) {
    // A reference into the model's own array, returned to the caller, so that el.bought read after
    // a click shows what the purchase did. Keep it as auto& at the call; a copy would stay
    // unbought whatever happened.
    DressCharacter::Element& el = model->catArray[kOutfiti].elements[e];
    el.tipOtklj = tip;
    el.price = price;
    el.unlockAtLvl = lvl;
    el.bought = false;
    el.switchedToBuyableDiamonds = false;
    // The element has to be on view before the button is chosen, since the button's look is worked
    // out for the element shown.
    model->ViewElement(kOutfiti, e);
    room->SetAppropriateSelectButton();
    return el;
  }
  // Worn, stored and reported to the rooms.
  void ExpectWorn(int e) {
    const auto& el = model->catArray[kOutfiti].elements[e];
    EXPECT_TRUE(el.bought);
    EXPECT_TRUE(el.active);
    // The default -1 matches no element, so a key that was never written fails too.
    EXPECT_EQ(PlayerPrefs::GetInt("characterActive3", -1), e);
    EXPECT_TRUE(K::promenioOutFit);
    EXPECT_EQ(room->stanje, DressUpSoba::SelectButtonType::Selected);
  }
  bool Look(const std::string& name) { return Shown(std::string(kSoba) + "/SelectButtonsDressUp/" + name); }
  // Pixels as the HUD camera sees them, which is what the Input calls take.
  engine::Vector3 OnScreen(const std::string& path) {
    return hud->WorldToScreenPoint(At(path)->transform().position());
  }
  DressUpSoba* room = nullptr;
  DressCharacter* model = nullptr;
  engine::Camera* hud = nullptr;
  MenjacnicaDijalog* exchange = nullptr;
  UnlockNowDijalog* unlock = nullptr;
};

TEST_F(DressUp, EveryPaymentEndsBoughtWornAndStored) {
  struct Case {
    const char* name;
    Src tip;
    int price, lvl, coins, diamonds;
    std::function<void(DressUp&)> pay;
    // A negative diamondsAfter is a marker and not a balance; 0 could not serve, because spending
    // all the diamonds really ends at 0.
    int coinsAfter, diamondsAfter;
  };
  auto action = [](DressUp& t) { t.room->ClickedSelectedButton(); };
  auto video = [](DressUp& t) {
    // The video has to count as loaded before the button is chosen again: Offer has already picked
    // a look, and without a video that would be the one for diamonds.
    K::imaVideoReklame = true;
    t.room->SetAppropriateSelectButton();
    t.room->ClickedSelectedButton();
    EXPECT_TRUE(K::pustenVideoZaDressUp);
    Komunikacija::instance->OdgledaoVideoReklame("dressup");
    EXPECT_FALSE(K::pustenVideoZaDressUp);
    K::imaVideoReklame = false;
  };
  // Builds a payment that goes through a dialog. The pointer is captured by value, so the inner
  // function stays valid after this one returns.
  auto dialog = [](MenjacnicaDijalog* d) {
    return [d](DressUp& t) {
      t.room->ClickedSelectedButton();
      Frames(1);
      EXPECT_TRUE(d->gameObject().activeInHierarchy());
      d->KlikNa2DObjekat("BuyDugme");
      EXPECT_FALSE(d->gameObject().activeInHierarchy());
    };
  };
  // A price equal to the balance is still affordable: 150 coins for 150 leaves 0, and 20 diamonds
  // for 20 leaves 0. Unlocking leaves the 1000 coins alone and takes only diamonds. In the
  // exchange 100 coins meet a price of 150, so the missing 50 cost one diamond: 80 becomes 79 and
  // the coins go to 0.
  const Case cases[] = {
      {"coins", Src::Default, 150, 1, 1000, 80, action, 850, 80},
      {"coins, all of them", Src::Default, 150, 1, 150, 80, action, 0, 80},
      {"diamonds, all of them", Src::Diamonds, 20, 1, 1000, 20, action, 1000, 0},
      {"video", Src::WatchVideo, 0, 0, 1000, 80, video, 1000, 80},
      {"unlock now", Src::Default, 150, 5, 1000, 80, dialog(unlock), 1000, -1},
      {"exchange", Src::Default, 150, 1, 100, 80, dialog(exchange), 0, 79},
  };
  // Each case gets its own element, 5 to 10, so none starts out worn from the case before.
  int e = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lowered before each payment, so that ExpectWorn sees it raised by this one.
    K::promenioOutFit = false;
    Balances(c.coins, c.diamonds);
    Offer(e, c.tip, c.price, c.lvl);
    c.pay(*this);
    ExpectWorn(e);
    EXPECT_EQ(K::brojKoina, c.coinsAfter);
    // -1: less the unlock-now price the room worked out.
    EXPECT_EQ(K::brojDijamanata, c.diamondsAfter < 0 ? c.diamonds - K::brojDijamanataZaUnlockNow : c.diamondsAfter);
    ++e;
  }
}

TEST_F(DressUp, ACoinShortfallCostsDiamondsByFiftiesAndOpensTheDialogThatFits) {
  struct Case {
    int missing, diamonds;
    const char* dialog;  // what opens
    int trade;
  };
  // The expected trades equal missing / 50 rounded to the nearest whole, halves to the even side,
  // and at least 1: 1 gives 0.02 and so 1, 74 gives 1.48 and so 1, 75 gives 1.5 and so 2, 125
  // gives 2.5 and so 2, 126 gives 2.52 and so 3, 175 gives 3.5 and so 4. A trade of 0 marks the
  // row where no exchange opens.
  const Case cases[] = {
      {1, 80, "MenjacnicaDijalog", 1},      {50, 80, "MenjacnicaDijalog", 1}, {74, 80, "MenjacnicaDijalog", 1},
      {75, 80, "MenjacnicaDijalog", 2},     {120, 80, "MenjacnicaDijalog", 2}, {125, 80, "MenjacnicaDijalog", 2},
      {126, 80, "MenjacnicaDijalog", 3},    {175, 80, "MenjacnicaDijalog", 4},
      {120, 2, "NotEnoughCoinsDijalog", 0},  // the exchange's diamonds equal the balance: not enough
      {120, 3, "MenjacnicaDijalog", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    // Closes what the previous case opened; otherwise a dialog left over could pass for the one
    // expected now.
    nav()->UgasiSveDijalogeBezPustanjeAnimcije();
    Balances(100, c.diamonds);
    K::brojDijamantaZaTrade = 0;
    // With 100 coins in hand, a price of 100 + missing leaves exactly the shortfall under test.
    // Nothing is bought in this test, so element 5 serves all the cases.
    auto& el = Offer(5, Src::Default, 100 + c.missing);
    room->ClickedSelectedButton();
    Frames(1);
    EXPECT_TRUE(Shown(std::string("Dijalozi/") + c.dialog));
    EXPECT_FALSE(el.bought);
    EXPECT_EQ(K::brojKoina, 100);
    if (c.trade) {
      EXPECT_EQ(K::brojKoinaKojiFaleDoCene, c.missing);
      EXPECT_EQ(K::brojDijamantaZaTrade, c.trade);
      EXPECT_NE(exchange->tradeText->text.find(std::to_string(c.missing)), std::string::npos)
          << exchange->tradeText->text;
      EXPECT_EQ(exchange->tradeText->text.find("{number}"), std::string::npos);
      EXPECT_EQ(exchange->diamondsText->text, std::to_string(c.trade));
    }
  }
}

TEST_F(DressUp, ThePlaceholdersAreTheBareWordsInArabic) {
  struct Case {
    const char* jezik;
    const char* text;
    const char* placeholder;
    const char* arabic;
    const char* out;
  };
  // The second row has the placeholder twice and expects both replaced.
  const Case cases[] = {
      {"Engleski", "You need {number} more coins", "{number}", "number", "You need 120 more coins"},
      {"Engleski", "[X] and [X]", "[X]", "X", "120 and 120"},
      {"Arapski", "number تحتاج", "{number}", "number", "120 تحتاج"},
      {"Arapski", "X المستوى", "[X]", "X", "120 المستوى"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Zameni is not handed the language, so it must be in the store before the call.
    PlayerPrefs::SetString("jezik", c.jezik);
    EXPECT_EQ(MenjacnicaDijalog::Zameni(c.text, c.placeholder, c.arabic, 120), c.out);
  }
}

TEST_F(DressUp, TheExchangeBuysHereWhenADecorScreenIsShownToo) {
  engine::GameObject* decor = engine::GameObject::Create("DecorEkran");
  // Gives the exchange a decor screen as well; the purchase must still go to the outfit, taking
  // the 100 coins and the missing 50 in diamonds.
  exchange->dnevnaSoba = decor;
  Balances(100, 80);
  auto& el = Offer(6, Src::Default, 150);
  room->ClickedSelectedButton();
  exchange->KlikNa2DObjekat("BuyDugme");
  EXPECT_TRUE(el.bought);
  EXPECT_EQ(K::brojKoina, 0);
}

TEST_F(DressUp, UnlockNowOneDiamondShortOpensTheDiamondShopAndKeepsTheLock) {
  auto& el = Offer(7, Src::Default, 150, 5);
  EXPECT_TRUE(Look("1.LockedUntilLevel"));
  room->ClickedSelectedButton();
  Frames(1);
  EXPECT_EQ(UnlockNowDijalog::kojiLevel, 5);
  ASSERT_TRUE(Shown("Dijalozi/UnlockNowDijalog"));
  EXPECT_NE(unlock->lockedText->text.find('5'), std::string::npos) << unlock->lockedText->text;
  EXPECT_EQ(unlock->diamondsText->text, std::to_string(K::brojDijamanataZaUnlockNow));
  // Lowered only after the dialog is open, so the buy click has to check the balance of that
  // moment. The price is read back and not written as a number, because the room works it out.
  K::brojDijamanata = K::brojDijamanataZaUnlockNow - 1;
  unlock->KlikNa2DObjekat("BuyDugme");
  Frames(1);
  EXPECT_TRUE(K::diamondsShop);
  EXPECT_TRUE(K::shopIzDressUp);
  EXPECT_FALSE(el.bought);
  EXPECT_EQ(el.unlockAtLvl, 5);
}

TEST_F(DressUp, WithNoVideoLoadedAVideoElementSellsForTenDiamonds) {
  K::imaVideoReklame = false;
  Offer(8, Src::WatchVideo, 0, 0);
  EXPECT_TRUE(Look("10.BuyDiamonds"));
  EXPECT_FALSE(Look("11.WatchVideo"));
  EXPECT_EQ(model->getCurrentElementPrice(), 10);
  // The switch to diamonds is not final: once a video is loaded, choosing the button again brings
  // the video look back.
  K::imaVideoReklame = true;
  room->SetAppropriateSelectButton();
  EXPECT_TRUE(Look("11.WatchVideo"));
  K::imaVideoReklame = false;
}

TEST_F(DressUp, AVideoRewardGoesToTheElementTappedEvenAfterBrowsingAwayOrLeaving) {
  K::imaVideoReklame = true;
  Offer(9, Src::WatchVideo, 0, 0);
  room->ClickedSelectedButton();
  room->ClickOnNonCostumesButton(kOutfiti, DressUpSoba::NextOrPrev::next);  // browsed away
  // Without this the test could pass with 9 still on view, proving nothing about browsing away.
  ASSERT_NE(model->getCurrentElementIndex(kOutfiti), 9);
  Komunikacija::instance->OdgledaoVideoReklame("dressup");
  ExpectWorn(9);
  // The reward also brings the view back to the element it was paid for.
  EXPECT_EQ(model->getCurrentElementIndex(kOutfiti), 9);

  // Asked for in the room, paid after she left it: hers, not worn.
  Offer(10, Src::WatchVideo, 0, 0);
  room->ClickedSelectedButton();
  room->Exit();
  Frames(1);
  ASSERT_FALSE(Shown(kSoba));
  Komunikacija::instance->OdgledaoVideoReklame("dressup");
  EXPECT_TRUE(model->catArray[kOutfiti].elements[10].bought);
  EXPECT_TRUE(PlayerPrefsX::GetBoolArray("boughtCharacter3", false, 32)[10]);
  // Outfit 10 is now owned, but the stored worn one is still 9 from the first half.
  EXPECT_EQ(PlayerPrefs::GetInt("characterActive3", -1), 9);
  K::imaVideoReklame = false;
}

TEST_F(DressUp, OnlyAQuickReleaseOnThePressedButtonActs) {
  struct Case {
    const char* name;
    const char* release;
    int frames;  // between press and release, at 60 a second
    bool acts;
  };
  // The release comes one frame after the wait, so 2 frames make 3/60 = 0.05 s and 16 make 17/60,
  // about 0.28 s, past the limit. The last row is quick enough and fails only by its place.
  const Case cases[] = {{"quick", "btnRight", 2, true},
                        {"after 0.25 s", "btnRight", 16, false},
                        {"over another button", "btnLeft", 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = room->ElementName->text;
    engine::Vector3 down = OnScreen(std::string(kSoba) + "/btnRight");
    engine::Vector3 up = OnScreen(std::string(kSoba) + "/" + c.release);
    engine::Input::PointerDown(down.x, down.y);
    Frames(c.frames);
    // The pointer is moved and given a frame before it is lifted, so the release is seen at its
    // new place.
    engine::Input::PointerMove(up.x, up.y);
    Frames(1);
    engine::Input::PointerUp(up.x, up.y);
    Frames(1);
    // The element's name stands for the browsing: it changes exactly when the tap acted.
    EXPECT_EQ(room->ElementName->text != before, c.acts) << before << " -> " << room->ElementName->text;
    // Steps back for the next case.
    if (c.acts) room->ClickOnNonCostumesButton(room->activeButtonIndex, DressUpSoba::NextOrPrev::previous);
  }
}

TEST_F(DressUp, ADragOfNinetyPixelsTurnsHerBackAndClosingTurnsHerFront) {
  EXPECT_TRUE(Shown(std::string(kSoba) + "/Okret"));
  engine::Vector3 p = OnScreen("SobeHUD/PozadinaCol");
  engine::Input::PointerDown(p.x, p.y);
  Frames(1);
  EXPECT_FALSE(Shown(std::string(kSoba) + "/Okret"));  // the hint goes at the first press
  engine::Input::PointerMove(p.x + 90, p.y);
  Frames(1);
  engine::Input::PointerUp(p.x + 90, p.y);
  Frames(1);
  const float y = room->rotateTransform->transform().localEulerAngles().y;
  // Brings the angle into 0 to 360, so -90 and 270 both read as 270: 90 pixels to the right turn
  // her by -90 degrees.
  EXPECT_NEAR(std::fmod(y + 360.0f, 360.0f), 270.0f, 0.1f);
  room->Exit();
  Frames(1);
  EXPECT_NEAR(room->rotateTransform->transform().localEulerAngles().y, 0.0f, 0.01f);
}

TEST_F(DressUp, TheOutfitSummaryIsStoredOnceARun) {
  const int worn[] = {3, 0, 0, 2, 1, 0, 0};
  // Written to the store and not to the model: the summary is expected to be these seven values in
  // category order, then the level, joined by #.
  for (int c = 0; c < 7; ++c) PlayerPrefs::SetInt("characterActive" + std::to_string(c), worn[c]);
  K::level = 5;
  room->IspitajIPosaljiNaFireBase();
  EXPECT_EQ(PlayerPrefs::GetString("PoslatoNaFirebase", ""), "3#0#0#2#1#0#0#5");
  EXPECT_FALSE(DressUpSoba::jednomPosaljiNaFirebase);
  // Closed again with another outfit: nothing more this run.
  PlayerPrefs::SetInt("characterActive3", 4);
  // Category 3 now holds 4, so a summary written again would read 3#0#0#4#1#0#0#5; the old text
  // shows that the lowered flag held it back.
  room->Exit();
  EXPECT_EQ(PlayerPrefs::GetString("PoslatoNaFirebase", ""), "3#0#0#2#1#0#0#5");
}

}  // namespace
