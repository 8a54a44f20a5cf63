#include "core/StoredTime.h"

#include <algorithm>

std::string StoredTime::Now() { return engine::DateTime::Now().ToStoredText(); }

int StoredTime::WholeDaysSince(const std::string& stored) {
  auto then = engine::DateTime::ParseStored(stored);
  if (!then) return 0;
  return std::max(0, (engine::DateTime::Now() - then->ToLocalTime()).Days());
}
