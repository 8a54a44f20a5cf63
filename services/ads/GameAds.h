#pragma once
// The ad descriptors the game asks for: format and the unit id of its slot
// in the platform settings.
#include <string>

#include "platform/Ads.h"

struct GameAdInfo {
  platform::AdFormat format = platform::AdFormat::Interstitial;
  std::string adUnitId;
};

class GameAds {
 public:
  static const GameAdInfo& RewardedVideo();
  static const GameAdInfo& AppOpen();
};
