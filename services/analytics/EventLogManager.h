#pragma once
// The one analytics entry point, one object for the whole run (created in
// the consent scene). Gated operations send nothing while the player counts
// as under age (no stored age, or below 13); the attribution events, the
// paid-impression event and cross-promotion clicks are sent in every case.
// The hub-routed events (LogujFirebase, the level event) go through the
// cloud hub, which drops them until its start-up is over.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"

class EventLogManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<EventLogManager> instance;

  // A second manager, as a later scene brings one, removes itself.
  void Awake() override;
  void OnDestroy() override { instance.Clear(this); }

  void LogujFirebase(const std::string& name);
  // Events meant for both analytics services; the second one does nothing.
  void LogujFlurryDogadjaj(const std::string& name);
  // Only during a new player's first launch.
  void LogujFirebaseFTU(const std::string& name);
  // "minigames" + scene index: the mini-game's rewarded-video start event.
  void LogujStartVideoReklameMiniGames(const std::string& placement);
  // The "level" event with the level reached and both balances.
  void LogujFirebaseLevel(const std::string& levelcompleted, const std::string& coinsbalans,
                          const std::string& diamondsbalans);
  void LogEventForUserEarningsFloors(const std::string& eventName);
  void LogEventForCurrentSessionEarnings(float dollars);
  void LogEventForCurrentSessionEarningsForAds(float dollars);
  void SetUserProperty(const std::string& propertyName, const std::string& prop_value);
  void LogPaidAdImpressionEvent(const std::string& valuemicros, const std::string& currency,
                                const std::string& precision, const std::string& adunitid,
                                const std::string& adapterClassName);
  // The install-attribution service, cleaned name (" ", ":" to "_", "/" gone).
  void LogujAppsFlyer(const std::string& eventName);
  // A cross-promotion click for the promoted app `paket` from the place `odakle`.
  void AppsFlyerCrossPromo(const std::string& paket, const std::string& odakle);

  // "." " " ":" to "_", "/" removed: the hosted service's event names.
  static std::string FirebaseSafeString(std::string text);
  // " " ":" to "_", "/" removed: the attribution service's event names.
  static std::string AppsFlyerSafeString(std::string text);
  // The event for a mini-game placement ("minigames7"), empty for none.
  static std::string MiniIgraVideoDogadjaj(const std::string& placement);

 private:
  static bool Zabranjeno();
};
