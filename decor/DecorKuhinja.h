#pragma once
// The kitchen's decoration catalogue, its stored state and how it shows.
#include <memory>

#include "decor/DecorKatalog.h"
#include "decor/DecorSobe.h"

class DecorKuhinja : public DecorKatalog<DecorSobaKuhinja> {
 public:
  using Mat = std::shared_ptr<engine::Material>;
  // The room's shared materials.
  Mat ZidoviMat, StoljnakMat;
  void ColorElement(int categoryIndex, int elementIndex, int palletteColorIndex) override;

  void ChangeMaterialForCategory(int categoryIndex, int elementIndex) override;
  void ColorElementToWhite(int categoryIndex, int elementIndex) override;

 protected:
  void PrikaziPoVrsti(int c, int e) override;
};
