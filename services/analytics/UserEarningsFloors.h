#pragma once
// One revenue milestone: the lifetime total in dollars past which its event
// is logged, once per installation.
#include <string>
#include <vector>

#include "core/PrefsKljuc.h"

struct UserEarningsFloors {
  float user_floor_value = 0;
  std::string event_name;

  // The key that marks the milestone handled.
  std::string PrefsKey() const { return Kljuc::logFloorPrefsKeyPrefix_(event_name).Ime(); }
  // The six milestones, lowest first.
  static std::vector<UserEarningsFloors> Lista() {
    return {{0.05f, "ltv_0005"}, {0.1f, "ltv_0010"}, {0.5f, "ltv_0050"},
            {1.0f, "ltv_0100"},  {5.0f, "ltv_0500"}, {10.0f, "ltv_1000"}};
  }
};
