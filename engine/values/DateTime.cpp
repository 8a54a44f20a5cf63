/*
 * Converts between a single tick count and calendar fields, time zones, the stored 64-bit form and
 * text. Make and Civil are the two directions of the calendar arithmetic, and both lean on the
 * same cumulative month tables. Zone conversions go through OffsetAtUtc and OffsetAtLocal, which
 * ask WallClock for the offset at a given instant. Factories taking outside data return nullopt
 * when it is out of range, while clock readings, sums and conversions stop at the calendar's ends,
 * so ticks_ stays within MinTicks..MaxTicks, as Civil and Format rely on.
 */
#include "engine/values/DateTime.h"

#include "engine/values/Numbers.h"
#include "engine/values/WallClock.h"

namespace engine {
namespace {

constexpr int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr uint64_t kLocalMark = 0x8000'0000'0000'0000ULL;
constexpr uint64_t kUtcMark = 0x4000'0000'0000'0000ULL;
// Bits 0..61 wrap at this value; a local time just after year 1 whose UTC
// instant falls before it is stored wrapped.
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000;

// Days before each month, counted from zero, with the year's length as a 13th entry. That last
// entry lets DaysInMonth subtract neighbours for December and ends the month search in Civil.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr std::string_view kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view kDays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Offset of local time at a UTC instant given in ticks.
int64_t OffsetAtUtc(int64_t utcTicks) {
  // A microsecond is 10 ticks. Instants before 1970 give negative values here.
  int64_t micros = (utcTicks - DateTime::UnixEpochTicks) / 10;
  return WallClock::LocalOffsetSeconds(micros) * TimeSpan::TicksPerSecond;
}

// Offset that applies to a local clock reading: the offset at the instant
// the reading stands for, found from a first guess.
int64_t OffsetAtLocal(int64_t localTicks) {
  // The first lookup treats the reading as if it were UTC, which can land on the wrong side of a
  // nearby clock change. Taking the guess off gives a much closer instant for the second lookup.
  int64_t guess = OffsetAtUtc(localTicks);
  return OffsetAtUtc(localTicks - guess);
}

int64_t TicksNow(bool local) {
  int64_t micros = local ? WallClock::NowLocalMicros() : WallClock::NowUtcMicros();
  return DateTime::UnixEpochTicks + micros * 10;
}

void AppendPadded(std::string& out, int64_t value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
  out += digits;
}

}  // namespace

bool DateTime::IsLeapYear(int year) {
  // DaysInMonth and Make rely on the same year bounds. Within them 2000 is a leap year and 1900 is
  // not.
  if (year < 1 || year > 9999) return false;
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
  const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return table[month] - table[month - 1];
}

std::optional<DateTime> DateTime::Make(int year, int month, int day, int hour, int minute, int second,
                                       int millisecond, DateTimeKind kind) {
  // DaysInMonth returns 0 for a bad year or month, so this one test also protects the table
  // lookups below.
  int dim = DaysInMonth(year, month);
  if (dim == 0 || day < 1 || day > dim || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59 || millisecond < 0 || millisecond > 999)
    return std::nullopt;
  const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  int64_t y = year - 1;
  // Whole years before this one, plus their leap days, plus the days gone in this year. For
  // 2024-03-01, y is 2023: 738395 + 505 - 20 + 5 + 60 + 1 - 1 = 738945 days.
  int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
  int64_t ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                  second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
  return DateTime(ticks, kind);
}

std::optional<DateTime> DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
  if (ticks < MinTicks || ticks > MaxTicks) return std::nullopt;
  return DateTime(ticks, kind);
}

// For results that must exist even when a zone offset pushes them past either end of the calendar.
DateTime DateTime::Clamped(int64_t ticks, DateTimeKind kind) {
  if (ticks < MinTicks) ticks = MinTicks;
  if (ticks > MaxTicks) ticks = MaxTicks;
  return DateTime(ticks, kind);
}

DateTime DateTime::Now() { return Clamped(TicksNow(true), DateTimeKind::Local); }
DateTime DateTime::UtcNow() { return Clamped(TicksNow(false), DateTimeKind::Utc); }
DateTime DateTime::Today() { return Now().Date(); }

// Peels off 400-, 100-, 4- and 1-year blocks of days, leaving n as the zero-based day of the year.
// A caller passes nullptr for the parts it does not need.
void DateTime::Civil(int* year, int* month, int* day, int* dayOfYear) const {
  int64_t n = ticks_ / TimeSpan::TicksPerDay;
  int64_t y400 = n / 146097;
  n -= y400 * 146097;
  int64_t y100 = n / 36524;
  // The last day of a 400-year block would count as a fifth century, since the fourth one is a day
  // longer. For 0400-12-31, n is 146096 and 146096 / 36524 is 4; held at 3, the remaining steps
  // end in year 400, day 366.
  if (y100 == 4) y100 = 3;
  n -= y100 * 36524;
  int64_t y4 = n / 1461;
  n -= y4 * 1461;
  int64_t y1 = n / 365;
  // The same correction for the last day of a four-year block, where 1460 / 365 is 4 although only
  // years 0 to 3 exist.
  if (y1 == 4) y1 = 3;
  n -= y1 * 365;
  int y = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  const int* table = IsLeapYear(y) ? kDaysToMonth366 : kDaysToMonth365;
  // n is below the year's length, so the search stops at month 12 at the latest. Day 59 of a leap
  // year gives month 2 and 59 - 31 + 1 = 29.
  int m = 1;
  while (n >= table[m]) ++m;
  if (year) *year = y;
  if (month) *month = m;
  if (day) *day = static_cast<int>(n - table[m - 1] + 1);
  if (dayOfYear) *dayOfYear = static_cast<int>(n + 1);
}

int DateTime::Year() const { int v; Civil(&v, nullptr, nullptr, nullptr); return v; }
int DateTime::Month() const { int v; Civil(nullptr, &v, nullptr, nullptr); return v; }
int DateTime::Day() const { int v; Civil(nullptr, nullptr, &v, nullptr); return v; }
int DateTime::DayOfYear() const { int v; Civil(nullptr, nullptr, nullptr, &v); return v; }

DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Add(TimeSpan span) const {
  int64_t t = span.Ticks();
  // The span is compared with the room left instead of being added first, because ticks_ + t could
  // overflow int64_t for a huge span.
  if (t > MaxTicks - ticks_) return DateTime(MaxTicks, kind_);
  if (t < MinTicks - ticks_) return DateTime(MinTicks, kind_);
  return DateTime(ticks_ + t, kind_);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return Clamped(ticks_ + OffsetAtUtc(ticks_), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return Clamped(ticks_ - OffsetAtLocal(ticks_), DateTimeKind::Utc);
}

int64_t DateTime::ToBinary() const {
  if (kind_ == DateTimeKind::Utc) return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | kUtcMark);
  int64_t utc = ticks_ - OffsetAtLocal(ticks_);
  // A reading of 0001-01-01 01:00 at offset +2 h lies one hour before tick 0. Adding the ceiling
  // keeps the value within bits 0..61, so it cannot disturb the mark bits.
  if (utc < 0) utc += kTicksCeiling;
  return static_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalMark);
}

std::optional<DateTime> DateTime::FromBinary(int64_t data) {
  uint64_t bits = static_cast<uint64_t>(data);
  int64_t ticks = data & kTicksMask;
  // The local mark is tested first and wins if both mark bits are set.
  if (bits & kLocalMark) {
    // Values in the last day below the ceiling are wrapped negatives; real ticks end far lower, at
    // MaxTicks. Continuing the example, ceiling - 1 h becomes -1 h, and the +2 h offset restores
    // 01:00.
    if (ticks > kTicksCeiling - TimeSpan::TicksPerDay) ticks -= kTicksCeiling;
    // Only the offset lookup uses the clamped instant; the sum keeps the real one, and FromTicks
    // then rejects a result outside the calendar.
    int64_t probe = ticks < MinTicks ? MinTicks : ticks > MaxTicks ? MaxTicks : ticks;
    ticks += OffsetAtUtc(probe);
    return FromTicks(ticks, DateTimeKind::Local);
  }
  return FromTicks(ticks, (bits & kUtcMark) ? DateTimeKind::Utc : DateTimeKind::Local);
}

std::string DateTime::ToStoredText() const { return std::to_string(ToBinary()); }

std::optional<DateTime> DateTime::ParseStored(std::string_view text) {
  std::optional<int64_t> data = Numbers::TryParseInt64(text);
  if (!data) return std::nullopt;
  return FromBinary(*data);
}

std::string_view DateTime::MonthName(int month) {
  return month >= 1 && month <= 12 ? kMonths[month - 1] : std::string_view();
}

std::string_view DateTime::MonthAbbreviation(int month) { return MonthName(month).substr(0, 3); }

std::string_view DateTime::DayName(engine::DayOfWeek day) {
  int i = static_cast<int>(day);
  return i >= 0 && i < 7 ? kDays[i] : std::string_view();
}

std::string DateTime::ToShortDateString() const { return Format("M/d/yyyy"); }
std::string DateTime::ToLongTimeString() const { return Format("h:mm:ss tt"); }
std::string DateTime::ToString() const { return Format("M/d/yyyy h:mm:ss tt"); }

// Walks the pattern in runs of one repeated letter, whose length picks the form: for March, "M"
// gives 3, "MM" 03, "MMM" Mar and "MMMM" March. Quotes, backslash and '%' advance i themselves and
// skip the step at the loop's end.
std::string DateTime::Format(std::string_view pattern) const {
  int year, month, day;
  Civil(&year, &month, &day, nullptr);
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    int n = static_cast<int>(run);
    switch (c) {
      case 'd':
        if (n <= 2) AppendPadded(out, day, n);
        else out += n == 3 ? DayName(DayOfWeek()).substr(0, 3) : DayName(DayOfWeek());
        break;
      case 'M':
        if (n <= 2) AppendPadded(out, month, n);
        else out += n == 3 ? MonthAbbreviation(month) : MonthName(month);
        break;
      case 'y':
        // For 2024 "yy" gives 24, while "yyy" and longer give the whole year, padded to the run's
        // length.
        if (n <= 2) AppendPadded(out, year % 100, n);
        else AppendPadded(out, year, n);
        break;
      case 'h': {
        // Hours 0 and 12 both show as 12; 13 shows as 1.
        int h = Hour() % 12;
        AppendPadded(out, h == 0 ? 12 : h, n >= 2 ? 2 : 1);
        break;
      }
      case 'H': AppendPadded(out, Hour(), n >= 2 ? 2 : 1); break;
      case 'm': AppendPadded(out, Minute(), n >= 2 ? 2 : 1); break;
      case 's': AppendPadded(out, Second(), n >= 2 ? 2 : 1); break;
      case 'f':
      case 'F': {
        int width = n > 7 ? 7 : n;
        int64_t frac = ticks_ % TimeSpan::TicksPerSecond;
        // Drops the digits beyond the width, so the fraction is cut and not rounded: 1234567 ticks
        // under "fff" give 123.
        for (int k = width; k < 7; ++k) frac /= 10;
        std::string digits;
        AppendPadded(digits, frac, width);
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          // A lone '.' before an empty fraction goes with it.
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        break;
      }
      case 't': {
        std::string_view ampm = Hour() < 12 ? "AM" : "PM";
        out += n == 1 ? ampm.substr(0, 1) : ampm;
        break;
      }
      case '\'':
      case '"': {
        // Quoted literal; each character of the run opens or closes one.
        size_t j = i + 1;
        while (j < pattern.size() && pattern[j] != c) {
          if (pattern[j] == '\\' && j + 1 < pattern.size()) ++j;
          out += pattern[j++];
        }
        // An unclosed quote takes the rest of the pattern as literal text.
        i = j < pattern.size() ? j + 1 : j;
        continue;
      }
      case '\\':
        if (i + 1 < pattern.size()) out += pattern[i + 1];
        // This may step past the end after a trailing backslash, which then prints nothing; the
        // loop condition copes with that.
        i += 2;
        continue;
      case '%':
        // "%d" is the single-letter custom form of "d".
        i += 1;
        continue;
      default:
        out.append(run, c);
        break;
    }
    i += run;
  }
  return out;
}

}  // namespace engine
