#pragma once
// Coin effects' sounds, called by animation events: both play an entry of
// the scene's sound table.
#include "engine/core/Component.h"

class zvukZaNovcice : public engine::Component {
 public:
  int kojiZvuk = 9;
  int kojiZvukPokupljen = 9;

  void ZvukZaNovcic();
  void ZvukZaNovcicPokupljen();
};
