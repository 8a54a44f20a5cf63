#pragma once
// The special shop's wheel of fortune, spin side: the main wheel's, except
// that each slowing step is a little uneven (a random 0.8 to 1 of the main
// wheel's) and it keeps no spin time.
#include "progression/wheeloffortune.h"

class wheeloffortunePosebanShop : public wheeloffortune {
 public:
  void PodesiVremeZaustavljanja(float) override {}

 protected:
  float Usporenje(float dt) const override;
  void Trenutak(float) override {}
};
