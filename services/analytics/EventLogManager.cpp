#include "services/analytics/EventLogManager.h"

#include "core/PlayerPrefs.h"
#include "engine/core/ClassRegistry.h"
#include "platform/Analytics.h"

namespace {
constexpr const char* kAgeKey = "userAgePrefsKey";
constexpr int kAgeGate = 13;
}  // namespace

bool EventLogManager::Dozvoljeno() { return PlayerPrefs::HasKey(kAgeKey) && PlayerPrefs::GetInt(kAgeKey) >= kAgeGate; }

void EventLogManager::LogujFirebase(const std::string& name) {
  if (!Dozvoljeno()) return;
  platform::Analytics().LogEvent(name);
}

void EventLogManager::LogujFlurryDogadjaj(const std::string& name) { LogujFirebase(name); }

void EventLogManager::LogujAppsFlyer(const std::string& name) {
  if (!Dozvoljeno()) return;
  platform::Attribution().LogEvent(name, {});
}

void EventLogManager::LogujFirebaseLevel(const std::string& levelcompleted, const std::string& coinsbalans,
                                         const std::string& diamondsbalans) {
  if (!Dozvoljeno()) return;
  platform::Analytics().LogEvent(
      "level", {{"level_completed", levelcompleted}, {"coins", coinsbalans}, {"diamonds", diamondsbalans}});
}

ENGINE_CLASS(EventLogManager, engine::Component)
    .Method(ENGINE_METHOD(EventLogManager, LogujFirebase))
    .Method(ENGINE_METHOD(EventLogManager, LogujFlurryDogadjaj));
