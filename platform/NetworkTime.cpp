/*
 * Supplies UTC time as the wall clock plus an offset learned from a simulated network answer.
 * Refresh queues the answer, SetAnswers decides what it will be, and NowUtcMicros applies the last
 * offset received, or gives the 1900 date while there is none. A mutex guards both offsets, since
 * the time may be read from any thread.
 */
#include "platform/NetworkTime.h"

#include <nlohmann/json.hpp>

#include "engine/values/WallClock.h"
#include "platform/Device.h"
#include "platform/ServiceCommands.h"
#include "platform/Slot.h"
#include "platform/Timers.h"

namespace platform {
namespace {
Slot<NetworkTimeService, OfflineNetworkTime> gTime;
}

NetworkTimeService& NetworkTime() { return gTime.Get(); }
void SetNetworkTime(std::unique_ptr<NetworkTimeService> t) { gTime.Set(std::move(t)); }
OfflineNetworkTime* OfflineNetworkTimeOrNull() { return gTime.Offline(); }

void OfflineNetworkTime::Refresh() {
  ++refreshes_;
  Timers::After(kDelaySeconds, life_.Guard([this] {
    // Without a network this refresh ends here and an earlier offset stays in force.
    if (!Device().IsNetworkAvailable()) return;
    std::lock_guard lock(mutex_);
    // Read when the delay ends, so a SetAnswers call in between counts. With answers off, the last
    // offset is kept, not cleared.
    if (answerOffset_) offset_ = *answerOffset_;
  }));
}

bool OfflineNetworkTime::HasAnswer() {
  std::lock_guard lock(mutex_);
  return offset_.has_value();
}

int64_t OfflineNetworkTime::NowUtcMicros() {
  std::lock_guard lock(mutex_);
  if (!offset_) return kYear1900UtcMicros;
  // Seconds to microseconds: an offset of 90 adds 90000000. The command's limit of 1000000000
  // seconds gives 10^15, well within int64_t.
  return engine::WallClock::NowUtcMicros() + *offset_ * 1000000;
}

void OfflineNetworkTime::SetAnswers(std::optional<int64_t> offsetSeconds) {
  std::lock_guard lock(mutex_);
  answerOffset_ = offsetSeconds;
}

void AddNetworkTimeCommands() {
  engine::Commands::Add("nettime off|now|S",
                        "network time: stop answering, answer the wall clock, or answer S seconds off it "
                        "(each from the next refresh)",
                        [](const engine::CommandArgs& a) -> engine::Json {
                          auto& t = NeedOffline(OfflineNetworkTimeOrNull(), "network time");
                          if (a.empty()) return {{"answered", t.HasAnswer()}, {"now_utc_ms", t.NowUtcMicros() / 1000}};
                          engine::Commands::NeedArgs(a, 1, "nettime off|now|S");
                          if (a[0] == "off") t.SetAnswers(std::nullopt);
                          else if (a[0] == "now") t.SetAnswers(0);
                          else t.SetAnswers(engine::Commands::Integer(a[0], -1000000000, 1000000000));
                          return {{"mode", a[0]}};
                        });
}

}  // namespace platform
