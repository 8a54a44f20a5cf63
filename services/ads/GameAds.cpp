/*
 * Describes the game's ad slots on request. Each accessor owns one static GameAdInfo, which Slot
 * refills from the current settings and returns by reference. A kept reference therefore shows the
 * values of the latest call, while a BaseAd holds its own copy from construction.
 */
#include "services/ads/GameAds.h"

#include "platform/Settings.h"

namespace {
using T = GameAdInfo::AdType;
// The unit id is read each time: the settings may be reloaded.
const GameAdInfo& Slot(GameAdInfo& info, const char* ime, T tip, float razmak, const char* podesavanje) {
  // The whole record is overwritten, in the order of GameAdInfo's fields, so a change made to it
  // elsewhere lasts only until the next call.
  info = {platform::Settings::Current().AdUnit(podesavanje), tip, razmak, ime};
  return info;
}
}  // namespace

const char* GameAdInfo::ImeTipa(AdType t) {
  switch (t) {
    case T::None: return "None";
    case T::Interstitial: return "Interstitial";
    case T::RegularBanner: return "RegularBanner";
    case T::RewardedVideo: return "RewardedVideo";
    case T::AppOpenAd: return "AppOpenAd";
    case T::AdaptiveBanner: return "AdaptiveBanner";
    case T::NativeAd: return "NativeAd";
    case T::RewardedInterstitial: return "RewardedInterstitial";
  }
  // Reached only by a value outside the enumerators, such as a cast number.
  return "None";
}

const GameAdInfo& GameAds::InterstitialAd() {
  static GameAdInfo info;
  // The 30 is in seconds and is enforced by InterstitialAdObject, separately for each ad object.
  return Slot(info, "InterstitialAd", T::Interstitial, 30, "interstitial");
}
const GameAdInfo& GameAds::InterstitialChurn() {
  static GameAdInfo info;
  return Slot(info, "InterstitialChurn", T::Interstitial, 30, "interstitial_churn");
}
const GameAdInfo& GameAds::RewardedVideo() {
  static GameAdInfo info;
  return Slot(info, "RewardedVideo", T::RewardedVideo, 0, "rewarded");
}
const GameAdInfo& GameAds::AppOpen() {
  static GameAdInfo info;
  return Slot(info, "AppOpen", T::AppOpenAd, 0, "app_open");
}
const GameAdInfo& GameAds::NativeInterstitial() {
  static GameAdInfo info;
  return Slot(info, "NativeInterstitial", T::NativeAd, 0, "native_interstitial");
}
const GameAdInfo& GameAds::NativeBubble() {
  static GameAdInfo info;
  return Slot(info, "NativeBubble", T::NativeAd, 0, "native_bubble");
}

std::vector<const GameAdInfo*> GameAds::Svi() {
  // Building the list refreshes all six records; the pointers stay valid because they point at
  // statics.
  return {&InterstitialAd(), &InterstitialChurn(), &RewardedVideo(), &AppOpen(), &NativeInterstitial(), &NativeBubble()};
}
