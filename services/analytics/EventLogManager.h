#pragma once
// The one analytics entry point.
// STAND-IN, until a scene places it: `instance` stays empty and every
// caller skips its events.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"

class EventLogManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<EventLogManager> instance;

  // Sends the named event to the hosted analytics service; nothing while no
  // age is stored or the stored age is below 13.
  void LogujFirebase(const std::string& name);
  // Events meant for both analytics services; the hosted one stands for both.
  void LogujFlurryDogadjaj(const std::string& name);
  // The named event to the install-attribution service, under the same gate.
  void LogujAppsFlyer(const std::string& name);
  // The "level" event with the level reached and both balances.
  void LogujFirebaseLevel(const std::string& levelcompleted, const std::string& coinsbalans,
                          const std::string& diamondsbalans);

 private:
  static bool Dozvoljeno();
};
