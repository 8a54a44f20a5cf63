#pragma once
// One loaded ad unit and its state. The service calls back on its own
// thread; every callback is handed to the main thread before it touches
// the state, so states change, and AdsManager's events are raised, on the
// main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Ads.h"
#include "platform/Lifetime.h"
#include "services/ads/GameAds.h"

class AdInterface {
 public:
  virtual ~AdInterface() = default;
  virtual void LoadAdImplementation() = 0;
  virtual void ShowAdImplementation() = 0;
  virtual void DestroyAdImplementation() = 0;
};

class BaseAd : public AdInterface {
 public:
  enum class AdState {
    NotLoaded = 1, InProcessOfLoading = 2, Loaded = 3, Expired = 4, PresentedToUser = 5, Closed = 6,
    Destroyed = 7, Hiden = 8
  };
  using AdShownWithSuccess = std::function<void(bool)>;
  static constexpr float AdExpirationTime = 3600;

  explicit BaseAd(GameAdInfo info);
  const GameAdInfo& gameAdInfo() const { return info_; }

  void LoadAd();
  void ShowAd(AdShownWithSuccess callback);
  void DestroyAd() { DestroyAdImplementation(); }
  bool IsAdLoaded() const { return _adState == AdState::Loaded; }
  // A loaded ad older than an hour turns Expired (no event).
  void CheckAdExpiration();
  AdState AdCurrentState() const { return _adState; }
  // Stores the state and raises AdsManager's state event.
  void AdCurrentState(AdState state);
  void CallAdShownWithSuccessCallbackOnMainThread(bool success);

  static const char* ImeStanja(AdState s);

 protected:
  // Real seconds since the start.
  static float Sada();
  bool Istekao() const;
  // A service callback for `f` on the main thread, dropped once this ad is gone.
  template <class F>
  auto NaGlavnoj(F f) {
    return [g = life_.Guard(std::move(f))](auto&&... args) {
      PostNaGlavnu([g, args...]() mutable { g(args...); });
    };
  }
  static void PostNaGlavnu(std::function<void()> action);
  // Loads the slot's full-screen unit: the ad is kept, its events
  // registered, and the state follows (a failed app-open load keeps its
  // state, as the service reports no ad to retry).
  void UcitajCeoEkran(platform::AdFormat format, bool neuspehMenjaStanje);
  // The full-screen events as every full-screen ad handles them; the
  // objects add their own lines.
  virtual void Otvoren();
  virtual void Zatvoren() { AdCurrentState(AdState::Closed); }
  virtual void NijePrikazan(const std::string& poruka);
  // A paid value: kept, then raised with the adapter's name.
  void Placeno(const platform::AdValue& value);
  void UnistiCeoEkran();

  GameAdInfo info_;
  AdState _adState = AdState::NotLoaded;
  float _adLoadedTime = 0;
  AdShownWithSuccess adShownWithSuccessCallback;
  std::shared_ptr<platform::FullScreenAd> ad_;
  std::string mediationAdapterClassName;
  std::optional<platform::AdValue> tempAdValueEventArgs;
  platform::Lifetime life_;
};
