#pragma once
// A loader to the scene its object names (`kojaScena`).
#include "startup/loaders/NapustajuciLoader.h"

class LoaderKaSceni : public NapustajuciLoader {
 public:
  int kojaScena = 2;

 protected:
  int Cilj() override { return kojaScena; }
  std::string PorukaKraja() const override { return {}; }
};
