#pragma once
// The ads manager.
// STAND-IN, until a scene places it: `Instance` stays empty and the hub
// skips its ad loading.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "services/ads/GameAds.h"

class AdsManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<AdsManager> Instance;

  // Makes the ad object of the descriptor's unit on first use (one per unit
  // id) and asks it to load; a null descriptor does nothing.
  void LoadAd(const GameAdInfo* gameAdInfo);

 private:
  std::map<std::string, std::shared_ptr<platform::FullScreenAd>> ads_;
};
