#pragma once
// One item that unlocks at a level, as the level-up screens list it.
#include "core/TypeOfDressElement.h"

class LevelElement {
 public:
  int level = 0;
  TypeOfDressElement typeOfElement = TypeOfDressElement::KapeKose;
  // The item's name in the items text document.
  int nameOfElementIndex = 0;
  float sizeOfName = 1;
};
