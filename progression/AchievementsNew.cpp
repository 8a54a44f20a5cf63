/*
 * Turns game events into values in the preferences. Totals go through Dodaj, which adds without
 * looking at the date; daily counts go through Dnevno, which pairs a number with the time of its
 * latest event. Room changes leave a mark instead of a count. The object keeps no counts itself:
 * each counting event reads the stored number and writes it back.
 */
#include "progression/AchievementsNew.h"

#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/core/ClassRegistry.h"
#include "engine/values/DateTime.h"

namespace {
void Dodaj(const PrefsKljuc<int>& brojac, int koliko = 1) { brojac.Set(brojac.Get() + koliko); }
}  // namespace

AchievementsNew::AchievementsNew() {
  // Entry i holds number i + 1: AchIDs[0] is "ach_1" and AchIDs[21] is "ach_22".
  for (int i = 1; i <= 22; ++i) AchIDs.push_back("ach_" + std::to_string(i));
}

void AchievementsNew::Awake() { instance = this; }

void AchievementsNew::OnDestroy() { instance.Clear(this); }

// The counter holds the events of the current calendar day: the first one
// of another day (a later one, or an earlier one after the clock went
// back) starts it at 1 again.
void AchievementsNew::Dnevno(const PrefsKljuc<int>& brojac, const PrefsKljuc<std::string>& datum) {
  engine::DateTime sada = engine::DateTime::Now();
  // The old date must be read before the next line overwrites it. When none parses, the present
  // time stands in, so the stored count goes up by 1 instead of restarting.
  engine::DateTime poslednji = engine::DateTime::ParseStored(datum.Get()).value_or(sada);
  datum.Set(sada.ToStoredText());
  // Only the calendar day matters: a count of 4 stored at 23:50 becomes 1 at 00:10, but 5 if the
  // next event still falls before midnight.
  brojac.Set(poslednji.Date() == sada.Date() ? brojac.Get() + 1 : 1);
}

void AchievementsNew::VisitToMakeUpSalon() { Dodaj(Kljuc::visitsToMakeup); }
void AchievementsNew::VisitToManicure() { Dodaj(Kljuc::visitsToManicure); }
void AchievementsNew::FruitMeal() { Dodaj(Kljuc::healthymeal); }
// Each daily counter needs a date key of its own; a shared one could already show today after
// another counter's event, and the old count would go on.
void AchievementsNew::TeethBrushed() { Dnevno(Kljuc::teethbrushedcount, Kljuc::saveddateteeth); }
void AchievementsNew::Cuddled() { Dnevno(Kljuc::cuddlecount, Kljuc::saveddatecuddle); }
void AchievementsNew::GoneToSleep() { Dodaj(Kljuc::sleepcount); }
void AchievementsNew::DressBought() { Dodaj(Kljuc::dressesboughtcount); }
void AchievementsNew::DressViewed() { Dodaj(Kljuc::dressesviewedcount); }
void AchievementsNew::VitaminsTaken() { Dodaj(Kljuc::vitaminstakencount); }
void AchievementsNew::PlayTheMusic() { Dnevno(Kljuc::musicplayedcount, Kljuc::saveddatemusic); }
void AchievementsNew::WonCoinsInTicTacToe(int amount) { Dodaj(Kljuc::woncoinstictactoecount, amount); }
void AchievementsNew::DuruzEdAdedPlayed() { Dodaj(Kljuc::duruzedadedgamescount); }
void AchievementsNew::CakesCaughtInARow() { Dodaj(Kljuc::cakescaughtcount); }
void AchievementsNew::RoradAvivorPlayed() { Dnevno(Kljuc::roradavivorcount, Kljuc::saveddateroradavivor); }

void AchievementsNew::RoomDecorChanged(roomType room) {
  // Indexed by the value of roomType, so the order must follow the enum: Kuhinja is 1 and picks
  // promenjenaKuhinja.
  static constexpr const PrefsKljuc<std::string>* kKljucevi[] = {&Kljuc::promenjenaDnevna, &Kljuc::promenjenaKuhinja,
                                                                &Kljuc::promenjenoKupatilo, &Kljuc::promenjenaSpavaca};
  int i = static_cast<int>(room);
  // The enum can hold an int outside its named values; the check keeps such a value from reading
  // outside the array.
  if (i >= 0 && i < 4) kKljucevi[i]->Set("asd");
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
