#include "services/ads/GameAds.h"

#include "platform/Settings.h"

namespace {
// Read each time: the settings may be reloaded.
const GameAdInfo& Slot(GameAdInfo& info, platform::AdFormat format, const char* slot) {
  info = {format, platform::Settings::Current().AdUnit(slot)};
  return info;
}
}  // namespace

const GameAdInfo& GameAds::RewardedVideo() {
  static GameAdInfo info;
  return Slot(info, platform::AdFormat::Rewarded, "rewarded");
}

const GameAdInfo& GameAds::AppOpen() {
  static GameAdInfo info;
  return Slot(info, platform::AdFormat::AppOpen, "app_open");
}
