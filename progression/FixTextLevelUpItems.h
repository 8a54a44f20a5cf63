#pragma once
// Breaks the name of an unlocked item into two rows when it is shown, so
// that a long name stays inside its slot: at the last space that fits, or
// cut with a hyphen when there is none.
#include <string>

#include "engine/core/Component.h"

class FixTextLevelUpItems : public engine::Component {
 public:
  bool oncepertext = true;
  int MaxCharNoInOneRow = 19;

  void OnEnable() override;

  // The row is one character longer in Spanish, whose names run longest.
  static std::string Prelomi(const std::string& tekst, int duzinaReda);
  int DuzinaReda() const;
};
