/*
 * Loads a rewarded video through BaseAd's full-screen path and announces an earned reward with
 * this ad's slot.
 */
#include "services/ads/RewardedVideoAdObject.h"

#include "engine/base/Log.h"
#include "services/ads/AdsManager.h"

void RewardedVideoAdObject::LoadAdImplementation() {
  engine::Log::Debug("LoadAdImplementation RewardedVideoAdObject ad");
  UcitajCeoEkran(platform::AdFormat::Rewarded, true);
}

void RewardedVideoAdObject::ShowAdImplementation() {
  if (!ad_) {
    engine::Log::Error("HandleRewarded ad is not ready yet.");
    return;
  }
  // NaGlavnoj drops the reward if this object is gone by then; the reward's own contents are not
  // used.
  ad_->Show(NaGlavnoj([this](const platform::AdReward&) {
    engine::Log::Error("HandleRewarded HandleUserEarnedReward");
    AdsManager::userReceivedReward().Raise(info_);
  }));
}
