/*
 * Keeps a table of named commands and runs one from a line of text. Run splits the line, looks up
 * the first word, calls its handler and wraps the result or the exception as JSON with an "ok"
 * field. Handlers can check their arguments with NeedArgs, Number and Integer, whose CommandError
 * is meant to be thrown out to Run.
 */
#include "engine/base/Commands.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
// A function-local static, so commands can be added from static initializers in any order.
std::map<std::string, CommandInfo>& Table() {
  static std::map<std::string, CommandInfo> t;
  return t;
}

constexpr const char* kBlanks = " \t\r\n";

// The text after the first word, blanks around it trimmed; a text quoted
// whole loses its quotes, as a quoted word does.
std::string RestAfterName(const std::string& line) {
  size_t start = line.find_first_not_of(kBlanks);
  size_t end = start == std::string::npos ? std::string::npos : line.find_first_of(kBlanks, start);
  size_t from = end == std::string::npos ? std::string::npos : line.find_first_not_of(kBlanks, end);
  if (from == std::string::npos) return {};
  std::string rest = line.substr(from, line.find_last_not_of(kBlanks) + 1 - from);
  // Quotes are removed only when the next quote after the first is the last character: "a b" loses
  // them, while "a" "b" stays as it is. The size test keeps a lone quote from counting as both
  // ends.
  if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"' &&
      rest.find('"', 1) == rest.size() - 1)
    rest = rest.substr(1, rest.size() - 2);
  return rest;
}
}  // namespace

void Commands::Add(const std::string& usage, const std::string& help, CommandHandler handler, CommandForm form) {
  // The name is the usage text up to its first space. Adding a name again replaces the earlier
  // command.
  std::string name = usage.substr(0, usage.find(' '));
  Table()[name] = CommandInfo{usage, help, std::move(handler), form};
}

bool Commands::Has(const std::string& name) { return Table().count(name) > 0; }

const std::map<std::string, CommandInfo>& Commands::All() { return Table(); }

CommandArgs Commands::Split(const std::string& line) {
  CommandArgs out;
  std::string cur;
  bool quoted = false, any = false;
  for (char c : line) {
    // Marks a word as begun even if nothing is inside the quotes, so "" yields an empty argument.
    // Quotes may also sit inside a word: a"b c"d is the one word ab cd. An unclosed quote runs to
    // the end of the line.
    if (c == '"') { quoted = !quoted; any = true; continue; }
    if (!quoted && (c == ' ' || c == '\t' || c == '\r' || c == '\n')) {
      if (any) out.push_back(cur);
      cur.clear();
      any = false;
      continue;
    }
    cur += c;
    any = true;
  }
  if (any) out.push_back(cur);
  return out;
}

Json Commands::Run(const std::string& line) {
  CommandArgs words = Split(line);
  if (words.empty()) return Json{{"ok", false}, {"error", "empty command"}};
  auto it = Table().find(words[0]);
  if (it == Table().end()) return Json{{"ok", false}, {"error", "unknown command: " + words[0]}};
  CommandArgs args(words.begin() + 1, words.end());
  if (it->second.form == CommandForm::RestOfLine) {
    // Taken from the raw line, since Split would already have dropped inner quotes and runs of
    // blanks.
    std::string rest = RestAfterName(line);
    args = rest.empty() ? CommandArgs{} : CommandArgs{rest};
  }
  try {
    Json r = it->second.handler(args);
    Json out{{"ok", true}};
    if (r.is_object()) {
      // Fields are merged over the answer, so a handler that returns its own "ok" replaces the
      // true set above. Other values go under "value", and null adds nothing.
      for (auto& [k, v] : r.items()) out[k] = v;
    } else if (!r.is_null()) {
      out["value"] = r;
    }
    return out;
  } catch (const std::exception& e) {
    return Json{{"ok", false}, {"error", e.what()}};
  } catch (...) {
    return Json{{"ok", false}, {"error", "command failed"}};
  }
}

void Commands::NeedArgs(const CommandArgs& args, size_t n, const std::string& usage) {
  if (args.size() != n) throw CommandError("usage: " + usage);
}

double Commands::Number(const std::string& text) {
  double v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be used up, so 12px fails, and the finite test is needed because
  // from_chars accepts inf and nan.
  if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v))
    throw CommandError("not a number: " + text);
  return v;
}

long long Commands::Integer(const std::string& text) {
  long long v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Digits too large for the type get their own message; if other characters follow them, the text
  // is reported as not a whole number.
  if (ec == std::errc::result_out_of_range && p == text.data() + text.size())
    throw CommandError(text + " is out of range");
  if (ec != std::errc() || p != text.data() + text.size())
    throw CommandError("not a whole number: " + text);
  return v;
}

long long Commands::Integer(const std::string& text, long long min, long long max) {
  // Text that is no number fails here first; both limits are themselves allowed.
  long long v = Integer(text);
  if (v < min || v > max)
    throw CommandError(text + " is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
  return v;
}

}  // namespace engine
