#include "progression/AchievementsNew.h"

#include "core/PlayerPrefs.h"
#include "engine/core/ClassRegistry.h"
#include "engine/values/DateTime.h"

namespace {
void Dodaj(const char* key, int koliko = 1) { PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) + koliko); }
}  // namespace

AchievementsNew::AchievementsNew() {
  for (int i = 1; i <= 22; ++i) AchIDs.push_back("ach_" + std::to_string(i));
}

void AchievementsNew::Awake() { instance = this; }

void AchievementsNew::OnDestroy() { instance.Clear(this); }

// The counter holds the events of the current calendar day: the first one
// of another day (a later one, or an earlier one after the clock went
// back) starts it at 1 again.
void AchievementsNew::Dnevno(const char* brojac, const char* datum) {
  engine::DateTime sada = engine::DateTime::Now();
  engine::DateTime poslednji = engine::DateTime::ParseStored(PlayerPrefs::GetString(datum, "")).value_or(sada);
  PlayerPrefs::SetString(datum, sada.ToStoredText());
  PlayerPrefs::SetInt(brojac, poslednji.Date() == sada.Date() ? PlayerPrefs::GetInt(brojac, 0) + 1 : 1);
}

void AchievementsNew::VisitToMakeUpSalon() { Dodaj("visitsToMakeup"); }
void AchievementsNew::VisitToManicure() { Dodaj("visitsToManicure"); }
void AchievementsNew::FruitMeal() { Dodaj("healthymeal"); }
void AchievementsNew::TeethBrushed() { Dnevno("teethbrushedcount", "saveddateteeth"); }
void AchievementsNew::Cuddled() { Dnevno("cuddlecount", "saveddatecuddle"); }
void AchievementsNew::GoneToSleep() { Dodaj("sleepcount"); }
void AchievementsNew::DressBought() { Dodaj("dressesboughtcount"); }
void AchievementsNew::DressViewed() { Dodaj("dressesviewedcount"); }
void AchievementsNew::VitaminsTaken() { Dodaj("vitaminstakencount"); }
void AchievementsNew::PlayTheMusic() { Dnevno("musicplayedcount", "saveddatemusic"); }
void AchievementsNew::WonCoinsInTicTacToe(int amount) { Dodaj("woncoinstictactoecount", amount); }
void AchievementsNew::DuruzEdAdedPlayed() { Dodaj("duruzedadedgamescount"); }
void AchievementsNew::CakesCaughtInARow() { Dodaj("cakescaughtcount"); }
void AchievementsNew::RoradAvivorPlayed() { Dnevno("roradavivorcount", "saveddateroradavivor"); }

void AchievementsNew::RoomDecorChanged(roomType room) {
  static constexpr const char* kKljucevi[] = {"promenjenaDnevna", "promenjenaKuhinja", "promenjenoKupatilo",
                                              "promenjenaSpavaca"};
  int i = static_cast<int>(room);
  if (i >= 0 && i < 4) PlayerPrefs::SetString(kKljucevi[i], "asd");
}

ENGINE_CLASS(AchievementsNew, engine::Component)
    .Method(ENGINE_METHOD(AchievementsNew, VisitToMakeUpSalon))
    .Method(ENGINE_METHOD(AchievementsNew, VisitToManicure))
    .Method(ENGINE_METHOD(AchievementsNew, FruitMeal))
    .Method(ENGINE_METHOD(AchievementsNew, TeethBrushed))
    .Method(ENGINE_METHOD(AchievementsNew, Cuddled))
    .Method(ENGINE_METHOD(AchievementsNew, GoneToSleep))
    .Method(ENGINE_METHOD(AchievementsNew, DressBought))
    .Method(ENGINE_METHOD(AchievementsNew, DressViewed))
    .Method(ENGINE_METHOD(AchievementsNew, VitaminsTaken))
    .Method(ENGINE_METHOD(AchievementsNew, PlayTheMusic))
    .Method(ENGINE_METHOD(AchievementsNew, RoomDecorChanged))
    .Method(ENGINE_METHOD(AchievementsNew, WonCoinsInTicTacToe))
    .Method(ENGINE_METHOD(AchievementsNew, DuruzEdAdedPlayed))
    .Method(ENGINE_METHOD(AchievementsNew, CakesCaughtInARow))
    .Method(ENGINE_METHOD(AchievementsNew, RoradAvivorPlayed));
