#pragma once
// One of the wheel's eight fields: coins or diamonds and the amount. Its
// child 0 is the coin look and child 1 the diamond look.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gfx/TextMesh.h"

class PodesavanjePoljaNaTocku : public engine::Component {
 public:
  enum class TipPoljaNagrade { Dijamanti = 0, Koini = 1 };

  engine::Ref<engine::TextMesh> nagradeKoini;
  engine::Ref<engine::TextMesh> nagradeDijamanti;
  TipPoljaNagrade trenutniTip = TipPoljaNagrade::Koini;
  int dobitak = 0;

  void PodesiStanjePolja(TipPoljaNagrade tip, int kolicina);
  int VratiKolicinuNagrade() const { return dobitak; }
  TipPoljaNagrade VratiTipNagrade() const { return trenutniTip; }
};
