#pragma once
// One item that unlocks at a level, as the item lists report it.
#include "core/TypeOfDressElement.h"

struct LevelElement {
  int level = 0;
  TypeOfDressElement typeOfElement = TypeOfDressElement::KapeKose;
  int nameOfElementIndex = 0;  // in the items document; for food, the category
  float sizeOfName = 1;
};
