#pragma once
// The game's ads library: one persistent object that keeps one ad object
// per ad unit (by unit id), raises every state change and paid value as
// events, reloads closed rewarded and interstitial ads, and sets the
// service's content rules from the player's age before it starts it.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "platform/Ads.h"
#include "services/ads/BaseAd.h"
#include "services/ads/GameAds.h"

class AdsManager : public engine::Component {
 public:
  enum class InterstitialLocation {
    Ulaz = 0, rate = 1, makeup_salon = 2, teeth_brushing = 3, sleep = 4, shower_room = 5, level_up = 6,
    Bojanka = 7, daily_bonus = 8, KrajMiniIgrice = 9
  };

  static inline engine::InstanceSlot<AdsManager> Instance;
  // Raised on the main thread: (slot, new state), (slot, value, adapter),
  // (slot) when a rewarded ad has earned its reward.
  static engine::Event<const GameAdInfo&, BaseAd::AdState>& AdStateChangedClassEvent();
  static engine::Event<const GameAdInfo&, const platform::AdValue&, const std::string&>& adPaidEvent();
  static engine::Event<const GameAdInfo&>& userReceivedReward();

  void Awake() override;
  void OnDestroy() override;

  // Makes the slot's ad object on first use and asks it to load.
  void LoadAd(const GameAdInfo* gameAdInfo);
  // The callback hears true when the ad opens, false when it cannot;
  // a time-locked interstitial or a missing rewarded ad tells it nothing.
  void ShowAd(const GameAdInfo* gameAdInfo, BaseAd::AdShownWithSuccess callback);
  void DestroyAd(const GameAdInfo* gameAdInfo);
  void DestroyAllAds();
  void ShowInterstitial(InterstitialLocation location);
  bool VremenskaBlokadaReklama() const { return false; }
  // The cloud hub's start-up is over (fetched or failed): the ads start.
  void InitAdsOnFirebaseDone();
  void InitializeAllAds();

  // The ad object of a unit id, null when none.
  BaseAd* Ad(const std::string& unitId) const;
  static std::unique_ptr<BaseAd> CreateAdInstance(const GameAdInfo& info);
  // The service's content rules for the stored age: child-directed while
  // under age, rated "PG" below 16, "T" below 18, nothing from 18.
  static platform::AdRequestConfiguration KonfiguracijaZahteva();

 private:
  std::unique_ptr<std::map<std::string, std::unique_ptr<BaseAd>>> _allGameAds =
      std::make_unique<std::map<std::string, std::unique_ptr<BaseAd>>>();
};
