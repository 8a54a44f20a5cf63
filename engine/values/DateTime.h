#pragma once
// A calendar date and time of day, in ticks of 100 ns since 0001-01-01
// 00:00 of the proleptic Gregorian calendar, up to 9999-12-31 23:59:59.9999999.
// The kind tells whether the reading is a local clock reading or UTC; the
// local zone is the engine wall clock's (WallClock::LocalOffsetSeconds).
//
// Stored form: times are saved as the decimal text of ToBinary(). A local
// time keeps its UTC instant in bits 0..61 with bit 63 set (so stored
// local times read as negative numbers); a UTC time keeps its ticks with
// bit 62 set. Reading a local-marked value gives the local time in the
// zone that is current when it is read.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/values/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr int64_t MinTicks = 0;
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
  // 1970-01-01 00:00, the wall clock's epoch.
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  // 0001-01-01 00:00 UTC.
  constexpr DateTime() = default;

  // Invalid components (month 13, February 30, hour 24, year 0 ...) give nullopt.
  static std::optional<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0,
                                      int second = 0, int millisecond = 0,
                                      DateTimeKind kind = DateTimeKind::Local);
  // Ticks outside [MinTicks, MaxTicks] give nullopt.
  static std::optional<DateTime> FromTicks(int64_t ticks, DateTimeKind kind);

  static DateTime Now();     // local
  static DateTime UtcNow();
  static DateTime Today();   // local midnight of the current local date

  static bool IsLeapYear(int year);           // false outside 1..9999
  static int DaysInMonth(int year, int month);  // 0 for an invalid year or month

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  engine::DayOfWeek DayOfWeek() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  // Fractional amounts are rounded to the nearest millisecond; results
  // beyond the calendar's range stop at its first or last tick.
  DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
  DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
  DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
  DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
  DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }
  DateTime AddTicks(int64_t ticks) const { return Add(TimeSpan(ticks)); }
  DateTime Add(TimeSpan span) const;

  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  int64_t ToBinary() const;
  // nullopt when the ticks are beyond the calendar. Values marked neither
  // local nor UTC (bits 62 and 63 clear) are taken as local clock readings.
  static std::optional<DateTime> FromBinary(int64_t data);
  // Decimal text of ToBinary(), the form every stored time of the game has.
  std::string ToStoredText() const;
  // nullopt for text that is not a whole 64-bit decimal number or whose
  // value is not a valid binary date.
  static std::optional<DateTime> ParseStored(std::string_view text);

  // English names; "" for a month outside 1..12.
  static std::string_view MonthName(int month);        // "January"
  static std::string_view MonthAbbreviation(int month); // "Jan"
  static std::string_view DayName(engine::DayOfWeek day);          // "Monday"

  std::string ToShortDateString() const;  // "M/d/yyyy": 3/7/2024
  std::string ToLongTimeString() const;   // "h:mm:ss tt": 9:05:00 PM
  std::string ToString() const;           // short date, a blank, long time
  // Custom pattern, invariant names: d dd ddd dddd, M MM MMM MMMM, y yy
  // yyy yyyy, h hh (12-hour), H HH, m mm, s ss, f..fffffff, F..FFFFFFF,
  // t tt (A/P, AM/PM); ':' and '/' as themselves; 'quoted', "quoted" and
  // \x literals; any other character is copied.
  std::string Format(std::string_view pattern) const;

  // Differences and comparisons look at the ticks only, like the clock
  // readings they are; convert first when kinds differ.
  TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
  DateTime operator-(TimeSpan span) const { return Add(-span); }
  DateTime operator+(TimeSpan span) const { return Add(span); }
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  std::strong_ordering operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

 private:
  constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
  static DateTime Clamped(int64_t ticks, DateTimeKind kind);
  void Civil(int* year, int* month, int* day, int* dayOfYear) const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Utc;
};

}  // namespace engine
