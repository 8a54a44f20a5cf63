#pragma once
// The simpler age scroller: the same circular year list and arrows, its
// slots scaled but not faded, the placeholder 13 years back; confirm only
// says whether the year chosen is under that age.
#include "startup/consent/NeutralAgeScreenController.h"

class AgeDetectionCanvas : public NeutralAgeScreenController {
 public:
  AgeDetectionCanvas() {
    initilAge = 13;
    alphaFactor = 1;  // every slot fully opaque
  }
  void ConfirmBtnClicked() override;
  // Whether a confirm on list entry `index` counts as under `initilAge`.
  bool UnderInitialAge(int index) const { return endYear - index - startYear < initilAge; }
};
