#pragma once
// The game's ad slots: each a unit id from the platform settings, a type
// and the least time between two showings.
#include <string>
#include <vector>

struct GameAdInfo {
  enum class AdType {
    None = 0, Interstitial = 1, RegularBanner = 2, RewardedVideo = 3, AppOpenAd = 4,
    AdaptiveBanner = 5, NativeAd = 6, RewardedInterstitial = 7
  };
  std::string adUnitID;
  AdType adType = AdType::None;
  float timeBetweenAds = 0;
  // The slot's name in GameAds ("RewardedVideo"), for the log and the driver.
  std::string slot;

  static const char* ImeTipa(AdType t);
};

class GameAds {
 public:
  static const GameAdInfo& InterstitialAd();
  static const GameAdInfo& InterstitialChurn();
  static const GameAdInfo& RewardedVideo();
  static const GameAdInfo& AppOpen();
  static const GameAdInfo& NativeInterstitial();
  static const GameAdInfo& NativeBubble();
  // All six, in that order.
  static std::vector<const GameAdInfo*> Svi();
};
