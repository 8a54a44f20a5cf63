#pragma once
// A rewarded video: shown with a reward callback; the reward raises
// AdsManager::userReceivedReward.
#include "services/ads/BaseAd.h"

class RewardedVideoAdObject : public BaseAd {
 public:
  using BaseAd::BaseAd;
  void LoadAdImplementation() override;
  void ShowAdImplementation() override;
  void DestroyAdImplementation() override { UnistiCeoEkran(); }
};
