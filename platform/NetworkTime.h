#pragma once
// A trusted "now" from the network. Until its first answer it yields a date
// near 1900, which the game relies on (nothing then counts as old).
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/Lifetime.h"

namespace platform {

class NetworkTimeService {
 public:
  virtual ~NetworkTimeService() = default;
  virtual void Refresh() = 0;
  virtual bool HasAnswer() = 0;
  // Microseconds since 1970 UTC; safe from any thread.
  virtual int64_t NowUtcMicros() = 0;
};

NetworkTimeService& NetworkTime();
void SetNetworkTime(std::unique_ptr<NetworkTimeService> t);

constexpr int64_t kYear1900UtcMicros = -2208988800LL * 1000000;

// Offline default: a refresh is answered with the wall clock (plus an offset
// the driver may set) after a short delay; switched off it never answers.
class OfflineNetworkTime : public NetworkTimeService {
 public:
  static constexpr double kDelaySeconds = 0.5;
  void Refresh() override;
  bool HasAnswer() override;
  int64_t NowUtcMicros() override;

  // nullopt: refreshes go unanswered; else the answer's offset from the wall clock.
  void SetAnswers(std::optional<int64_t> offsetSeconds);
  int Refreshes() const { return refreshes_; }

 private:
  std::mutex mutex_;
  std::optional<int64_t> answerOffset_ = 0;  // what the next answer will be
  std::optional<int64_t> offset_;            // the last answer's
  int refreshes_ = 0;
  Lifetime life_;
};

OfflineNetworkTime* OfflineNetworkTimeOrNull();

}  // namespace platform
