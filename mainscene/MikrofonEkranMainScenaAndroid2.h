#pragma once
// The main scene's second microphone dialog (dialog 41), the settings road:
// the microphone was refused for good, and the player is shown where to
// allow it. It closes on any release after a press that hit something.
// Shown, it registers its name as every modal dialog does.
#include "mainscene/MikrofonEkran.h"

class MikrofonEkranMainScenaAndroid2 : public MikrofonEkran {
 public:
  MikrofonEkranMainScenaAndroid2() { imeDijaloga = "MikrofonEkranMainScenaAndroid2"; }
  void Otpusten(engine::GameObject* pritisnut, engine::GameObject* pusten) override;
  void Akcija(const std::string& dugme) override;
};
