#pragma once
// The ads manager.
// STAND-IN, until a scene places it: `Instance` stays empty and the hub
// skips its ad loading.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "services/ads/GameAds.h"

class AdsManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<AdsManager> Instance;

  // Konstante::imaVideoReklame follows the rewarded video: set when it has
  // loaded, cleared when it is shown.
  // Makes the ad object of the descriptor's unit on first use (one per unit
  // id) and asks it to load; a null descriptor does nothing.
  void LoadAd(const GameAdInfo* gameAdInfo);
  // Shows the loaded rewarded video; `nagrada` runs on the main thread once
  // it is watched to the end. False when none is ready.
  bool PrikaziNagradniVideo(std::function<void()> nagrada);

 private:
  std::map<std::string, std::shared_ptr<platform::FullScreenAd>> ads_;
};
