#pragma once
// Times the game stores: the decimal text of the packed date value of a
// local time, and how long ago such a time was.
#include <string>

#include "engine/values/DateTime.h"
#include "engine/values/TimeSpan.h"

class StoredTime {
 public:
  // Now, in the stored form.
  static std::string Now();
  // From the stored time to now. Unreadable text counts as now, and so does
  // a time in the future (the clock was set back): no time has passed
  // rather than a negative span.
  static engine::TimeSpan Since(const std::string& stored);
  // The whole days of Since.
  static int WholeDaysSince(const std::string& stored);
};
