#pragma once
// The main scene's loader of the sticker album (scene 11).
#include "startup/loaders/NapustajuciLoader.h"

class LoaderZaStikere : public NapustajuciLoader {
 protected:
  int Cilj() override { return 11; }
};
