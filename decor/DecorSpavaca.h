#pragma once
// The bedroom's decoration catalogue, its stored state and how it shows.
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "decor/DecorKatalog.h"
#include "decor/DecorSobe.h"

class DecorSpavaca : public DecorKatalog<DecorSobaSpavaca> {
 public:
  using Mat = std::shared_ptr<engine::Material>;
  // The room's shared materials: walls, the two bedding parts and their sheet shadows.
  Mat ZidoviMat, PosteljinaMat, PosteljinaMat2, PosteljinaSenkaMat, PosteljinaSenkaMat2;

  // The sheet shadows' colours, by the element index of the walls or
  // bedding element on view.
  std::vector<engine::Color> sheetShadowColor = {
      {0.533f, 0.976f, 0.976f, 0.733f}, {1, 0.878f, 1, 0.604f},     {1, 0.541f, 0.353f, 0.765f},
      {0.745f, 1, 0.965f, 0.871f},      {1, 0.843f, 0.89f, 0.882f}, {1, 0.345f, 0.224f, 0.776f}};

  void ChangeMaterialForCategory(int categoryIndex, int elementIndex) override;
  void ColorElementToWhite(int categoryIndex, int elementIndex) override;

 protected:
  void PrikaziPoVrsti(int c, int e) override;
  void Senke(int e);

};
