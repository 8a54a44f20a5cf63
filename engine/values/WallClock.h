#pragma once
// The wall clock ("now"), injectable so that tests and the driver can move
// it. Time is kept as microseconds since 1970-01-01 UTC. The local zone is
// the system's unless a fixed offset is set (--now with an offset does).
#include <cstdint>
#include <optional>

namespace engine {

class WallClock {
 public:
  // Current UTC time in microseconds since the Unix epoch.
  static int64_t NowUtcMicros();
  // Offset of local time from UTC at the given UTC instant, in seconds.
  static int64_t LocalOffsetSeconds(int64_t utcMicros);
  static int64_t NowLocalMicros() { int64_t u = NowUtcMicros(); return u + LocalOffsetSeconds(u) * 1000000; }

  // Freezes the clock at `utcMicros`; it then moves only by Advance (and by
  // the frame loop, which advances it with real frame time).
  static void Set(int64_t utcMicros);
  static void Advance(double seconds);
  // Back to the system clock.
  static void UseSystem();
  static bool IsSet();

  static void SetFixedOffset(std::optional<int64_t> offsetSeconds);
};

}  // namespace engine
