#pragma once
// STAND-IN, until the gift-box issue builds the pre-video dialog: the
// titled panel with an "OKDugme" that closes it and starts the rooms'
// video button's video (placement "dugme_spin").
#include "mainscene/PrivremeniPanel.h"

class PrivremeniPreVideaDijalog : public PrivremeniPanel {
 public:
  void KlikNa2DObjekat(const std::string& ime) override;
};
