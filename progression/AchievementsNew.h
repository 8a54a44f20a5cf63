#pragma once
// Local achievement counters, kept in the preferences (so they travel with
// the save slots and the cloud snapshot); nothing in the game reads them
// back, and the platform's achievements move with the missions instead.
// Present only in the scenes that hold the object; callers skip it while
// `instance` is empty. A later copy takes the slot over.
#include <string>
#include <vector>

#include "core/PrefsKljuc.h"
#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"

class AchievementsNew : public engine::Component {
 public:
  enum class roomType : int { Dnevna = 0, Kuhinja = 1, Kupatilo = 2, Spavaca = 3 };

  static inline engine::InstanceSlot<AchievementsNew> instance;

  // "ach_1" to "ach_22".
  std::vector<std::string> AchIDs;

  AchievementsNew();
  void Awake() override;
  void OnDestroy() override;

  void VisitToMakeUpSalon();  // Kljuc::visitsToMakeup + 1
  void VisitToManicure();     // Kljuc::visitsToManicure + 1
  void FruitMeal();           // Kljuc::healthymeal + 1, for every fruit she eats
  // The day's count in Kljuc::teethbrushedcount (date Kljuc::saveddateteeth).
  void TeethBrushed();
  // Petting started: the day's count in Kljuc::cuddlecount (date Kljuc::saveddatecuddle).
  void Cuddled();
  void GoneToSleep();    // Kljuc::sleepcount + 1
  void DressBought();    // Kljuc::dressesboughtcount + 1
  void DressViewed();    // Kljuc::dressesviewedcount + 1
  void VitaminsTaken();  // Kljuc::vitaminstakencount + 1
  // The day's count in Kljuc::musicplayedcount (date Kljuc::saveddatemusic).
  void PlayTheMusic();
  // A room's theme changed: Kljuc::promenjenaDnevna and its siblings hold
  // "asd"; a value outside the four rooms marks nothing.
  void RoomDecorChanged(roomType room);
  void WonCoinsInTicTacToe(int amount);  // Kljuc::woncoinstictactoecount + amount
  void DuruzEdAdedPlayed();              // Kljuc::duruzedadedgamescount + 1
  void CakesCaughtInARow();              // Kljuc::cakescaughtcount + 1
  // The day's count in Kljuc::roradavivorcount (date Kljuc::saveddateroradavivor).
  void RoradAvivorPlayed();

  // Events that count nothing (yet): their callers stay wired.
  void AchievementFullfilled(int /*index*/) {}
  void BigBelly() {}
  void OpenTheBox() {}
  void RareGift() {}
  void FillTheShelf() {}
  void ShareAPhoto() {}
  void MatchedFruitsJuicy(int /*amount*/) {}
  void EarnedCoinsInDrawLines(int /*amount*/) {}
  void TutorialFinished() {}

 private:
  static void Dnevno(const PrefsKljuc<int>& brojac, const PrefsKljuc<std::string>& datum);
};
