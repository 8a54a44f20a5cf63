#include "platform/Timers.h"

#include <cstdint>
#include <map>
#include <utility>

#include "engine/base/ProcessState.h"

namespace platform {
namespace {
double gNow = 0;
uint64_t gSeq = 0;
// Ordered by due time, then by booking order.
std::map<std::pair<double, uint64_t>, std::function<void()>> gDue;
const bool kReg = engine::ProcessState::Register([] { Timers::Clear(); });
}  // namespace

void Timers::After(double seconds, std::function<void()> action) {
  if (!(seconds > 0)) seconds = 0;  // also catches NaN
  gDue.emplace(std::make_pair(gNow + seconds, gSeq++), std::move(action));
}

void Timers::Advance(double dtSeconds) {
  if (dtSeconds > 0) gNow += dtSeconds;
  // What is booked while this runs waits for the next call, as a frame would.
  const uint64_t seqLimit = gSeq;
  for (;;) {
    auto it = gDue.begin();
    while (it != gDue.end() && it->first.first <= gNow && it->first.second >= seqLimit) ++it;
    if (it == gDue.end() || it->first.first > gNow) break;
    auto action = std::move(it->second);
    gDue.erase(it);
    if (action) action();
  }
}

double Timers::Now() { return gNow; }
size_t Timers::PendingCount() { return gDue.size(); }
void Timers::Clear() {
  gDue.clear();
  gNow = 0;
  gSeq = 0;
}

}  // namespace platform
