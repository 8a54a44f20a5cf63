#pragma once
// The app-open ad: loaded once on the first arrival in the main scene and
// never shown by the game. A failed load keeps it "in process of loading",
// so later loads are skipped.
#include "services/ads/BaseAd.h"

class AppOpenAdObject : public BaseAd {
 public:
  using BaseAd::BaseAd;
  void LoadAdImplementation() override { UcitajCeoEkran(platform::AdFormat::AppOpen, false); }
  void ShowAdImplementation() override;
  void DestroyAdImplementation() override { UnistiCeoEkran(); }

 protected:
  void Otvoren() override;
  void Zatvoren() override;
  void NijePrikazan(const std::string& poruka) override;
};
