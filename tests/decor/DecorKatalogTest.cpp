// A room's decoration catalogue: its stored keys and flags, the unlock rules
// on the element on view, timed unlocks against a pinned clock, and the
// services other parts of the game ask of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/PlayerPrefsX.h"
#include "decor/DecorDnevna.h"
#include "decor/DecorKupatilo.h"
#include "decor/DecorSpavaca.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/values/WallClock.h"
#include "mainscene/Komunikacija.h"
#include "platform/HostActivity.h"
#include "tests/core/StoreFixture.h"

namespace {
using K = Konstante;
using D = Konstante::DayType;
using El = DecorDnevna::Element;

// Sets just the level, the price and the source; tests that need times or the premium flag set
// them on the returned element.
El E(int level, int price, D src = D::Default) {
  El e;
  e.unlockAtLvl = level;
  e.price = price;
  e.tipOtklj = src;
  return e;
}

class Decor : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    K::level = 1;
  }
  // A model over `cats` (element counts per category), loaded as the scene
  // makes it active.
  template <class M = DecorDnevna>
  M* Make(const std::vector<std::vector<El>>& cats) {
    auto* o = engine::GameObject::Create("Decor");
    o->SetActive(false);
    auto* m = o->AddComponent<M>();
    for (const auto& els : cats) {
      typename M::Category c;
      for (const El& e : els) {
        // Each room has its own Element type, so the fields are copied one by one. Fields not
        // listed here, such as bought or seen, are dropped, and a test has to set them on the
        // finished model.
        typename M::Element x;
        x.unlockAtLvl = e.unlockAtLvl, x.price = e.price, x.tipOtklj = e.tipOtklj, x.premium = e.premium;
        x.hoursUntilUnlock = e.hoursUntilUnlock, x.minutesUntilUnlock = e.minutesUntilUnlock;
        x.secondsUntilUnlock = e.secondsUntilUnlock, x.localizationIndex = e.localizationIndex;
        c.elements.push_back(x);
      }
      m->catArray.push_back(c);
    }
    o->SetActive(true);
    return m;
  }
  // Clears the other current flags so that one element of the category is on view. It writes the
  // model directly and shows nothing in the room; both indices must be valid.
  static void View(DecorDnevna* m, int c, int e) {
    m->currentCategoryIndex = c;
    for (auto& x : m->catArray[static_cast<size_t>(c)].elements) x.current = false;
    m->catArray[static_cast<size_t>(c)].elements[static_cast<size_t>(e)].current = true;
  }
  // One step is a sixtieth of a second: 61 steps are just over a second and 70 about 1.17, enough
  // for the catalogue's periodic check to come round.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0 / 60);
  }
};

TEST_F(Decor, StoredKeysAndFlags) {
  // The third category is empty on purpose: it still gets a key, holding an empty string.
  DecorDnevna* m = Make({{E(1, 0), E(1, 0)}, {E(1, 0)}, {}});
  for (auto& c : m->catArray)
    for (auto& e : c.elements) EXPECT_FALSE(e.bought || e.seen || e.unlockInProgress);  // first run
  m->catArray[0].elements[1].bought = true;
  m->catArray[1].elements[0].seen = true;
  m->SetOnEnd();
  struct Case { std::string key, value; };
  const Case cases[] = {
      {"boughtDnevna0", "0|1"}, {"boughtDnevna1", "0"}, {"boughtDnevna2", ""},
      {"DnevnaSeen1", "1"},     {"unlockingDnevnaBoolArrayByCat0", "0|0"},
  };
  for (const Case& c : cases) {
    // The default "missing" tells an absent key from one that stores an empty string.
    EXPECT_EQ(PlayerPrefs::GetString(c.key, "missing"), c.value) << c.key;
    EXPECT_TRUE(PlayerPrefs::ProveriKljuc(c.key)) << c.key;
  }
  // The bathroom's keys mix two words: Bathroom for bought and seen, Kupatilo for unlocking.
  // Players' saves are found by these exact strings, so making them uniform would lose stored
  // progress.
  EXPECT_EQ(DecorKupatilo::BoughtKey(4), "boughtBathroom4");
  EXPECT_EQ(DecorKupatilo::UnlockingKey(4), "unlockingKupatiloBoolArrayByCat4");
  EXPECT_EQ(DecorDnevna::UnlockEndKey(3, 12), "unlockingDnevnaTimeC3E12");
  EXPECT_EQ(DecorKupatilo::SeenKey(0), "BathroomSeen0");
  EXPECT_EQ(DecorSpavaca::BoughtKey(2), "boughtSpavaca2");

  // A category that grew keeps its old flags; the new element reads unowned.
  DecorDnevna* grown = Make({{E(1, 0), E(1, 0), E(1, 0)}, {E(1, 0)}});
  // The stored "0|1" is laid over three elements by position. Reordering elements would therefore
  // hand flags to the wrong ones, while appending is harmless.
  EXPECT_TRUE(grown->catArray[0].elements[1].bought);
  EXPECT_FALSE(grown->catArray[0].elements[2].bought);
  EXPECT_TRUE(grown->catArray[1].elements[0].seen);
}

TEST_F(Decor, UnlockRulesOnTheElementOnView) {
  struct Case {
    int level, unlockAt, price;
    bool premium;
    int shownPrice;
    bool locked, select, buyable;
  };
  // Each missing level adds 500 to the price, up to 5000. Level 5 for an element at 8 gives 3 *
  // 500 + 300 = 1800; at 20 it would be 7800, so 5000 is shown. With price -1 and three levels
  // missing the sum is 1499. Unlock level 0 adds nothing.
  const Case cases[] = {
      {5, 8, 300, false, 1800, true, false, false},
      {5, 20, 300, false, 5000, true, false, false},
      {5, 6, 6000, false, 5000, true, false, false},  // capped below the plain price
      {2, 3, 0, false, 500, true, false, false},
      {3, 3, 0, false, 0, false, true, false},
      {3, 0, 0, false, 0, false, false, false},       // level-free: only a grant or a purchase
      {3, 0, 40, false, 40, false, false, false},
      {2, 5, 300, true, 1800, false, false, false},   // premium is never held by level
      {9, 5, -1, false, -1, false, true, false},      // negative price: never locked nor buyable
      {2, 5, -1, false, 1499, false, false, false},
      {4, 2, 250, false, 250, false, false, true},
  };
  for (const Case& c : cases) {
    El e = E(c.unlockAt, c.price);
    e.premium = c.premium;
    DecorDnevna* m = Make({{e}});
    View(m, 0, 0);
    // The level is set after the model has loaded, so the answers must come from the level at the
    // time of asking.
    K::level = c.level;
    SCOPED_TRACE(testing::Message() << "level " << c.level << " at " << c.unlockAt << " price " << c.price);
    EXPECT_EQ(m->getCurrentElementPrice(), c.shownPrice);
    EXPECT_EQ(m->IsCurrentElementLocked(), c.locked);
    EXPECT_EQ(m->IsCurrentElementSelect(), c.select);
    EXPECT_EQ(m->IsCurrentElementBuyable(), c.buyable);
  }
}

TEST_F(Decor, NothingOnViewAnswersNoAndChangesNothing) {
  El e = E(1, 100);
  e.hoursUntilUnlock = 1;
  DecorDnevna* m = Make({{e, E(1, 0, D::Chest1)}});
  m->currentCategoryIndex = 0;  // nothing marked current
  // Index 1000 stands for no element on view; callers must not use it as a position.
  EXPECT_EQ(m->getCurrentElementIndex(0), 1000);
  EXPECT_FALSE(m->IsCurrentElementSelect() || m->IsCurrentElementBuyable() || m->IsCurrentElementPremium() ||
               m->IsCurrentElementUnlockingAtTheMoment());
  EXPECT_EQ(m->getCurrentElementPrice(), 0);
  EXPECT_EQ(m->GetUnlockNowPriceOfCurrentElement(), 0);
  EXPECT_EQ(m->GetTotalUnlockTimeOfCurrentElement(), engine::TimeSpan());
  // These three change state and take no index, so they have to check for themselves that an
  // element is on view.
  m->SetCurrentElementBought();
  m->SetCurrentElementUnlockingInProgress();
  m->ImmediateUnlockOfCurrentElement();
  EXPECT_TRUE(m->listForUnlocking.empty());
  for (auto& x : m->catArray[0].elements) EXPECT_FALSE(x.bought || x.unlockInProgress);
  // Using 1000 unchecked would leave a stray end time stored under unlockingDnevnaTimeC0E1000.
  EXPECT_FALSE(PlayerPrefs::HasKey(DecorDnevna::UnlockEndKey(0, 1000)));
  m->currentCategoryIndex = 7;  // no such category either
  EXPECT_FALSE(m->IsCurrentElementSelected());
}

// The parameter is the zone's offset from UTC in seconds, so each test here runs once per zone and
// catches a mix-up of local and UTC time.
class TimedUnlock : public Decor, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    Decor::SetUp();
    engine::WallClock::SetFixedOffset(GetParam());
    PinLocal(10, 15, 20);
  }
  void TearDown() override {
    // The offset is static and would otherwise carry over into tests that don't set one.
    engine::WallClock::SetFixedOffset(std::nullopt);
    Decor::TearDown();
  }
  // The wall clock at this local time of 26 December 2026.
  void PinLocal(int h, int m, int s) {
    engine::DateTime local = *engine::DateTime::Make(2026, 12, 26, h, m, s);
    // Local time less the offset is UTC: 10:15:20 becomes 09:15:20 at +3600 and 15:15:20 at
    // -18000. Ticks are 100 nanoseconds, so dividing by 10 gives the microseconds that Set takes.
    int64_t utcTicks = local.Ticks() - GetParam() * engine::TimeSpan::TicksPerSecond;
    engine::WallClock::Set((utcTicks - engine::DateTime::UnixEpochTicks) / 10);
  }
  static El Timed(int h, int m, int s) {
    El e = E(1, 300);
    e.hoursUntilUnlock = h, e.minutesUntilUnlock = m, e.secondsUntilUnlock = s;
    return e;
  }
};

TEST_P(TimedUnlock, EndsAtLocalNowPlusItsLengthAndIsOwnedAtTheNextCheck) {
  DecorDnevna* m = Make({{Timed(1, 30, 0)}});
  View(m, 0, 0);
  m->SetCurrentElementUnlockingInProgress();
  auto end = engine::DateTime::ParseStored(PlayerPrefs::GetString(DecorDnevna::UnlockEndKey(0, 0)));
  ASSERT_TRUE(end);
  // 10:15:20 plus 1 h 30 min, the same in both zones.
  EXPECT_EQ(end->ToLocalTime().Format("HH:mm:ss"), "11:45:20");
  EXPECT_EQ(m->GetTotalUnlockTimeOfCurrentElement(), engine::TimeSpan::FromMinutes(90));
  PinLocal(11, 45, 20);
  m->CheckIfTimePassed();
  // At the exact end the unlock still runs; the check wants the clock past it, which the next
  // second provides.
  EXPECT_TRUE(m->IsCurrentElementUnlockingAtTheMoment());
  PinLocal(11, 45, 21);
  Frames(70);
  EXPECT_TRUE(m->catArray[0].elements[0].bought);
  EXPECT_FALSE(m->IsCurrentElementUnlockingAtTheMoment());
  EXPECT_TRUE(m->listForUnlocking.empty());
}

TEST_P(TimedUnlock, ZeroLengthIsOwnedWithinASecond) {
  DecorDnevna* m = Make({{Timed(0, 0, 0)}});
  View(m, 0, 0);
  m->SetCurrentElementUnlockingInProgress();
  // A zero length ends at the moment it starts, and an end equal to now doesn't count as passed,
  // so the clock needs a nudge.
  engine::WallClock::Advance(0.001);
  Frames(61);
  EXPECT_TRUE(m->catArray[0].elements[0].bought);
}

TEST_P(TimedUnlock, LoadCompletesWhatEndedWhileClosedAndKeepsWhatRuns) {
  DecorDnevna* m = Make({{Timed(0, 5, 0)}, {Timed(2, 0, 0), Timed(0, 0, 30)}});
  View(m, 0, 0);
  m->SetCurrentElementUnlockingInProgress();
  View(m, 1, 0);
  m->SetCurrentElementUnlockingInProgress();
  // Sets the flag by hand, without the call that would store an end time, to imitate a save that
  // lost its end key.
  m->catArray[1].elements[1].unlockInProgress = true;  // its end key was never written
  m->SetOnEnd();
  PlayerPrefs::SetString(DecorDnevna::UnlockEndKey(1, 1), "");
  PlayerPrefs::DeleteKey(DecorDnevna::UnlockEndKey(1, 1));
  // At 10:30:00 the five-minute unlock, due at 10:20:20, is over, while the two-hour one runs
  // until 12:15:20.
  PinLocal(10, 30, 0);
  DecorDnevna* again = Make({{Timed(0, 5, 0)}, {Timed(2, 0, 0), Timed(0, 0, 30)}});
  EXPECT_TRUE(again->catArray[0].elements[0].bought);  // before any check
  EXPECT_TRUE(again->catArray[1].elements[0].unlockInProgress);
  ASSERT_EQ(again->listForUnlocking.size(), 2u);  // the missing end stands for now, owned at the first check
  // The end that stands for now has to be in the past before the check completes it.
  engine::WallClock::Advance(0.5);
  Frames(70);
  EXPECT_TRUE(again->catArray[1].elements[1].bought);
  // Finishing one now leaves the other running.
  View(again, 1, 0);
  again->ImmediateUnlockOfCurrentElement();
  EXPECT_TRUE(again->catArray[1].elements[0].bought);
  EXPECT_TRUE(again->listForUnlocking.empty());
}

TEST_P(TimedUnlock, TwoUnlocksEndApartAndFinishingOneLeavesTheOther) {
  DecorDnevna* m = Make({{Timed(0, 1, 0)}, {Timed(0, 2, 0)}});
  View(m, 0, 0);
  m->SetCurrentElementUnlockingInProgress();
  View(m, 1, 0);
  m->SetCurrentElementUnlockingInProgress();
  // The immediate unlock acts on the element on view, so the view must return to category 0 first.
  View(m, 0, 0);
  m->ImmediateUnlockOfCurrentElement();
  EXPECT_TRUE(m->catArray[0].elements[0].bought);
  EXPECT_TRUE(m->catArray[1].elements[0].unlockInProgress);
  ASSERT_EQ(m->listForUnlocking.size(), 1u);
  // Checks that the entry left in the list is the other category's, not merely that one entry is
  // left.
  EXPECT_EQ(m->listForUnlocking[0].categoryIndex, 1);
}

TEST_P(TimedUnlock, AnUnreadableEndCompletesAtLoad) {
  // A word, digits with a tail, a number too large for 64 bits and a negative one.
  for (const char* bad : {"sutra", "12abc", "99999999999999999999", "-1"}) {
    PlayerPrefsX::SetBoolArray(DecorDnevna::UnlockingKey(0), {true});
    PlayerPrefs::SetString(DecorDnevna::UnlockEndKey(0, 0), bad);
    // The three-hour length shows that the end isn't worked out afresh: the element would then
    // still be running half a second later.
    DecorDnevna* m = Make({{Timed(3, 0, 0)}});
    engine::WallClock::Advance(0.5);
    Frames(70);
    EXPECT_TRUE(m->catArray[0].elements[0].bought) << bad;
  }
}

// One zone lies east of UTC and one west, so an offset applied with the wrong sign shows up.
INSTANTIATE_TEST_SUITE_P(Zones, TimedUnlock, testing::Values(3600, -5 * 3600));

TEST_F(Decor, Services) {
  DecorDnevna* m = Make({{E(1, 0), E(5, 100), E(0, 0, D::Chest3), E(3, 0, D::Day5)},
                         {E(5, 0), E(0, 0, D::StickerCollection1)},
                         {E(1, 0), E(5, 300), E(5, 200, D::Chest3)}});
  auto* badge = engine::GameObject::Create("Badge");
  m->MainDressUpBadge = badge;
  K::level = 4;
  EXPECT_EQ(m->GetCategoryIndecesAndElementsNumberForUnseenElements(), (std::vector<int>{1, 0, 0}));  // Day5 at 3
  K::level = 5;
  // New elements are those with an unlock level above 1 that the player has reached. At level 5
  // the first category counts its elements at 5 and 3, not the one at 1 nor the level-free one.
  EXPECT_EQ(m->GetCategoryIndecesAndElementsNumberForUnseenElements(), (std::vector<int>{2, 1, 2}));
  m->catArray[0].elements[1].seen = true;
  // Returns positions within the category, not a count: element 1 is now seen, which leaves
  // element 3.
  EXPECT_EQ(m->getUnseenElements(0), (std::vector<int>{3}));
  EXPECT_EQ(m->CountNewElements(), 4);
  K::level = 1;
  m->SetNewElementsBadgeMainInterface();
  EXPECT_FALSE(badge->activeSelf());

  // Source 9 matches the two Chest3 elements, one level-free and one at level 5; the grant ignores
  // the player's level, which is 1 here.
  m->SetItemsUnlocked(9);
  EXPECT_TRUE(m->catArray[0].elements[2].bought && m->catArray[2].elements[2].bought);
  EXPECT_FALSE(m->catArray[0].elements[1].bought || m->catArray[1].elements[1].bought);
  // The other granted element unlocks at 5 and isn't counted while the player is at level 1.
  EXPECT_EQ(m->CountNewElements(), 1);  // the level-free chest element, owned and unseen
  // The second call finds the elements already owned, yet it must write the key again.
  PlayerPrefs::DeleteKey("boughtDnevna0");
  m->SetItemsUnlocked(9);
  EXPECT_EQ(PlayerPrefs::GetString("boughtDnevna0"), "0|0|1|0");
  m->SetNewElementsBadgeMainInterface();
  EXPECT_TRUE(badge->activeSelf());

  std::vector<LevelElement> walls = m->ReturnElementsOnLevel(5);  // only walls count
  // Both elements at level 5 in category 2 are returned; those at level 5 in categories 0 and 1
  // are left out.
  ASSERT_EQ(walls.size(), 2u);
  EXPECT_EQ(walls[0].typeOfElement, static_cast<int>(TypeOfDressElement::ZidoviDnevna));
  View(m, 0, 2);
  EXPECT_EQ(m->VratiTipKovcega(), 3);
  View(m, 1, 1);
  EXPECT_EQ(m->VratiTipKovcega(), 3);  // source 13
  DecorKupatilo* bath = Make<DecorKupatilo>({});
  DecorSpavaca* bed = Make<DecorSpavaca>({});
  // The same local number gives a different global type in each room, so it has to be asked of the
  // room it belongs to.
  EXPECT_EQ(m->ReturnGlobalType(7), 9);
  EXPECT_EQ(bath->ReturnGlobalType(7), 20);
  EXPECT_EQ(bed->ReturnGlobalType(7), 25);
  EXPECT_EQ(bed->ReturnGlobalType(2), 23);
  // This model has no categories, so the shadow colours come from the model itself and not from a
  // catalogue.
  EXPECT_EQ(bed->sheetShadowColor.size(), 6u);
}

// A package manager that fails every query.
class BrokenHost : public platform::OfflineHostActivity {
 public:
  bool HasLaunchIntent(const std::string&) override { throw std::runtime_error("package manager gone"); }
};

TEST_F(Decor, SisterGamesGrantTheirElementsAndAFailedQueryGrantsNone) {
  auto* hubObject = engine::GameObject::Create("Hub");
  hubObject->SetActive(false);
  Komunikacija* hub = hubObject->AddComponent<Komunikacija>();
  Komunikacija::instance = hub;
  // Has to come before Make, because the grants are given while the model loads.
  platform::OfflineHost()->SetInstalled(K::paketiEksternihIgara[0], true);
  std::vector<std::vector<El>> cats = {{E(0, 0, D::InstallGame1), E(0, 0, D::InstallGame2)}};
  DecorDnevna* m = Make(cats);
  EXPECT_TRUE(m->catArray[0].elements[0].bought);
  EXPECT_FALSE(m->catArray[0].elements[1].bought);
  EXPECT_EQ(PlayerPrefs::GetString("boughtDnevna0"), "1|0");

  // Clears the stored "1|0"; otherwise the next model would load the element as owned and hide a
  // wrong grant.
  PlayerPrefs::DeleteAll();
  platform::SetHost(std::make_unique<BrokenHost>());
  engine::Log::Clear();
  // The exception must not escape: it is logged and the game counts as not installed.
  EXPECT_FALSE(hub->IsAppInstalled(K::paketiEksternihIgara[0]));
  EXPECT_TRUE(engine::Log::Contains("exceptionpackage manager gone"));
  m = Make(cats);
  EXPECT_FALSE(m->catArray[0].elements[0].bought);
  // The host and the hub pointer are static, so both are put back before later tests can meet the
  // failing host or this test's hub.
  platform::SetHost(std::make_unique<platform::OfflineHostActivity>());
  Komunikacija::instance = nullptr;
}

}  // namespace
