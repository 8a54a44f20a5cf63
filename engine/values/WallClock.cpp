/*
 * Answers "now" from a stored instant when there is one and from the system clock otherwise; a
 * fixed zone offset overrides the system's zone in the same way. One mutex guards both.
 */
#include "engine/values/WallClock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "engine/base/ProcessState.h"

namespace engine {
namespace {
std::mutex gMutex;
std::optional<int64_t> gFrozen;
std::optional<int64_t> gOffset;
double gCarry = 0;  // sub-microsecond rest of Advance, so frames add up exactly
const bool kReg = ProcessState::Register([] { WallClock::UseSystem(); WallClock::SetFixedOffset({}); });
}  // namespace

int64_t WallClock::NowUtcMicros() {
  std::lock_guard lock(gMutex);
  if (gFrozen) return *gFrozen;
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t WallClock::LocalOffsetSeconds(int64_t utcMicros) {
  {
    std::lock_guard lock(gMutex);
    if (gOffset) return *gOffset;
  }
  std::time_t t = static_cast<std::time_t>(utcMicros / 1000000);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm.tm_gmtoff;
}

void WallClock::Set(int64_t utcMicros) {
  std::lock_guard lock(gMutex);
  gFrozen = utcMicros;
  gCarry = 0;
}

void WallClock::Advance(double seconds) {
  int64_t now = NowUtcMicros();
  std::lock_guard lock(gMutex);
  double micros = seconds * 1e6 + gCarry;
  // Floor keeps the carry at 0 or above for steps back as well: 1.5 microseconds moves the clock
  // by 1 and carries 0.5, while -0.5 moves it by -1 and carries 0.5.
  int64_t whole = static_cast<int64_t>(std::floor(micros));
  gCarry = micros - static_cast<double>(whole);
  // Advancing a clock that was not frozen freezes it here.
  gFrozen = now + whole;
}

void WallClock::UseSystem() { std::lock_guard lock(gMutex); gFrozen.reset(); }
bool WallClock::IsSet() { std::lock_guard lock(gMutex); return gFrozen.has_value(); }
void WallClock::SetFixedOffset(std::optional<int64_t> o) { std::lock_guard lock(gMutex); gOffset = o; }

}  // namespace engine
