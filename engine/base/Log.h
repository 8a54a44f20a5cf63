#pragma once
// The diagnostic log. Lines go to standard error while output is on;
// every line is also kept (the last few thousand) because some lines are
// behaviour that tests and the driver observe.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // An error an author must see (a scene that does not load): it reaches
  // standard error even while the game's switch has output off.
  static void Alert(std::string_view text);

  // The game's switch for its output (it keeps recording either way).
  static void SetEnabled(bool on);
  static bool Enabled();
  // The launch's --log: output stays on whatever the game's switch says.
  static void SetKeepOutput(bool on);
  // Whether output goes to standard error at all (tests turn it off).
  static void SetEcho(bool on);

  // Lines recorded since the last Take (or Clear).
  static std::vector<LogLine> Take();
  static std::vector<LogLine> Lines();
  static bool Contains(std::string_view fragment);
  static void Clear();
};

const char* ToString(LogLevel level);

}  // namespace engine
