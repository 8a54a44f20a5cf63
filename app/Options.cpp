/*
 * Turns the command line into Options and converts between ISO-8601 text and microseconds since
 * 1970 in UTC. ParseOptions reads the arguments from left to right, then checks the time and last
 * the named files, and stops at the first error with a message. Options may be partly filled by
 * then, so they are for use only after it answers true. The time stays text in Options:
 * Host::Start parses it again without looking at the result, and so relies on the check made here.
 */
#include "app/Options.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/formats/JsonFormat.h"
#include "engine/render/SceneRenderer.h"
#include "platform/WebOpener.h"

namespace app {
namespace {
// The whole text must be the number: "12x", "+5", an empty string and a value too large for long
// long are all refused.
bool ToInt(const std::string& s, long long& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

// Days since 1970-01-01 of a civil date.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  // Years are counted from 1 March, which puts the leap day last; January and February belong to
  // the year before.
  y -= m <= 2;
  // An era is 400 years, or 146097 days. Taking 399 off a negative year makes the division round
  // down instead of towards zero.
  long long era = (y >= 0 ? y : y - 399) / 400;
  unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the year from 1 March. January is month 10 here, so 1 January gives (153 * 10 + 2) / 5
  // = 306. The -3 wraps in unsigned arithmetic, and the sum still comes out right.
  unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The last number moves day 0 from 1 March of year 0 to 1970-01-01: that date has era 4 and day
  // 135080, and 584388 + 135080 - 719468 is 0.
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The month must be 1 to 12, since it indexes the table. February has 28 days in 1900 and 29 in
// 2000.
int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}
// The files the options name, checked before the launch so that a typing
// slip does not start a session that silently runs on something else.
bool CheckFiles(const Options& o, std::string& error) {
  namespace fs = std::filesystem;
  // With an error code given, the file tests answer false on a failure instead of throwing.
  std::error_code ec;
  // Opening alone is not enough of a test, because on Linux a folder can open as a stream.
  if (!o.script.empty() && (!fs::is_regular_file(o.script, ec) || !std::ifstream(o.script))) {
    error = "--script " + o.script + ": not a readable file";
    return false;
  }
  if (!o.remoteConfig.empty()) {
    std::ifstream in(o.remoteConfig, std::ios::binary);
    if (!fs::is_regular_file(o.remoteConfig, ec) || !in) {
      error = "--remote-config " + o.remoteConfig + ": not a readable file";
      return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::JsonParseResult parsed = engine::ParseJson(text);
    if (!parsed) {
      error = "--remote-config " + parsed.error.In(o.remoteConfig);
      return false;
    }
    // An array or a bare number is valid JSON but is refused here.
    if (!parsed.value->is_object()) {
      error = "--remote-config " + o.remoteConfig + ": not a JSON object";
      return false;
    }
  }
  if (!o.mic.empty()) {
    if (!fs::is_regular_file(o.mic, ec) || !std::ifstream(o.mic)) {
      error = "--mic " + o.mic + ": not a readable file";
      return false;
    }
    // Decoded once here so that a file that is no sound stops the launch
    // instead of a session whose microphone hears silence.
    engine::AudioDecode sound = engine::AudioClip::FromFile(o.mic);
    if (!sound) {
      // The decoder names the file by its stem; the option names it whole.
      size_t why = sound.error.find(": ");
      // A decoder error "meow: no data" for /tmp/meow.wav becomes "--mic /tmp/meow.wav: no data".
      error = "--mic " + o.mic + ": " + (why == std::string::npos ? sound.error : sound.error.substr(why + 2));
      return false;
    }
  }
  if (!o.versionDocument.empty() && !platform::IsWebAddress(o.versionDocument) &&
      (!fs::is_regular_file(o.versionDocument, ec) || !std::ifstream(o.versionDocument))) {
    error = "--version-document " + o.versionDocument + ": not a readable file nor an http(s) address";
    return false;
  }
  // A folder that does not exist yet passes. The link itself is examined, so a dangling symbolic
  // link counts as existing and is then refused.
  if (!o.data.empty() && fs::exists(fs::symlink_status(o.data, ec)) && !fs::is_directory(o.data, ec)) {
    error = "--data " + o.data + ": not a folder";
    return false;
  }
  return true;
}
}  // namespace

std::string Usage() {
  return "usage: purrnova [--headless] [--script FILE] [--data DIR] [--assets DIR]\n"
         "                [--now ISO-8601] [--seed N] [--fps N] [--size WxH] [--dev]\n"
         "                [--mic FILE] [--remote-config FILE] [--database FILE] [--frames N] [--age N]\n"
         "                [--threads N] [--log] [--version-document FILE|URL] [--returning]\n"
         "Without --headless the game opens its window.\n";
}

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument whatever it looks like, so "--data --log" names a folder "--log".
    // Moving i on keeps the loop from reading the value as an option.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    // Flags only set a field and parsing goes on, so a bad argument after --help still fails. A
    // valued option given twice keeps the later value.
    if (a == "--headless") o.headless = true;
    else if (a == "--dev") o.dev = true;
    else if (a == "--log") o.log = true;
    else if (a == "--returning") o.returning = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--script") { if (!value(o.script)) return false; }
    else if (a == "--data") { if (!value(o.data)) return false; }
    else if (a == "--assets") { if (!value(o.assets)) return false; }
    else if (a == "--now") { if (!value(o.now)) return false; }
    else if (a == "--mic") { if (!value(o.mic)) return false; }
    else if (a == "--remote-config") { if (!value(o.remoteConfig)) return false; }
    else if (a == "--database") { if (!value(o.database)) return false; }
    else if (a == "--version-document") { if (!value(o.versionDocument)) return false; }
    else if (a == "--seed") {
      if (!value(v)) return false;
      if (!ToInt(v, n) || n < 0) { error = "--seed takes a whole number"; return false; }
      o.seed = static_cast<uint64_t>(n);
    } else if (a == "--fps") {
      if (!value(v)) return false;
      if (!ToInt(v, n) || n < 1 || n > 1000) { error = "--fps takes 1 to 1000"; return false; }
      o.fps = static_cast<int>(n);
    } else if (a == "--age") {
      if (!value(v)) return false;
      if (!ToInt(v, n) || n < 0 || n > 150) { error = "--age takes 0 to 150"; return false; }
      o.age = static_cast<int>(n);
    } else if (a == "--frames") {
      if (!value(v)) return false;
      if (!ToInt(v, n) || n < 1 || n > 100000000) { error = "--frames takes a whole number from 1"; return false; }
      o.frames = static_cast<int>(n);
    } else if (a == "--threads") {
      if (!value(v)) return false;
      if (!ToInt(v, n) || n < 1 || n > engine::SceneRenderer::kMaxThreads) {
        error = "--threads takes 1 to " + std::to_string(engine::SceneRenderer::kMaxThreads);
        return false;
      }
      o.threads = static_cast<int>(n);
    } else if (a == "--size") {
      if (!value(v)) return false;
      auto x = v.find('x');
      long long w = 0, h = 0;
      // Split at the first x, and both halves must be whole numbers, so "720x1280x2" fails on
      // "1280x2".
      if (x == std::string::npos || !ToInt(v.substr(0, x), w) || !ToInt(v.substr(x + 1), h) || w < 16 ||
          h < 16 || w > 8192 || h > 8192) {
        error = "--size takes WxH, 16 to 8192 each";
        return false;
      }
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  if (!o.now.empty()) {
    int64_t t;
    std::optional<int64_t> off;
    if (!ParseIsoTime(o.now, t, off)) {
      error = "--now takes a real ISO-8601 time such as 2026-12-26T10:00:00+01:00, not " + o.now;
      return false;
    }
  }
  return CheckFiles(o, error);
}

// On false neither output is changed. Without a zone in the text, offset is emptied and the time
// is read in the system's zone.
bool ParseIsoTime(const std::string& s, int64_t& utcMicros, std::optional<int64_t>& offset) {
  // Fixed places: "YYYY-MM-DD", then optionally "Thh:mm:ss".
  auto digits = [&s](size_t at, size_t count, int& out) {
    if (at + count > s.size()) return false;
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
      if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
      out = out * 10 + (s[i] - '0');
    }
    return true;
  };
  int y, mo, d, h = 0, mi = 0, sec = 0;
  size_t n = 10;
  // The order matters: once digits has succeeded, the next index is at most the string's size,
  // where reading gives a null character, so short input fails cleanly.
  if (!digits(0, 4, y) || s[4] != '-' || !digits(5, 2, mo) || s[7] != '-' || !digits(8, 2, d)) return false;
  if (s.size() > 10 && s[10] == 'T') {
    if (!digits(11, 2, h) || s[13] != ':' || !digits(14, 2, mi) || s[16] != ':' || !digits(17, 2, sec)) return false;
    n = 19;
  }
  // The month is checked before DaysInMonth uses it. Second 60 is let through for leap seconds and
  // counts as the first second of the next minute.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || sec > 60) return false;
  std::string rest = s.substr(n);
  long long frac = 0;
  if (!rest.empty() && rest[0] == '.') {
    size_t k = 1;
    // The first digit is worth 100000 microseconds, so ".25" gives 200000 + 50000. After six
    // digits the scale is 0 and further digits are dropped, not rounded.
    long long scale = 100000;
    while (k < rest.size() && isdigit(static_cast<unsigned char>(rest[k]))) {
      if (scale > 0) frac += (rest[k] - '0') * scale;
      scale /= 10;
      ++k;
    }
    rest = rest.substr(k);
  }
  if (rest.empty()) {
    offset.reset();
  } else if (rest == "Z") {
    offset = 0;
  } else if ((rest[0] == '+' || rest[0] == '-') && rest.size() == 6 && rest[3] == ':') {
    auto two = [&rest](size_t at) {
      return std::isdigit(static_cast<unsigned char>(rest[at])) && std::isdigit(static_cast<unsigned char>(rest[at + 1]))
                 ? (rest[at] - '0') * 10 + (rest[at + 1] - '0')
                 : -1;
    };
    int oh = two(1), om = two(4);
    if (oh < 0 || om < 0 || oh > 14 || om > 59) return false;
    // The sign covers hours and minutes together: "-05:30" is -(18000 + 1800) = -19800 seconds.
    offset = (rest[0] == '-' ? -1 : 1) * (oh * 3600 + om * 60);
  } else {
    return false;
  }
  long long days = DaysFromCivil(y, mo, d);
  long long local = ((days * 24 + h) * 60 + mi) * 60 + sec;
  long long off = 0;
  if (offset) {
    off = *offset;
  } else {
    // No zone named: the time is local in the system's zone.
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = sec;
    // Leaves it to mktime to find out whether daylight saving time applies on that date.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    utcMicros = static_cast<int64_t>(t) * 1000000 + frac;
    return true;
  }
  // The offset is how far local time is ahead of UTC, so 10:00 at +01:00 becomes 09:00.
  utcMicros = static_cast<int64_t>(local - off) * 1000000 + frac;
  return true;
}

// The offset shifts the printed time and is written behind it, with zero as "+00:00". Fractions of
// a second are dropped.
std::string FormatIsoTime(int64_t utcMicros, int64_t offsetSeconds) {
  long long secs = utcMicros / 1000000 + offsetSeconds;
  // Division rounds towards zero, so one microsecond before 1970 would give second 0; this makes
  // it -1, which prints as 23:59:59 the day before.
  if (utcMicros % 1000000 < 0) --secs;
  long long days = secs / 86400, rem = secs % 86400;
  // The same rounding down for days: second -1 becomes second 86399 of day -1.
  if (rem < 0) { rem += 86400; --days; }
  // Civil date from days.
  days += 719468;
  long long era = (days >= 0 ? days : days - 146096) / 146097;
  unsigned doe = static_cast<unsigned>(days - era * 146097);
  // Takes out the leap days before dividing by 365. Day 1460 is the leap day that ends year 3:
  // 1459 / 365 gives 3, where 1460 / 365 would give 4.
  unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long y = static_cast<long long>(yoe) + era * 400;
  unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Undoes the month formula of DaysFromCivil: day 306 gives month 10 and day 1, which is 1
  // January, and the year then goes up by one.
  unsigned mp = (5 * doy + 2) / 153;
  unsigned d = doy - (153 * mp + 2) / 5 + 1;
  unsigned m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
  char buf[64];
  long long off = offsetSeconds;
  char sign = off < 0 ? '-' : '+';
  // The sign is already kept, so hours and minutes are split from a positive number and print
  // without a minus of their own.
  if (off < 0) off = -off;
  std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02lld:%02lld:%02lld%c%02lld:%02lld", y, m, d, rem / 3600,
                rem / 60 % 60, rem % 60, sign, off / 3600, off / 60 % 60);
  return buf;
}

}  // namespace app
