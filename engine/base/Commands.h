#pragma once
// The driver's command table. Each part of the engine, the platform and
// the game adds its own commands next to what they drive; the headless
// driver looks them up here. A handler answers a JSON object (merged into
// {"ok":true,...}) or throws CommandError for {"ok":false,"error":...}.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

using Json = nlohmann::json;

struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using CommandArgs = std::vector<std::string>;
using CommandHandler = std::function<Json(const CommandArgs& args)>;

// How the text after a command's name reaches its handler.
enum class CommandForm {
  Words,       // split at blanks; double quotes group words
  RestOfLine,  // one argument, blanks around it trimmed: object paths and
               // file names, which may hold blanks ("Sobe3D/DnevnaSoba/Main Camera")
};

struct CommandInfo {
  std::string usage;  // "tap PATH"
  std::string help;   // one line
  CommandHandler handler;
  CommandForm form = CommandForm::Words;
};

class Commands {
 public:
  // Adds or replaces the command named by the first word of `usage`.
  static void Add(const std::string& usage, const std::string& help, CommandHandler handler,
                  CommandForm form = CommandForm::Words);
  static bool Has(const std::string& name);
  // Runs one command line; never throws. Always answers an object with "ok".
  static Json Run(const std::string& line);
  static const std::map<std::string, CommandInfo>& All();
  // Splits a line into words; double quotes group words ("a b").
  static CommandArgs Split(const std::string& line);

  // Helpers for handlers.
  static void NeedArgs(const CommandArgs& args, size_t n, const std::string& usage);
  static double Number(const std::string& text);
  static long long Integer(const std::string& text);
  // A whole number from `min` to `max`, checked before any narrowing.
  static long long Integer(const std::string& text, long long min, long long max);
};

}  // namespace engine
