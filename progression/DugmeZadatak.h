#pragma once
// One day's button on the daily-reward strip: three looks as children
// (0 today, 1 another day, 3 taken), one shown at a time.
#include "engine/core/Component.h"

class DugmeZadatak : public engine::Component {
 public:
  enum Stanje { kUzeto = 1, kDanas = 2, kDrugiDan = 3 };

  int stanje = 0;  // the last state set, 0 before any

  void SetujAktivnoStanje(int novoStanje);
};
