#pragma once
// Times the game stores: the decimal text of the packed date value of a
// local time, and how long ago such a time was.
#include <string>

#include "engine/values/DateTime.h"

class StoredTime {
 public:
  // Now, in the stored form.
  static std::string Now();
  // Whole days from the stored time to now. Unreadable text counts as now,
  // and so does a time in the future (the clock was set back): no day has
  // passed rather than a negative count.
  static int WholeDaysSince(const std::string& stored);
};
