#include "progression/AchievementsNew.h"

#include "core/PlayerPrefs.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"

namespace {
const bool kReset = engine::ProcessState::Register([] { AchievementsNew::instance = nullptr; });

void Count(const char* key) { PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) + 1); }
}  // namespace

void AchievementsNew::Awake() { instance = this; }

void AchievementsNew::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void AchievementsNew::VisitToMakeUpSalon() { Count("visitsToMakeup"); }
void AchievementsNew::VisitToManicure() { Count("visitsToManicure"); }

ENGINE_CLASS(AchievementsNew, engine::Component)
    .Method("VisitToMakeUpSalon", &AchievementsNew::VisitToMakeUpSalon)
    .Method("VisitToManicure", &AchievementsNew::VisitToManicure);
