#pragma once
// A 3D text drawn among sprites: its renderer gets the sorting layer and
// order set here, when it first starts and on RefreshText.
#include <string>

#include "engine/core/Component.h"

class TextLayer : public engine::Component {
 public:
  std::string NazivLayera = "Default";
  int sortingOrder = 0;

  void Start() override { RefreshText(); }
  void RefreshText();
};
