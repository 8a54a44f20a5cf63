/*
 * Carries one ad from loading through showing to teardown. LoadAd decides whether a new load is
 * due, and the full-screen subclasses pass it on to UcitajCeoEkran, which keeps the delivered ad
 * in ad_ and ties its events to the virtual handlers. Those handlers record the new state through
 * AdCurrentState, which also tells AdsManager's listeners, and report the outcome of a show to the
 * callback given to ShowAd. Expiry is the quiet exception: it writes _adState directly.
 */
#include "services/ads/BaseAd.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/core/Time.h"
#include "services/ads/AdsManager.h"

using engine::Log;
using S = BaseAd::AdState;

BaseAd::BaseAd(GameAdInfo info) : info_(std::move(info)), _adLoadedTime(Sada()) {}

float BaseAd::Sada() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

void BaseAd::PostNaGlavnu(std::function<void()> action) { engine::MainThread::Post(std::move(action)); }

const char* BaseAd::ImeStanja(AdState s) {
  switch (s) {
    case S::NotLoaded: return "NotLoaded";
    case S::InProcessOfLoading: return "InProcessOfLoading";
    case S::Loaded: return "Loaded";
    case S::Expired: return "Expired";
    case S::PresentedToUser: return "PresentedToUser";
    case S::Closed: return "Closed";
    case S::Destroyed: return "Destroyed";
    case S::Hiden: return "Hiden";
  }
  return "NotLoaded";
}

// Only a Loaded ad can expire, and the limit itself still counts as fresh: loaded at 100 s, it
// expires just after 3700 s.
bool BaseAd::Istekao() const { return _adState == S::Loaded && Sada() - _adLoadedTime > AdExpirationTime; }

void BaseAd::CheckAdExpiration() {
  if (Istekao()) _adState = S::Expired;
}

void BaseAd::AdCurrentState(AdState state) {
  _adState = state;
  Log::Debug(std::string("BASE AD setting ad current state : _adState = ") + ImeStanja(state) +
             " next Invoke Event for GameAdInfo : " + GameAdInfo::ImeTipa(info_.adType) + " number : " +
             info_.adUnitID);
  // Stamped before the event goes out, so a listener that checks expiry sees the new load's age.
  if (state == S::Loaded) _adLoadedTime = Sada();
  AdsManager::AdStateChangedClassEvent().Raise(info_, state);
}

void BaseAd::LoadAd() {
  Log::Debug("**** BASE AD Load ad fired");
  // Expiry is tested first because an overdue ad still reads Loaded and would otherwise be skipped
  // as already loaded.
  if (Istekao()) {
    _adState = S::Expired;
  } else if (_adState == S::InProcessOfLoading || _adState == S::Loaded) {
    Log::Debug("BASE AD ad is allready loaded or in process of loading we are skipping new load");
    return;
  }
  // The old ad is released before its replacement is requested; for full-screen ads listeners
  // therefore see Destroyed, then InProcessOfLoading.
  if (_adState == S::Closed || _adState == S::Expired) {
    Log::Debug(std::string("BASE AD Ad state is--> ") + ImeStanja(_adState) + " ==> destroying ad");
    DestroyAdImplementation();
  }
  LoadAdImplementation();
}

void BaseAd::ShowAd(AdShownWithSuccess callback) {
  adShownWithSuccessCallback = std::move(callback);
  ShowAdImplementation();
}

void BaseAd::CallAdShownWithSuccessCallbackOnMainThread(bool success) {
  if (!adShownWithSuccessCallback) return;
  // The callback is copied into the posted task, so a ShowAd that replaces the member before the
  // task runs does not change who is told.
  PostNaGlavnu([cb = adShownWithSuccessCallback, success] { cb(success); });
}

void BaseAd::UcitajCeoEkran(platform::AdFormat format, bool neuspehMenjaStanje) {
  // Set before the request, so another LoadAd made while this one is pending is skipped.
  AdCurrentState(S::InProcessOfLoading);
  platform::Ads().LoadFullScreen(
      format, info_.adUnitID,
      NaGlavnoj([this, neuspehMenjaStanje](std::shared_ptr<platform::FullScreenAd> ad,
                                           const std::optional<platform::AdError>& error) {
        if (error || !ad) {
          std::string zasto = error ? error->message : "no ad";
          // NotLoaded lets the next LoadAd try again.
          if (neuspehMenjaStanje) AdCurrentState(S::NotLoaded);
          else Log::Error("app open ad failed to load an ad with error : " + zasto);
          return;
        }
        ad_ = std::move(ad);
        mediationAdapterClassName = ad_->AdapterClassName();
        platform::FullScreenEvents e;
        e.opened = NaGlavnoj([this] { Otvoren(); });
        e.closed = NaGlavnoj([this] { Zatvoren(); });
        e.failedToShow = NaGlavnoj([this](const std::string& poruka) { NijePrikazan(poruka); });
        e.paid = NaGlavnoj([this](const platform::AdValue& v) { Placeno(v); });
        ad_->SetEvents(std::move(e));
        // Announced last: a listener that shows the ad at once finds ad_ filled and its events
        // registered.
        AdCurrentState(S::Loaded);
      }));
}

void BaseAd::Otvoren() {
  AdCurrentState(S::PresentedToUser);
  CallAdShownWithSuccessCallbackOnMainThread(true);
}

void BaseAd::NijePrikazan(const std::string&) {
  AdCurrentState(S::Closed);
  CallAdShownWithSuccessCallbackOnMainThread(false);
}

void BaseAd::Placeno(const platform::AdValue& value) {
  tempAdValueEventArgs = value;
  // The payment may arrive after ad_ was released; the adapter name is then empty.
  AdsManager::adPaidEvent().Raise(info_, value, ad_ ? ad_->AdapterClassName() : std::string());
}

void BaseAd::UnistiCeoEkran() {
  AdCurrentState(S::Destroyed);
  if (ad_) ad_->Destroy();
  ad_.reset();
}
