/*
 * Measures elapsed time by parsing the stored text and subtracting it from the local clock.
 */
#include "core/StoredTime.h"

#include <algorithm>

std::string StoredTime::Now() { return engine::DateTime::Now().ToStoredText(); }

engine::TimeSpan StoredTime::Since(const std::string& stored) {
  auto then = engine::DateTime::ParseStored(stored);
  if (!then) return engine::TimeSpan::Zero();
  return std::max(engine::TimeSpan::Zero(), engine::DateTime::Now() - then->ToLocalTime());
}

// Part days are dropped: 47 hours give 1.
int StoredTime::WholeDaysSince(const std::string& stored) { return Since(stored).Days(); }
