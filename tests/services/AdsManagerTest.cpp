// The ads library over the offline house ads: request rules by age, the
// ad objects' states (expiry, the interstitial lock, reload on close,
// app-open failure), and paid values reaching the revenue tracker.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "platform/Ads.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/UserEarningsController.h"
#include "tests/core/StoreFixture.h"
#include "tests/services/ServiceFrames.h"

namespace {
using S = BaseAd::AdState;

void Frames(int n) { ServiceFrames(n); }

class Ads : public StoreFixture {
 protected:
  std::vector<std::pair<std::string, S>> states;

  void SetUp() override {
    StoreFixture::SetUp();
    PlayerPrefs::SetInt("userAgePrefsKey", 30);
    AdsManager::AdStateChangedClassEvent().Add(
        this, [this](const GameAdInfo& slot, S s) { states.emplace_back(slot.slot, s); });
  }
  static platform::OfflineAds& house() {
    platform::Ads();
    return *platform::OfflineAdsOrNull();
  }
  static AdsManager& Manager() {
    return *engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
  }
  // `seconds` of frames, with every answer of the service's thread in.
  static void Settle(double seconds = 0.1) {
    for (int i = 0; i < 3; ++i) {
      Frames(static_cast<int>(seconds * 60 / 3) + 1);
      house().Drain();
    }
    Frames(2);
  }
  std::vector<std::pair<std::string, S>> Take() { return std::exchange(states, {}); }
  static S State(const GameAdInfo& slot) { return AdsManager::Instance->Ad(slot.adUnitID)->AdCurrentState(); }
};

TEST_F(Ads, TheStoredAgeRatesEveryRequest) {
  struct Case { std::optional<int> age; std::optional<bool> child; const char* rating; };
  for (Case c : {Case{std::nullopt, true, ""}, {12, true, ""}, {13, std::nullopt, "PG"}, {15, std::nullopt, "PG"},
                 {16, std::nullopt, "T"}, {17, std::nullopt, "T"}, {18, std::nullopt, ""}, {40, std::nullopt, ""}}) {
    SCOPED_TRACE(c.age ? std::to_string(*c.age) : "none");
    Reopen();
    if (c.age) PlayerPrefs::SetInt("userAgePrefsKey", *c.age);
    Manager().InitializeAllAds();
    auto config = platform::Ads().RequestConfiguration();
    EXPECT_EQ(config.childDirected, c.child);
    EXPECT_EQ(config.maxContentRating, c.rating);
  }
}

TEST_F(Ads, UnitsLoadShowCloseAndReloadByTheirStates) {
  AdsManager& m = Manager();
  m.InitializeAllAds();
  const GameAdInfo& i = GameAds::InterstitialAd();
  using V = std::vector<std::pair<std::string, S>>;
  EXPECT_EQ(Take(), (V{{"InterstitialAd", S::InProcessOfLoading}}));
  Settle(1.2);
  EXPECT_EQ(Take(), (V{{"InterstitialAd", S::Loaded}}));

  // A slot loaded twice keeps its one ad.
  int loads = house().Loads();
  m.LoadAd(&i);
  Settle();
  EXPECT_EQ(house().Loads(), loads);
  EXPECT_TRUE(Take().empty());

  // The first show after the start is allowed; closing reloads the slot.
  std::vector<bool> shown;
  m.ShowAd(&i, [&](bool ok) { shown.push_back(ok); });
  Settle();
  EXPECT_EQ(shown, std::vector<bool>{true});
  EXPECT_EQ(Take(), (V{{"InterstitialAd", S::PresentedToUser}}));
  Settle(platform::OfflineAds::kShowSeconds);
  Settle(1.2);
  EXPECT_EQ(Take(), (V{{"InterstitialAd", S::Closed}, {"InterstitialAd", S::Destroyed},
                       {"InterstitialAd", S::InProcessOfLoading}, {"InterstitialAd", S::Loaded}}));

  // Closed about 3 s ago: the 30 s lock refuses it and says nothing.
  m.ShowAd(&i, [&](bool ok) { shown.push_back(ok); });
  Settle(1);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(State(i), S::Loaded);
  Settle(30);
  m.ShowAd(&i, [&](bool ok) { shown.push_back(ok); });
  Settle();
  EXPECT_EQ(shown, (std::vector<bool>{true, true}));
  Settle(platform::OfflineAds::kShowSeconds);
  Settle(1.5);
  ASSERT_EQ(State(i), S::Loaded);
  Take();

  // An hour later the loaded ad has expired: the next load makes a new one.
  engine::Time::state().unscaledTime += BaseAd::AdExpirationTime + 1;
  m.LoadAd(&i);
  EXPECT_EQ(Take(), (V{{"InterstitialAd", S::Destroyed}, {"InterstitialAd", S::InProcessOfLoading}}));
  Settle(1.2);
  EXPECT_EQ(Take(), (V{{"InterstitialAd", S::Loaded}}));
  engine::Time::state().unscaledTime += BaseAd::AdExpirationTime + 1;
  AdsManager::Instance->Ad(i.adUnitID)->CheckAdExpiration();
  EXPECT_EQ(State(i), S::Expired);
  EXPECT_TRUE(Take().empty());
  shown.clear();
  m.ShowAd(&i, [&](bool ok) { shown.push_back(ok); });
  EXPECT_EQ(shown, std::vector<bool>{false});
}

TEST_F(Ads, FailedLoadsAndAbsentUnitsAnswerAsTheirKindDoes) {
  AdsManager& m = Manager();
  house().SetFill(false);
  // Nothing was asked of a rewarded slot yet: no ad, false at once.
  std::vector<bool> shown;
  m.ShowAd(&GameAds::RewardedVideo(), [&](bool ok) { shown.push_back(ok); });
  EXPECT_EQ(shown, std::vector<bool>{false});

  m.LoadAd(&GameAds::RewardedVideo());
  m.LoadAd(&GameAds::AppOpen());
  Settle(1.2);
  EXPECT_EQ(State(GameAds::RewardedVideo()), S::NotLoaded);
  // The app-open ad stays "loading", so later loads are skipped.
  EXPECT_EQ(State(GameAds::AppOpen()), S::InProcessOfLoading);
  int loads = house().Loads();
  house().SetFill(true);
  m.LoadAd(&GameAds::AppOpen());
  m.LoadAd(&GameAds::RewardedVideo());
  EXPECT_EQ(house().Loads(), loads + 1);
  Settle(1.2);
  EXPECT_EQ(State(GameAds::RewardedVideo()), S::Loaded);

  // Native slots have no ad object here.
  m.LoadAd(&GameAds::NativeBubble());
  EXPECT_EQ(m.Ad(GameAds::NativeBubble().adUnitID), nullptr);
  m.DestroyAllAds();
  EXPECT_EQ(m.Ad(GameAds::RewardedVideo().adUnitID), nullptr);
}

TEST_F(Ads, PaidValuesReachTheRevenueTrackerInDollars) {
  AdsManager& m = Manager();
  m.InitializeAllAds();
  std::vector<std::pair<float, bool>> earned;
  UserEarningsController::addNewUserEarningsEvent().Add(this, [&](float d, bool ad) { earned.emplace_back(d, ad); });
  AdsManager::adPaidEvent().Raise(GameAds::RewardedVideo(), platform::AdValue{2500, "USD"}, "HouseAdsAdapter");
  ASSERT_EQ(earned.size(), 1u);
  EXPECT_FLOAT_EQ(earned[0].first, 0.0025f);
  EXPECT_TRUE(earned[0].second);

  // A house interstitial shown pays its value through the same path.
  Settle(1.2);
  m.ShowAd(&GameAds::InterstitialAd(), {});
  Settle();
  ASSERT_EQ(earned.size(), 2u);
  EXPECT_FLOAT_EQ(earned[1].first, 0.004f);
}

}  // namespace
