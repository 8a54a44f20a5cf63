// The living room's decoration screen: the diamonds a coin shortfall
// costs, paying with coins into a timed unlock, finishing it with
// diamonds, the two dialogs of a shortfall, the exchange, and the taps.
#include <gtest/gtest.h>

#include <string>

#include "core/CoinsKontroler.h"
#include "core/PlayerPrefs.h"
#include "core/SelectButtonInterface.h"
#include "decor/DecorDnevnaInterfejs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/values/WallClock.h"
#include "mainscene/KontrolaDijaloga.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "tests/core/StoreFixture.h"

namespace {
using K = Konstante;
using Ekran = DecorDnevnaInterfejs;

// Missing coins are divided by fifty and ties go to the even number: 75 is 1.5 and gives 2, 125 is
// 2.5 and also gives 2, 175 is 3.5 and gives 4. One missing coin would round to 0 but still costs
// 1, so a shortfall is not free.
TEST(DecorEkranDijamanti, ShortfallCostsOneDiamondPerFiftyCoinsHalfToEven) {
  struct Case { int missing, diamonds; };
  for (Case c : {Case{1, 1}, {50, 1}, {51, 1}, {74, 1}, {75, 2}, {125, 2}, {126, 3}, {175, 4}, {225, 4}})
    EXPECT_EQ(Ekran::DijamantiZaKoine(c.missing), c.diamonds) << c.missing;
}

class DecorEkran : public StoreFixture {
 protected:
  DecorDnevna* m = nullptr;
  Ekran* s = nullptr;
  SelectButtonInterface* dugme = nullptr;
  KontrolaDijaloga* dijalozi = nullptr;

  void SetUp() override {
    StoreFixture::SetUp();
    engine::WallClock::SetFixedOffset(0);
    // The clock is set in microseconds since the Unix epoch, and the zero offset makes local time
    // equal UTC. The tests move it on with Advance.
    engine::WallClock::Set(1'800'000'000'000'000);
    K::level = 1;
    K::promenioDecorSobe = false;
    K::dialogActive = false;
    auto* bal = engine::GameObject::Create("Balances");
    bal->AddComponent<CoinsKontroler>();
    // The living room's four kinds; walls 1 sells for 100 with a minute's unlock.
    auto* o = engine::GameObject::Create("Decor");
    // Activation loads the model, so the categories must be in place before the object is switched
    // on.
    o->SetActive(false);
    m = o->AddComponent<DecorDnevna>();
    for (int k = 0; k < 4; ++k) {
      DecorDnevna::Category c;
      // Positions 0, 1, 2, 3 get types 0, 2, 1, 3. The tests address walls by position 2, whose
      // type value is 1, so the two numbers can't be swapped.
      c.categoryType = static_cast<DecorSobaDnevna::Type>(k == 0 ? 0 : k == 1 ? 2 : k == 2 ? 1 : 3);
      for (int i = 0; i < 2; ++i) {
        DecorDnevna::Element e;
        e.unlockAtLvl = 1;
        // The commas keep all three assignments under the if, so element 0 stays free with no
        // unlock time.
        if (i == 1) e.price = 100, e.minutesUntilUnlock = 1, e.unlockNowPrice = 3;
        c.elements.push_back(e);
      }
      c.elements[0].active = c.elements[0].current = true;
      m->catArray.push_back(c);
    }
    o->SetActive(true);
    auto* d = engine::GameObject::Create("Dijalozi");
    dijalozi = d->AddComponent<KontrolaDijaloga>();
    // Thirty-two dialogs make positions 10 and 30 valid, and all start closed so that Open reports
    // what a tap opened.
    for (int i = 0; i <= 31; ++i) {
      auto* x = engine::GameObject::Create("Dijalog" + std::to_string(i));
      x->SetActive(false);
      dijalozi->dijaloziSvi.push_back(x);
    }
    auto* n = engine::GameObject::Create("KontrolaProtoka")->AddComponent<KontrolaProtokaKrozEkrane>();
    n->dijalozi = dijalozi;
    auto* e = engine::GameObject::Create("HUDDecorDnevna");
    // Kept inactive until the model, the flow controller and the button are assigned, as the
    // screen uses them once it is on.
    e->SetActive(false);
    s = e->AddComponent<Ekran>();
    s->logicScript = m;
    s->ControlFlow = n;
    auto* b = engine::GameObject::Create("SelectButtons");
    // The button shows its state by which child is active, so the children's order has to follow
    // the SelectButtonType values.
    for (int i = 0; i < 10; ++i) engine::GameObject::Create("Stanje" + std::to_string(i))->transform().SetParent(&b->transform());
    b->AddComponent<engine::BoxCollider>();
    dugme = b->AddComponent<SelectButtonInterface>();
    s->btnSelect = b;
    e->SetActive(true);
    Frames(1);
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0 / 60);
  }
  // Gives the index of the first active child. With none active it gives -1, which fails the
  // comparisons instead of passing for state 0.
  int Shown() const {
    for (int i = 0; i < dugme->transform().childCount(); ++i)
      if (dugme->transform().GetChild(i)->gameObject().activeSelf()) return i;
    return -1;
  }
  bool Open(int dialog) const { return dijalozi->dijaloziSvi[static_cast<size_t>(dialog)]->activeSelf(); }
  // Walls element 1 on view, as the arrow brings it.
  void NextWalls() { s->ClickOnButton(2, Ekran::NextOrPrev::next); }
};

TEST_F(DecorEkran, OpensOnTheAppliedWallsAndStepsToTheNextForSale) {
  EXPECT_EQ(s->activeButtonIndex, 2);
  EXPECT_EQ(m->getCurrentElementIndex(2), 0);
  EXPECT_EQ(Shown(), static_cast<int>(SelectButtonInterface::SelectButtonType::Selected));
  NextWalls();
  EXPECT_EQ(m->getCurrentElementIndex(2), 1);
  EXPECT_EQ(Shown(), static_cast<int>(SelectButtonInterface::SelectButtonType::Buy));
}

// Both balances sit exactly on the price, 100 coins and 3 diamonds, so a check for strictly more
// would fail here. The same button first pays and then finishes, depending on the element's state.
TEST_F(DecorEkran, EqualCoinsBuyIntoATimedUnlockAndEqualDiamondsFinishIt) {
  K::brojKoina = 100;
  K::brojDijamanata = 3;
  NextWalls();
  s->ClickedSelectedButton();
  EXPECT_EQ(K::brojKoina, 0);
  EXPECT_TRUE(PlayerPrefs::HasKey("unlockingDnevnaTimeC2E1"));
  EXPECT_EQ(Shown(), static_cast<int>(SelectButtonInterface::SelectButtonType::Unlocking));
  // Paying starts the unlock but doesn't apply the walls, so the room isn't marked as changed yet.
  EXPECT_FALSE(K::promenioDecorSobe);
  s->ClickedSelectedButton();  // unlock now, paid, and applied at once
  EXPECT_EQ(K::brojDijamanata, 0);
  EXPECT_EQ(PlayerPrefs::GetInt("dnevnaActive2"), 1);
  EXPECT_TRUE(K::promenioDecorSobe);
  EXPECT_EQ(Shown(), static_cast<int>(SelectButtonInterface::SelectButtonType::Selected));
}

TEST_F(DecorEkran, AnUnlockAlreadyDueIsFinishedFree) {
  K::brojKoina = 100;
  K::brojDijamanata = 5;
  NextWalls();
  s->ClickedSelectedButton();
  // The unlock lasts one minute, so 60 seconds lands right on its end. No frame runs before the
  // tap, so the tap itself has to notice that the time is up; otherwise 3 of the 5 diamonds would
  // go.
  engine::WallClock::Advance(60);  // the end, before the catalogue's next check
  s->ClickedSelectedButton();
  EXPECT_EQ(K::brojDijamanata, 5);
  EXPECT_EQ(PlayerPrefs::GetInt("dnevnaActive2"), 1);
}

TEST_F(DecorEkran, ShortfallOpensTheExchangeOnlyWhenDiamondsAreMoreThanItCosts) {
  struct Case { int diamonds, dialog; };
  // Price 100 less 40 coins leaves 60 missing, and 60 / 50 rounds to 1 diamond. Holding 2 opens
  // dialog 30; holding exactly 1 is treated like holding none and opens dialog 10.
  for (Case c : {Case{2, 30}, {1, 10}, {0, 10}}) {
    // Without this, dialog 10 left open by the second case would let the third pass with nothing
    // opened.
    for (auto& d : dijalozi->dijaloziSvi) d->SetActive(false);
    K::brojKoina = 40;  // 60 short: one diamond
    K::brojDijamanata = c.diamonds;
    NextWalls();
    // The element on view carries over between rounds. From element 1 the first step wraps to 0,
    // so a second one is needed to get back to 1.
    if (m->getCurrentElementIndex(2) != 1) NextWalls();
    s->ClickedSelectedButton();
    EXPECT_TRUE(Open(c.dialog)) << c.diamonds;
    EXPECT_EQ(K::brojKoina, 40);
  }
  EXPECT_EQ(K::brojKoinaKojiFaleDoCene, 60);
  EXPECT_EQ(K::brojDijamantaZaTrade, 1);
  // The exchange confirmed: every coin and the diamond go, the unlock starts.
  K::brojDijamanata = 2;
  // The balances go from 40 coins and 2 diamonds to 0 and 1.
  s->BuyItem();
  EXPECT_EQ(K::brojKoina, 0);
  EXPECT_EQ(K::brojDijamanata, 1);
  EXPECT_EQ(Shown(), static_cast<int>(SelectButtonInterface::SelectButtonType::Unlocking));
}

TEST_F(DecorEkran, BackKeyClosesIntoTheRoomUnlessADialogIsOpen) {
  // The blocked press comes first, while the screen is still open. Room 5 is a marker: it stays if
  // the key was ignored and turns to 0 if the screen closed.
  for (bool dialog : {true, false}) {
    K::kojaSoba = 5;
    K::dialogActive = dialog;
    engine::Input::Back();
    Frames(2);
    EXPECT_EQ(K::kojaSoba, dialog ? 5 : 0) << dialog;
  }
  K::dialogActive = false;
}

}  // namespace
