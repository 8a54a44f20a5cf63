#pragma once
// The main scene's microphone screen at start (dialog 21, when the host
// asked for it): she tells the player that she listens and repeats. Shown,
// it registers the dialog name "MIkrofonEkranGlavnaScena"; either button
// closes every dialog.
#include "mainscene/MikrofonEkran.h"

class MIkrofonEkranGlavnaScena : public MikrofonEkran {
 public:
  MIkrofonEkranGlavnaScena() { imeDijaloga = "MIkrofonEkranGlavnaScena"; }

  // Every completed tap clicks, whatever it was on.
  void KlikNa2DObjekat(const std::string& ime) override;
  void Akcija(const std::string& dugme) override;
};
