/*
 * Owns the ad objects and links them through static events. InitializeAllAds configures and starts
 * the ad service, subscribes to the events and loads the first interstitial. LoadAd creates an
 * object for a unit id or reuses the one in the map, and ShowAd works only on an object that is
 * already loaded. When a rewarded or interstitial ad closes, the state event leads back to LoadAd,
 * so the same object is filled again.
 */
#include "services/ads/AdsManager.h"

#include "core/Konstante.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "services/ads/AppOpenAdObject.h"
#include "services/ads/InterstitialAdObject.h"
#include "services/ads/RewardedVideoAdObject.h"
#include "services/analytics/UserEarningsController.h"
#include "startup/consent/GDPRController.h"

using engine::Log;
using T = GameAdInfo::AdType;

namespace {
// The events are static and outlive any AdsManager, so this hook empties them and puts an empty
// provider in place of StanjaJedinica.
const bool kReset = engine::ProcessState::Register([] {
  AdsManager::AdStateChangedClassEvent().Clear();
  AdsManager::adPaidEvent().Clear();
  AdsManager::userReceivedReward().Clear();
  platform::SetAdUnitStates({});
});

// What the driver's `ads` shows of the ad objects.
std::map<std::string, std::string> StanjaJedinica() {
  std::map<std::string, std::string> out;
  if (!AdsManager::Instance) return out;
  // The result is keyed by slot name while the lookup goes by unit id; slots that have no ad
  // object yet are left out.
  for (const GameAdInfo* slot : GameAds::Svi())
    if (BaseAd* ad = AdsManager::Instance->Ad(slot->adUnitID)) out[slot->slot] = BaseAd::ImeStanja(ad->AdCurrentState());
  return out;
}
}  // namespace

// Each event is a static inside its function, built on first use, so code in other files can
// subscribe without depending on the order of static initialization.
engine::Event<const GameAdInfo&, BaseAd::AdState>& AdsManager::AdStateChangedClassEvent() {
  static engine::Event<const GameAdInfo&, BaseAd::AdState> e;
  return e;
}
engine::Event<const GameAdInfo&, const platform::AdValue&, const std::string&>& AdsManager::adPaidEvent() {
  static engine::Event<const GameAdInfo&, const platform::AdValue&, const std::string&> e;
  return e;
}
engine::Event<const GameAdInfo&>& AdsManager::userReceivedReward() {
  static engine::Event<const GameAdInfo&> e;
  return e;
}

void AdsManager::Awake() {
  // A second manager, for example from a scene loaded again, removes itself before it touches the
  // slot or the state provider.
  if (Instance && Instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(&gameObject());
  platform::SetAdUnitStates(StanjaJedinica);
}

void AdsManager::OnDestroy() {
  // A duplicate removed in Awake also gets here and must not clear the slot or the handlers of the
  // real one.
  if (Instance.get() != this) return;
  // The state handler captures `this`, so it has to go before the object does.
  AdStateChangedClassEvent().Remove(this);
  adPaidEvent().Remove(this);
  userReceivedReward().Remove(this);
  Instance.Clear(this);
}

std::unique_ptr<BaseAd> AdsManager::CreateAdInstance(const GameAdInfo& info) {
  switch (info.adType) {
    case T::Interstitial: return std::make_unique<InterstitialAdObject>(info);
    case T::RewardedVideo: return std::make_unique<RewardedVideoAdObject>(info);
    case T::AppOpenAd: return std::make_unique<AppOpenAdObject>(info);
    // No slot of the game is a banner.
    default: return nullptr;
  }
}

// The pointer is borrowed: the map keeps ownership, and DestroyAd or DestroyAllAds ends its life.
BaseAd* AdsManager::Ad(const std::string& unitId) const {
  if (!_allGameAds) return nullptr;
  auto it = _allGameAds->find(unitId);
  return it == _allGameAds->end() ? nullptr : it->second.get();
}

void AdsManager::LoadAd(const GameAdInfo* gameAdInfo) {
  if (!gameAdInfo) return;
  Log::Debug(std::string("AdsManager, LoadAd : ") + GameAdInfo::ImeTipa(gameAdInfo->adType) + " : " +
             gameAdInfo->adUnitID);
  auto& ads = *_allGameAds;
  auto it = ads.find(gameAdInfo->adUnitID);
  if (it != ads.end()) {
    // An existing entry does not stop the load. Every reload after a close takes this path, so
    // this message also appears in normal running.
    Log::Error("CONTAINS KEY");
  } else {
    Log::Debug("CREATE AD");
    auto ad = CreateAdInstance(*gameAdInfo);
    // A type without an ad class leaves no entry in the map, so later lookups report it as not
    // found.
    if (!ad) return;
    it = ads.emplace(gameAdInfo->adUnitID, std::move(ad)).first;
  }
  it->second->LoadAd();
}

void AdsManager::ShowAd(const GameAdInfo* gameAdInfo, BaseAd::AdShownWithSuccess callback) {
  if (!_allGameAds) {
    Log::Debug("AdsManager, ShowAd _allGameAds je null");
    return;
  }
  if (!gameAdInfo) {
    Log::Debug("AdsManager, ShowAd gameAdInfo je null");
    return;
  }
  BaseAd* ad = Ad(gameAdInfo->adUnitID);
  // Nothing is loaded on demand here; an ad that is absent or not ready answers false straight
  // away.
  if (!ad || !ad->IsAdLoaded()) {
    if (callback) callback(false);
    Log::Error(ad ? "Ad was not loaded, so we couldn't show it"
                  : "Ad not found in dictionary, it was either destroyed or load was not called");
    return;
  }
  Log::Debug("AdsManager, ShowAd " + gameAdInfo->slot);
  ad->ShowAd(std::move(callback));
}

void AdsManager::DestroyAd(const GameAdInfo* gameAdInfo) {
  if (!gameAdInfo || !_allGameAds) return;
  auto it = _allGameAds->find(gameAdInfo->adUnitID);
  if (it == _allGameAds->end()) return;
  // The object leaves the map before it is destroyed, so a handler that runs during DestroyAd can
  // no longer find it. It is freed when this function returns.
  auto ad = std::move(it->second);
  _allGameAds->erase(it);
  ad->DestroyAd();
}

void AdsManager::DestroyAllAds() {
  auto stari = std::move(_allGameAds);
  // The new map is in place before the loop, so a LoadAd called by a handler meanwhile adds to it
  // and does not disturb the map being walked.
  _allGameAds = std::make_unique<std::map<std::string, std::unique_ptr<BaseAd>>>();
  if (stari)
    for (auto& [id, ad] : *stari) ad->DestroyAd();
}

void AdsManager::ShowInterstitial(InterstitialLocation) {
  Log::Debug("POZIVA CHECK AND SHOW AD 2");
  // The two slots are separate ads, and the chosen one must have been loaded earlier or its
  // callback logs False.
  if (Konstante::userIsChurn) {
    ShowAd(&GameAds::InterstitialChurn(),
           [](bool ok) { Log::Debug(std::string("SHOW INTERSTITIAL CHURN success : ") + (ok ? "True" : "False")); });
  } else {
    ShowAd(&GameAds::InterstitialAd(),
           [](bool ok) { Log::Debug(std::string("SHOW INTERSTITIAL success : ") + (ok ? "True" : "False")); });
  }
}

platform::AdRequestConfiguration AdsManager::KonfiguracijaZahteva() {
  platform::AdRequestConfiguration c;
  // The first match wins, so the order matters: 15 is also below 18 but must get the stricter
  // "PG". The under-age case sets the child flag and no rating.
  if (GDPRController::IsUserUnderAge()) c.childDirected = true;
  else if (GDPRController::UserAge() < 16) c.maxContentRating = "PG";
  else if (GDPRController::UserAge() < 18) c.maxContentRating = "T";
  return c;
}

void AdsManager::InitAdsOnFirebaseDone() {
  Log::Debug("InitAdsOnFirebaseDone");
  InitializeAllAds();
}

void AdsManager::InitializeAllAds() {
  platform::Ads().SetRequestConfiguration(KonfiguracijaZahteva());
  platform::Ads().Initialize({});
  // The ad objects raise their events on the main thread already.
  AdStateChangedClassEvent().Add(this, [this](const GameAdInfo& slot, BaseAd::AdState state) {
    if (state != BaseAd::AdState::Closed) return;
    Log::Debug("AdsManager, adClosedEvent fired for gameAdInfo--> " + slot.adUnitID);
    // App open ads are left out, so closing one starts no new load here.
    if (slot.adType == T::RewardedVideo || slot.adType == T::Interstitial) LoadAd(&slot);
  });
  adPaidEvent().Add(this, [](const GameAdInfo&, const platform::AdValue& value, const std::string&) {
    // Micros are millionths of a currency unit: 2500000 becomes 2.5. The division is done in
    // double and narrowed to float last.
    UserEarningsController::addNewUserEarningsEvent().Raise(static_cast<float>(static_cast<double>(value.micros) / 1000000.0),
                                                            true);
  });
  userReceivedReward().Add(this, [](const GameAdInfo& slot) {
    // Only logs; paying out the reward is left to other subscribers.
    Log::Debug("AdsManager, userReceivedRewrad fired for gameAdInfo--> " + slot.adUnitID);
  });
  // Loaded last, when the handlers are in place, so no state change of this ad is missed.
  LoadAd(&GameAds::InterstitialAd());
}

ENGINE_CLASS(AdsManager, engine::Component)
    .Method(ENGINE_METHOD(AdsManager, InitAdsOnFirebaseDone))
    .Method(ENGINE_METHOD(AdsManager, DestroyAllAds));
