#pragma once
// An interstitial, shown at most once per timeBetweenAds seconds of real
// time (the first show after the start is always allowed).
#include "services/ads/BaseAd.h"

class InterstitialAdObject : public BaseAd {
 public:
  explicit InterstitialAdObject(GameAdInfo info);
  float timeBetweenAds = 0;
  float timeLastInterstitialShown = -1000;

  void LoadAdImplementation() override { UcitajCeoEkran(platform::AdFormat::Interstitial, true); }
  void ShowAdImplementation() override;
  void DestroyAdImplementation() override { UnistiCeoEkran(); }

 protected:
  void Otvoren() override;
  void Zatvoren() override;
  void NijePrikazan(const std::string& poruka) override;
};
