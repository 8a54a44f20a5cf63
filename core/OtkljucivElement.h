#pragma once
// One item the player unlocks: a look of the wardrobe or a piece of a
// room's decoration. Where it comes from and what it costs, what the player
// has done with it, and how its name is shown; each catalogue adds what
// only its items have.
#include <string>

#include "core/Konstante.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct OtkljucivElement {
  std::string elementName;
  // The item's object on the model or in the room, switched on and off.
  engine::Ref<engine::GameObject> Object1;
  bool unlocked = false;
  bool bought = false;
  bool seen = false;
  bool boolNew = false;
  bool active = false;
  bool current = false;
  bool premium = false;
  // Where it unlocks from (a level, a video, a sister game, a gift...).
  Konstante::DayType tipOtklj = Konstante::DayType::Default;
  int unlockAtLvl = 0;
  int price = 0;
  int materialID = 0;
  int currentColorIndex = 0;
  // The item's name: its text in the item texts and the size it shows at.
  int localizationIndex = 0;
  float localizationSize = 1;
};
