// The buy-or-select button: which child and collider each state shows, the
// countdown's text and fill, and the blink that ends a timed unlock in Select.
#include <gtest/gtest.h>

#include <string>

#include "core/SelectButtonInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/values/DateTime.h"
#include "engine/values/WallClock.h"
#include "tests/core/StoreFixture.h"

using Tip = SelectButtonInterface::SelectButtonType;
using engine::TimeSpan;

namespace {

class Button : public StoreFixture {
 protected:
  SelectButtonInterface* b = nullptr;
  engine::GameObject* ime = nullptr;
  engine::Text* countdown = nullptr;
  engine::Image* bar = nullptr;
  engine::RectTransform* marker = nullptr;

  void SetUp() override {
    StoreFixture::SetUp();
    engine::WallClock::SetFixedOffset(0);
    engine::WallClock::Set(1'800'000'000'000'000);
  }
  // A button with `children` state looks.
  void Make(const std::string& name, int children) {
    auto* o = engine::GameObject::Create(name);
    for (int i = 0; i < children; ++i) engine::GameObject::Create("Stanje" + std::to_string(i))->transform().SetParent(&o->transform());
    o->AddComponent<engine::BoxCollider>();
    o->AddComponent<engine::CapsuleCollider>();
    b = o->AddComponent<SelectButtonInterface>();
    ime = engine::GameObject::Create("Ime");
    b->imeDela = ime;
    countdown = b->transform().GetChild(9)->gameObject().AddComponent<engine::Text>();
    b->unlockingInTimeText = countdown;
    bar = b->transform().GetChild(9)->gameObject().AddComponent<engine::Image>();
    b->fill = bar;
    auto* m = engine::GameObject::Create("Marker");
    marker = m->AddComponent<engine::RectTransform>();
    b->rightPart = marker;
    b->Activate(Tip::Buy);  // the screens show a state at once
    engine::Runtime::Step(1.0 / 60);
  }
  std::string Shown() const {
    std::string s;
    for (int i = 0; i < b->transform().childCount(); ++i)
      if (b->transform().GetChild(i)->gameObject().activeSelf()) s += std::to_string(i) + " ";
    return s;
  }
  bool Box() const { return b->gameObject().GetComponent<engine::BoxCollider>()->enabled(); }
  bool Capsule() const { return b->gameObject().GetComponent<engine::CapsuleCollider>()->enabled(); }
  static void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine::Runtime::Step(1.0 / 60);
  }
};

TEST_F(Button, EachStateShowsItsOwnLookAndTapArea) {
  Make("SelectButtonsDecor", 10);
  b->Activate(Tip::Buy);
  EXPECT_EQ(Shown(), "4 ");
  b->Activate(Tip::Unlocking);
  EXPECT_EQ(Shown(), "9 ");
  EXPECT_TRUE(Capsule());
  EXPECT_FALSE(Box());
  EXPECT_FALSE(ime->activeSelf());
  // Back to buying: the box and the name return.
  b->Activate(Tip::Buy);
  EXPECT_EQ(Shown(), "4 ");
  EXPECT_TRUE(Box());
  EXPECT_FALSE(Capsule());
  EXPECT_TRUE(ime->activeSelf());
  // A decoration button has no diamond look: nothing shows.
  b->Activate(Tip::BuyDiamonds);
  EXPECT_EQ(Shown(), "");

  Make("SelectButtonsDressUp", 12);
  b->Activate(Tip::WatchVideo);
  EXPECT_EQ(Shown(), "11 ");
  b->Activate(Tip::Premium);
  EXPECT_EQ(Shown(), "3 ");
  b->SetUnlockAtLevelText(7);
  b->lockedUntilText = countdown;
  b->SetUnlockAtLevelText(7);
  EXPECT_EQ(countdown->text, "lvl 7");
}

TEST_F(Button, TheCountdownShowsMinutesUnderAnHourAndNoDays) {
  Make("SelectButtonsDecor", 10);
  struct Case {
    TimeSpan left;
    const char* text;
  } cases[] = {{TimeSpan::FromSeconds(59 * 60 + 59), "59:59"},
               {TimeSpan::FromSeconds(3605), "1:00:05"},
               {TimeSpan::FromHours(25), "1:00:00"},
               {TimeSpan::FromSeconds(425), "07:05"}};
  for (const auto& c : cases) {
    b->SetUnlockAtTime(engine::DateTime::Now() + c.left, TimeSpan::FromHours(48));
    EXPECT_EQ(countdown->text, c.text);
  }
  // The bar: empty at the start, the marker at its left end.
  b->SetUnlockAtTime(engine::DateTime::Now() + TimeSpan::FromHours(2), TimeSpan::FromHours(2));
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
  EXPECT_NEAR(marker->transform().localPosition().x, -54.45f, 1e-4);
  // Half way (the same end keeps the length it began with).
  engine::WallClock::Advance(3600);
  b->SetUnlockAtTime(b->dt, TimeSpan::FromHours(9));
  EXPECT_NEAR(bar->fillAmount(), 0.5f, 1e-6);
  EXPECT_NEAR(marker->transform().localPosition().x, 0.5f * 34.64f - 54.45f, 1e-4);
}

TEST_F(Button, ARunOutUnlockBlinksThenTurnsIntoSelect) {
  Make("SelectButtonsDecor", 10);
  b->SetUnlockAtTime(engine::DateTime::Now() + TimeSpan::FromSeconds(2.5), TimeSpan::FromSeconds(10));
  b->Activate(Tip::Unlocking);
  Seconds(2.5);
  EXPECT_EQ(Shown(), "9 ");
  // The refresh at 3 s finds the end reached; it blinks for a second.
  Seconds(0.55);
  EXPECT_EQ(countdown->text, "00:00");
  Seconds(0.1);
  EXPECT_EQ(countdown->text, "");
  // 1.1 s after the refresh that found the end: Select, not before.
  Seconds(0.9);
  EXPECT_EQ(Shown(), "9 ");
  Seconds(0.1);
  EXPECT_EQ(Shown(), "2 ");
  EXPECT_TRUE(Box());
}

TEST_F(Button, ABlinkStillRunningDoesNotEndTheNextItemsUnlock) {
  Make("SelectButtonsDecor", 10);
  b->SetUnlockAtTime(engine::DateTime::Now() - TimeSpan::FromSeconds(1), TimeSpan::FromSeconds(10));
  Seconds(0.5);
  // The player browses on to an item whose unlock runs for an hour.
  b->SetUnlockAtTime(engine::DateTime::Now() + TimeSpan::FromHours(1), TimeSpan::FromHours(2));
  b->Activate(Tip::Unlocking);
  Seconds(2);
  EXPECT_EQ(Shown(), "9 ");
  EXPECT_EQ(countdown->text, "59:58");
}

}  // namespace
