#include "progression/AchievementsNew.h"

#include "core/PlayerPrefs.h"
#include "engine/core/ClassRegistry.h"

namespace {
void Count(const char* key) { PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) + 1); }
}  // namespace

void AchievementsNew::Awake() { instance = this; }

void AchievementsNew::OnDestroy() { instance.Clear(this); }

void AchievementsNew::VisitToMakeUpSalon() { Count("visitsToMakeup"); }
void AchievementsNew::VisitToManicure() { Count("visitsToManicure"); }
void AchievementsNew::FruitMeal() { Count("healthymeal"); }

ENGINE_CLASS(AchievementsNew, engine::Component)
    .Method(ENGINE_METHOD(AchievementsNew, VisitToMakeUpSalon))
    .Method(ENGINE_METHOD(AchievementsNew, VisitToManicure))
    .Method(ENGINE_METHOD(AchievementsNew, FruitMeal));
