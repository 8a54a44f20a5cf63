// The cloud hub's start: remote settings fetched, activated and copied into
// Konstante in the same launch, the ads started after them whatever the
// fetch did, and the device segmented once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "platform/Analytics.h"
#include "platform/CloudFunctions.h"
#include "platform/Device.h"
#include "platform/RemoteConfig.h"
#include "platform/Settings.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/EventLogManager.h"
#include "services/cloud/FirebaseSve.h"
#include "tests/core/StoreFixture.h"
#include "tests/services/ServiceFrames.h"

namespace {
using K = Konstante;

void Frames(int n) { ServiceFrames(n); }

class Cloud : public StoreFixture {
 protected:
  void TearDown() override {
    platform::Settings::Current().remoteConfigFile.clear();
    StoreFixture::TearDown();
  }
  // Remote settings answered from `json` (none: no file).
  void Remote(const char* json) {
    auto file = dir / "remote.json";
    if (json) std::ofstream(file) << json;
    platform::Settings::Current().remoteConfigFile = json ? file : std::filesystem::path();
  }
  // One launch of the hub beside the ads and the analytics front, run until
  // its start-up is over.
  static FirebaseSve& Launch() {
    PlayerPrefs::SetInt("userAgePrefsKey", 30);
    engine::GameObject::Create("EventLogManager")->AddComponent<EventLogManager>();
    engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    auto* f = engine::GameObject::Create("FirebaseSve")->AddComponent<FirebaseSve>();
    for (int i = 0; i < 120 && !f->initialized; ++i) Frames(1);
    EXPECT_TRUE(f->initialized);
    return *f;
  }
  // The ads started: the main interstitial is loading or loaded.
  static bool AdsStarted() { return AdsManager::Instance->Ad(GameAds::InterstitialAd().adUnitID) != nullptr; }
  static std::vector<std::string> Segmentation() {
    platform::OfflineCloudFunctionsOrNull()->Drain();
    Frames(3);
    std::vector<std::string> out;
    for (auto& r : platform::EventRecord::TakeNew())
      if (r.value("name", "").rfind("device_high_ltv", 0) == 0)
        out.push_back(r.value("service", "") + ":" + r.value("name", ""));
    return out;
  }
};

// It works when the remote switches act in the launch that fetched them.
TEST_F(Cloud, FetchedSettingsReachKonstanteBeforeTheAdsStart) {
  Remote(R"({"churn": true, "user_country": "high_country", "ad_type_teeth": "Native", "ad_type_sleep": "Interstitial",
             "ingame_ads_switch": true})");
  Launch();
  EXPECT_TRUE(K::userIsChurn);
  EXPECT_EQ(K::countryType, "high_country");
  EXPECT_TRUE(K::ad_teeth_native);
  EXPECT_FALSE(K::ad_sleep_native);
  EXPECT_TRUE(K::ingame_ads_onoff);
  EXPECT_TRUE(AdsStarted());
  // A churn player's interstitial is loaded too.
  EXPECT_NE(AdsManager::Instance->Ad(GameAds::InterstitialChurn().adUnitID), nullptr);
}

TEST_F(Cloud, AFailedFetchStillStartsTheAdsWithTheDefaults) {
  struct Case { const char* name; const char* json; bool online; };
  for (Case c : {Case{"offline", R"({"churn": true})", false}, {"no object", "[1]", true}}) {
    SCOPED_TRACE(c.name);
    Reopen();
    Remote(c.json);
    platform::Device();
    platform::OfflineDeviceOrNull()->SetOnline(c.online);
    Launch();
    EXPECT_FALSE(K::userIsChurn);
    EXPECT_FALSE(K::ad_teeth_native);
    EXPECT_TRUE(AdsStarted());
    EXPECT_EQ(AdsManager::Instance->Ad(GameAds::InterstitialChurn().adUnitID), nullptr);
  }
}

TEST_F(Cloud, AHighValueDeviceIsSegmentedOnceAndLogsByCountry) {
  struct Case { const char* country; bool high; std::vector<std::string> events; };
  for (Case c : {Case{"high_country", true, {"analytics:device_high_ltv_buyer", "attribution:device_high_ltv_buyer",
                                              "analytics:device_high_ltv_world", "attribution:device_high_ltv_world"}},
                 {"low_country", true, {"analytics:device_high_ltv_world", "attribution:device_high_ltv_world"}},
                 {"high_country", false, {}}}) {
    SCOPED_TRACE(std::string(c.country) + (c.high ? " high" : " low"));
    Reopen();
    PlayerPrefs::DeleteKey("DeviceSegmentationComplete");
    Remote((std::string(R"({"user_country": ")") + c.country + "\"}").c_str());
    platform::CloudFunctions();
    platform::OfflineCloudFunctionsOrNull()->SetHighValueModel(platform::Settings::Current().deviceModel, c.high);
    Launch();
    EXPECT_EQ(Segmentation(), c.events);
    EXPECT_EQ(K::highLtvDevice, c.high);
    EXPECT_EQ(PlayerPrefs::GetString("DeviceSegmentationComplete"), c.high ? "true" : "false");
  }
  // Segmented: the next launch does not ask again.
  Reopen();
  PlayerPrefs::SetString("DeviceSegmentationComplete", "true");
  Launch();
  EXPECT_TRUE(Segmentation().empty());
  EXPECT_FALSE(K::highLtvDevice);
}

}  // namespace
