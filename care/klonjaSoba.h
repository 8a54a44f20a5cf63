#pragma once
// The toilet: while the room is shown she sits on it, the door closes, she
// pees, the door opens, she is relieved, and then her toilet meter is
// brought toward 50 and the bathroom comes back. Leaving the room before
// the end stops the sequence where it is, with the meter unfilled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
class DressCharacter;
class KontrolaAnimacija;
class KontrolaEnergija;
class KontrolaProtokaKrozEkrane;
class PodesavanjeModela;

class klonjaSoba : public engine::Component {
 public:
  engine::Ref<PodesavanjeModela> podModela;
  engine::Ref<KontrolaEnergija> energije;
  engine::Ref<KontrolaProtokaKrozEkrane> kontrolaProtoka;
  engine::Ref<KontrolaAnimacija> animacije;
  // Its int "BrojAnimacije": 2 while the door is shut, 0 when it opens.
  engine::Ref<engine::Animator> vrataWCAnimator;
  engine::Ref<DressCharacter> dressCharacter;

  void OnEnable() override;
  void OnDisable() override;
  void PodesiModel();
  void VrataWcAnimacija();

 private:
  void Vrata(int broj);
  engine::Routine Pisanje();
  engine::Routine VrataPolako();
};
