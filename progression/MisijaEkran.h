#pragma once
// The missions screen (full screen 14): its rows come and go with it; a
// collect tap blocks the screen's taps, the close button and the back key
// until the reward is paid half a second later.
#include <string>

#include "engine/core/Routine.h"
#include "mainscene/DijalogSkelet.h"

class MisijaEkran : public DijalogSkelet {
 public:
  static constexpr float kCekanjeNaplate = 0.5f;
  bool blokirajKlik = false;

  void OnEnable() override;
  void OnDisable() override;
  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override;

 private:
  void Zatvori();
  engine::Routine PokupiNagradu(int red);
};
