#pragma once
// A kitchen plate's empty marker: shown while the plate holds nothing
// visible (a tap on it opens the fridge).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ProveraHranaNaTanjiru : public engine::Component {
 public:
  engine::Ref<engine::GameObject> tanjir;
  engine::Ref<engine::GameObject> prazno;

  // The check runs a moment later, once the plates have been refilled.
  void ProveriTanjire();
  void Proveri();
};
