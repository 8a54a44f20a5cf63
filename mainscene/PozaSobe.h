#pragma once
// STAND-IN, until the rooms' own components land (each poses the cat when
// its room is shown and gives its room-bar button the active look while it
// shows): poses her for the room it sits on each time the room is shown,
// by the name of a pose operation of PodesavanjeModela and, for the toilet
// poses, the belly size they are given. Each room is built at the scale
// and place its pose puts her, so a room shown with another room's pose
// would show her out of proportion.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DugmeSoba;
class PodesavanjeModela;

class PozaSobe : public engine::Component {
 public:
  engine::Ref<PodesavanjeModela> podModela;
  std::string poza;  // e.g. "PodesiModelKuhinja"
  int velicina = 0;  // the size argument of "PodesiModelPisanje" and "PodesiModelSranje"; 0 for none
  engine::Ref<DugmeSoba> dugmeSobe;  // the care rooms' button in the room bar; unset for the others

  void OnEnable() override;
  void OnDisable() override;
};
