#include "progression/AchievementsNew.h"

#include "core/PlayerPrefs.h"
#include "engine/core/ClassRegistry.h"
#include "engine/values/DateTime.h"

namespace {
void Count(const char* key) { PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) + 1); }
}  // namespace

void AchievementsNew::Awake() { instance = this; }

void AchievementsNew::OnDestroy() { instance.Clear(this); }

void AchievementsNew::Cuddled() {
  engine::DateTime sada = engine::DateTime::Now();
  auto poslednji = engine::DateTime::ParseStored(PlayerPrefs::GetString("saveddatecuddle", ""));
  bool danas = poslednji && poslednji->Date() == sada.Date();
  PlayerPrefs::SetInt("cuddlecount", danas ? PlayerPrefs::GetInt("cuddlecount", 0) + 1 : 1);
  PlayerPrefs::SetString("saveddatecuddle", sada.ToStoredText());
}

void AchievementsNew::VisitToMakeUpSalon() { Count("visitsToMakeup"); }
void AchievementsNew::VisitToManicure() { Count("visitsToManicure"); }
void AchievementsNew::VitaminsTaken() { Count("vitaminstakencount"); }
void AchievementsNew::FruitMeal() { Count("healthymeal"); }

ENGINE_CLASS(AchievementsNew, engine::Component)
    .Method(ENGINE_METHOD(AchievementsNew, Cuddled))
    .Method(ENGINE_METHOD(AchievementsNew, VisitToMakeUpSalon))
    .Method(ENGINE_METHOD(AchievementsNew, VisitToManicure))
    .Method(ENGINE_METHOD(AchievementsNew, VitaminsTaken))
    .Method(ENGINE_METHOD(AchievementsNew, FruitMeal));
