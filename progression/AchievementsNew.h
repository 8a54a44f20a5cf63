#pragma once
// Local achievement counters, kept in the preferences (so they travel with
// the save slots and the cloud snapshot); nothing in the game reads them
// back, and the platform's achievements move with the missions instead.
// Present only in the scenes that hold the object; callers skip it while
// `instance` is empty. A later copy takes the slot over.
#include <string>
#include <vector>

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

  void VisitToMakeUpSalon();  // "visitsToMakeup" + 1
  void VisitToManicure();     // "visitsToManicure" + 1
  void FruitMeal();           // "healthymeal" + 1, for every fruit she eats
  // The day's count in "teethbrushedcount" (date "saveddateteeth").
  void TeethBrushed();
  // Petting started: the day's count in "cuddlecount" (date "saveddatecuddle").
  void Cuddled();
  void GoneToSleep();    // "sleepcount" + 1
  void DressBought();    // "dressesboughtcount" + 1
  void DressViewed();    // "dressesviewedcount" + 1
  void VitaminsTaken();  // "vitaminstakencount" + 1
  // The day's count in "musicplayedcount" (date "saveddatemusic").
  void PlayTheMusic();
  // A room's theme changed: "promenjenaDnevna" and its siblings hold
  // "asd"; a value outside the four rooms marks nothing.
  void RoomDecorChanged(roomType room);
  void WonCoinsInTicTacToe(int amount);  // "woncoinstictactoecount" + amount
  void DuruzEdAdedPlayed();              // "duruzedadedgamescount" + 1
  void CakesCaughtInARow();              // "cakescaughtcount" + 1
  // The day's count in "roradavivorcount" (date "saveddateroradavivor").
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
  static void Dnevno(const char* brojac, const char* datum);
};
