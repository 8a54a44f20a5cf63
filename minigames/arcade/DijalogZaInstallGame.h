#pragma once
// The install-a-game dialog (dialog 13) of the decoration screens: an item
// that unlocks by installing a sister app; its install button, named
// "InstallDugme1" or "InstallDugme2" by the navigator, promotes that app.
#include "mainscene/DijalogSkelet.h"

class KontrolaZvuka;

class DijalogZaInstallGame : public DijalogSkelet {
 public:
  engine::Ref<KontrolaZvuka> kojiZvuk;

  DijalogZaInstallGame() { imeDijaloga = "ZaInstallGame"; }
  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override;
};
