#pragma once
// The entry loader of the first scene: switched on by the hub at the end of
// the intro, it sends a new player to the tutorial (scene 13) once and
// everyone else to the main scene, through the in-between scene. Its first
// visit there keeps splash picture 1.
#include "startup/loaders/NapustajuciLoader.h"

class LoaderUlaz : public NapustajuciLoader {
 protected:
  int Cilj() override;
  bool NasumicanSplash() const override { return false; }
  bool GasiDrawLines() const override { return false; }
};
