#pragma once
// The mission controller: activities report what the player did by mission
// id, amount and sub-task. Reporters skip their report while `kontrolaMisija`
// is empty.
//
// STAND-IN, until the mission table lands (its rows, progress keys, active
// missions, rewards and banner): it only keeps the reports it was given, in
// order, so that the rooms' reports can be seen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"

class MisijeGlavnaKontrola : public engine::Component {
 public:
  // The mission ids the main scene and the care rooms report.
  enum imeZadatka : int {
    Mission0_Go_through_the_tutorial = 0,
    Mission6_Cuddle_with_your_pet_for_10_seconds = 6,
    Mission9_Make_your_pet_repeat_what_you_say_10_times = 9,
    Mission21_Make_your_pet_repeat_what_you_say_5_times = 21,
    Mission23_Cuddle_your_pet_for_5_seconds = 23,
    Mission29_Use_each_potion_once = 29,
    Mission57_Pet_your_little_monster_5_times_today = 58,
    Mission61_Take_a_picture_of_your_pet_in_every_room = 62,
    Mission68_Cuddle_your_pet_10_times_today = 69,
  };
  struct Izvestaj {
    int misija, kolicina, zadatak;
    bool operator==(const Izvestaj&) const = default;
  };

  static inline engine::InstanceSlot<MisijeGlavnaKontrola> kontrolaMisija;

  std::vector<Izvestaj> izvestaji;

  void Awake() override;
  void OnDestroy() override;

  void IspunjenZadatak(int kojaMisija2, int kolicina, int kojiZad);
};
