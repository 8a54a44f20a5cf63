#pragma once
// The first scene's second microphone screen, the settings road, shown when
// the host asks for it (PrikaziDrugiDijalog "microphone"): the microphone
// was refused for good. Either button closes it.
#include "mainscene/MikrofonEkran.h"

class MikrofonEkranPrvaScenaAndroid2 : public MikrofonEkran {
 public:
  void Akcija(const std::string&) override { StartCoroutine(UgasiPosle(0.1f)); }
};
