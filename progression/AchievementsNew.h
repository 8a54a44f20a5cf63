#pragma once
// Local achievement counters, kept in the preferences. Present only in the
// scenes that hold the object; callers skip it while `instance` is empty.
#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"

class AchievementsNew : public engine::Component {
 public:
  static inline engine::InstanceSlot<AchievementsNew> instance;

  void Awake() override;
  void OnDestroy() override;

  // Petting started: "cuddlecount" counts the day's cuddles (back to 1 on
  // a new day, by the date stored in "saveddatecuddle").
  void Cuddled();
  void VisitToMakeUpSalon();  // "visitsToMakeup" + 1
  void VisitToManicure();     // "visitsToManicure" + 1
  void VitaminsTaken();       // "vitaminstakencount" + 1
  void FruitMeal();           // "healthymeal" + 1, for every fruit she eats
  // Called at each tool release once her teeth are clean. STAND-IN: counts
  // nothing until the achievement table lands.
  void TeethBrushed() {}
  // Called when her belly grows. STAND-IN: counts nothing yet.
  void BigBelly() {}
};
