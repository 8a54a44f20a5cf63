#pragma once
// The loader into the tutorial (scene 13): a random splash, nothing else of
// the scene it leaves is touched.
#include "startup/loaders/NapustajuciLoader.h"

class LoaderZaTutorijal : public NapustajuciLoader {
 protected:
  int Cilj() override { return 13; }
  bool GasiDrawLines() const override { return false; }
  std::string PorukaSplasha() const override { return {}; }
  bool GasiUgasi() const override { return false; }
};
