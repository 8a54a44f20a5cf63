#pragma once
// One item a level unlocks, as the level-up lists show it.
struct LevelElement {
  int level = 0;
  int typeOfElement = 0;  // TypeOfDressElement: 28 the fridge's food
  int nameOfElementIndex = 0;
  float sizeOfName = 1;
};
