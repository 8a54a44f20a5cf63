#pragma once
// The living room's decoration catalogue, its stored state and how it shows.
#include <memory>

#include "decor/DecorKatalog.h"
#include "decor/DecorSobe.h"

class DecorDnevna : public DecorKatalog<DecorSobaDnevna> {
 public:
  using Mat = std::shared_ptr<engine::Material>;
  // The room's shared materials.
  Mat ZidoviMat, PodMat, TepihMat;
  // Living room: each walls element carries its own fence.
  void UpaliOdgovarajucuOgradu(int catIndex, int elemIndex);

  void ChangeMaterialForCategory(int categoryIndex, int elementIndex) override;
  void ColorElementToWhite(int categoryIndex, int elementIndex) override;

 protected:
  void PrikaziPoVrsti(int c, int e) override;
};
