/*
 * Builds spans from fractional units, rounded to whole milliseconds, and does tick arithmetic that
 * stops at the int64 limits instead of wrapping.
 */
#include "engine/values/TimeSpan.h"

#include <climits>
#include <cmath>

namespace engine {
namespace {

int64_t Saturate(double ticks) {
  if (std::isnan(ticks)) return 0;
  // The literal is 2^63, the first double too large for int64_t; casting it would be undefined.
  if (ticks >= 9.2233720368547758e18) return INT64_MAX;
  if (ticks <= -9.2233720368547758e18) return INT64_MIN;
  return static_cast<int64_t>(ticks);
}

TimeSpan Interval(double value, double millisPerUnit) {
  if (std::isnan(value)) return TimeSpan();
  double millis = value * millisPerUnit;
  // Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
  millis = millis >= 0 ? std::floor(millis + 0.5) : std::ceil(millis - 0.5);
  return TimeSpan(Saturate(millis * TimeSpan::TicksPerMillisecond));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double v) { return Interval(v, 1); }
TimeSpan TimeSpan::FromSeconds(double v) { return Interval(v, 1000); }
TimeSpan TimeSpan::FromMinutes(double v) { return Interval(v, 60'000); }
TimeSpan TimeSpan::FromHours(double v) { return Interval(v, 3'600'000); }
TimeSpan TimeSpan::FromDays(double v) { return Interval(v, 86'400'000); }

TimeSpan TimeSpan::operator+(TimeSpan o) const {
  int64_t r;
  // A sum overflows only when both signs agree, so either operand's sign tells the direction.
  if (__builtin_add_overflow(ticks_, o.ticks_, &r)) r = o.ticks_ > 0 ? INT64_MAX : INT64_MIN;
  return TimeSpan(r);
}

TimeSpan TimeSpan::operator-(TimeSpan o) const {
  int64_t r;
  if (__builtin_sub_overflow(ticks_, o.ticks_, &r)) r = o.ticks_ < 0 ? INT64_MAX : INT64_MIN;
  return TimeSpan(r);
}

// INT64_MIN has no positive counterpart, so its negation is clamped.
TimeSpan TimeSpan::operator-() const { return TimeSpan(ticks_ == INT64_MIN ? INT64_MAX : -ticks_); }

}  // namespace engine
