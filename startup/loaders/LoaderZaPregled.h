#pragma once
// The main scene's loader of the doctor's check (scene 17).
#include "startup/loaders/NapustajuciLoader.h"

class LoaderZaPregled : public NapustajuciLoader {
 protected:
  int Cilj() override { return 17; }
};
