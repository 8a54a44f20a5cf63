#pragma once
// The command line of `purrnova`.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  bool dev = false;
  std::string script;       // --script FILE (else standard input)
  std::string data;         // --data DIR
  std::string assets;       // --assets DIR
  std::string now;          // --now ISO-8601 with offset
  std::optional<uint64_t> seed;
  int fps = 60;
  int width = 540, height = 960;  // --size WxH
  std::string mic;          // --mic FILE
  std::string remoteConfig; // --remote-config FILE
  std::string database;     // --database FILE
  std::string versionDocument; // --version-document FILE or http(s) address
  int frames = 0;           // --frames N: the window quits after N frames (0: never)
  std::optional<int> age;   // --age N: the age screen answered before this launch
  bool returning = false;   // --returning: a player who has seen the intro, past the maker's logo
  int threads = 0;          // --threads N: threads drawing large screens (0: the machine's own)
  bool log = false;         // --log: the log stays on whatever the version name
  bool help = false;
};

// False with `error` on a bad command line, also when a file it names
// cannot be used (the script, the remote settings, the data folder).
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
std::string Usage();

// "2026-12-26T10:00:00+01:00" (or Z, or no zone = local) to UTC
// microseconds and the offset in seconds it names (none for local).
bool ParseIsoTime(const std::string& text, int64_t& utcMicros, std::optional<int64_t>& offsetSeconds);
std::string FormatIsoTime(int64_t utcMicros, int64_t offsetSeconds);

}  // namespace app
