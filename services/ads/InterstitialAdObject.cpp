/*
 * Limits how often an interstitial appears: a show is refused until the wait has passed, and the
 * wait restarts when the ad opens and again when it closes.
 */
#include "services/ads/InterstitialAdObject.h"

#include "engine/base/Log.h"

InterstitialAdObject::InterstitialAdObject(GameAdInfo info)
    : BaseAd(std::move(info)), timeBetweenAds(info_.timeBetweenAds) {}

void InterstitialAdObject::ShowAdImplementation() {
  // Strictly greater: with a 30 s wait and an ad closed at 100 s, a show at 130 s is still
  // refused.
  if (!(Sada() - timeLastInterstitialShown > timeBetweenAds)) {
    engine::Log::Error("Ad wont show, timeBetweenAds is less than: " + std::to_string(timeBetweenAds));
    return;
  }
  if (ad_) ad_->Show();
}

void InterstitialAdObject::Otvoren() {
  AdCurrentState(AdState::PresentedToUser);
  timeLastInterstitialShown = Sada();
  CallAdShownWithSuccessCallbackOnMainThread(true);
}

void InterstitialAdObject::Zatvoren() {
  AdCurrentState(AdState::Closed);
  timeLastInterstitialShown = Sada();
}

void InterstitialAdObject::NijePrikazan(const std::string& poruka) {
  BaseAd::NijePrikazan(poruka);
  engine::Log::Debug("Interstitial, ad failed to show with error: " + poruka);
}
