#pragma once
// What the microphone explanation screens share: the tap skeleton of every
// dialog, and one action that both of their buttons ("OkDugme" and
// "xDugme") run. Each screen ends by switching its own object off.
#include <string>

#include "mainscene/DijalogSkelet.h"

class MikrofonEkran : public DijalogSkelet {
 public:
  static bool JeDugme(const std::string& ime) { return ime == "OkDugme" || ime == "xDugme"; }

  void KlikNa2DObjekat(const std::string& ime) override {
    if (JeDugme(ime)) Akcija(ime);
  }
  virtual void Akcija(const std::string& dugme) = 0;
  // Switches the screen off after `sekunde` seconds.
  engine::Routine UgasiPosle(float sekunde);
};
