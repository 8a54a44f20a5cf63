#include "services/analytics/EventLogManager.h"

#include "core/PlayerPrefs.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "platform/Analytics.h"

namespace {
constexpr const char* kAgeKey = "userAgePrefsKey";
constexpr int kAgeGate = 13;
const bool kReset = engine::ProcessState::Register([] { EventLogManager::instance = nullptr; });
}  // namespace

void EventLogManager::LogujFirebase(const std::string& name) {
  if (!PlayerPrefs::HasKey(kAgeKey) || PlayerPrefs::GetInt(kAgeKey) < kAgeGate) return;
  platform::Analytics().LogEvent(name);
}

ENGINE_CLASS(EventLogManager, engine::Component).Method("LogujFirebase", &EventLogManager::LogujFirebase);
