#pragma once
// The bathroom's decoration catalogue, its stored state and how it shows.
#include <memory>

#include "decor/DecorKatalog.h"
#include "decor/DecorSobe.h"

class DecorKupatilo : public DecorKatalog<DecorSobaKupatilo> {
 public:
  using Mat = std::shared_ptr<engine::Material>;
  // The room's shared materials.
  Mat ZidoviMat, ZidoviKlonjaMat, PodMat, PodKlonjaMat, TepihMat;

  void ChangeMaterialForCategory(int categoryIndex, int elementIndex) override;
  void ColorElementToWhite(int categoryIndex, int elementIndex) override;

 protected:
  void PrikaziPoVrsti(int c, int e) override;
};
