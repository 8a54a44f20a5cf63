/*
 * Shows an app open ad and logs its full screen events, passing each one on to BaseAd.
 */
#include "services/ads/AppOpenAdObject.h"

#include "engine/base/Log.h"

using engine::Log;

void AppOpenAdObject::ShowAdImplementation() {
  // Checks again at the moment of showing, since an ad object can exist and still be unable to
  // show.
  if (!ad_ || !ad_->CanShow()) {
    Log::Error("App open ad is not ready yet.");
    return;
  }
  Log::Debug("Showing app open ad.");
  ad_->Show();
}

void AppOpenAdObject::Otvoren() {
  Log::Debug("App open ad full screen content opened.");
  // The base call must stay, here and in the two handlers below, or the shared handling in BaseAd
  // would not run for this type.
  BaseAd::Otvoren();
}

void AppOpenAdObject::Zatvoren() {
  Log::Debug("App open ad full screen content closed.");
  BaseAd::Zatvoren();
}

void AppOpenAdObject::NijePrikazan(const std::string& poruka) {
  Log::Error("App open ad failed to open full screen content with error : " + poruka);
  BaseAd::NijePrikazan(poruka);
}
