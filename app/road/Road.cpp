/*
 * Turns the text of a road into a list of steps. Parse trims each line, drops blank ones and those
 * starting with #, and sends the rest one of three ways: => adds an expectation to the command
 * before it, --- makes a directive, and anything else is a driver command. The first bad line ends
 * the parse with its number and a reason. Load reads a file, takes the road's name from the file's
 * and puts the path before any parse error.
 */
#include "app/road/Road.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

namespace road {
namespace {
// The carriage return goes too, so files with CRLF line ends parse alike.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// A screenshot's name becomes part of a file name.
bool IsShotName(const std::string& s) {
  // Dots, slashes and spaces are refused: the name goes into a path and into a one-line screenshot
  // command.
  if (s.empty() || s.size() > 64) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  return true;
}

// "--- NAME ARGS" into `step`; false with `error` when it is no directive.
bool ParseDirective(const std::string& line, Step& step, std::string& error) {
  std::vector<std::string> w = Words(line.substr(3));
  if (w.empty()) {
    error = "a directive needs a name: launch, relaunch, reinstall, kill or shot";
    return false;
  }
  // A copy, not a reference, because the next line erases the word from the vector.
  const std::string name = w[0];
  w.erase(w.begin());
  if (name == "kill" || name == "shot") {
    step.kind = name == "kill" ? Step::Kind::Kill : Step::Kind::Shot;
    if (name == "kill" && !w.empty()) {
      error = "--- kill takes nothing more";
      return false;
    }
    if (name == "shot" && (w.size() != 1 || !IsShotName(w[0]))) {
      error = "--- shot takes one name of letters, digits, '-' and '_'";
      return false;
    }
    if (name == "shot") step.shot = w[0];
    return true;
  }
  if (name == "launch") step.kind = Step::Kind::Launch;
  else if (name == "relaunch") step.kind = Step::Kind::Relaunch;
  else if (name == "reinstall") step.kind = Step::Kind::Reinstall;
  else {
    error = "unknown directive " + name + " (launch, relaunch, reinstall, kill, shot)";
    return false;
  }
  if (step.kind == Step::Kind::Launch && !w.empty() && w[0][0] == '+') {
    error = "--- launch starts on its own clock: +S is for --- relaunch and --- reinstall";
    return false;
  }
  if (!w.empty() && w[0][0] == '+') {
    const std::string& s = w[0];
    // Reading starts after the '+', and the end check refuses trailing text: +90 gives 90, while
    // +90s and a bare + fail. from_chars takes a minus sign, so +-5 parses and is refused by the
    // range.
    auto [end, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), step.later);
    if (ec != std::errc() || end != s.data() + s.size() || step.later < 0 || step.later > 1000000000) {
      error = "--- " + name + " +S takes 0 to 1000000000 whole seconds, not " + s;
      return false;
    }
    w.erase(w.begin());
  }
  for (auto& o : w) {
    if (o == "--headless" || o == "--data" || o == "--script") {
      error = o + " is the runner's own: a road's launches share one data folder and talk over pipes";
      return false;
    }
    // +0 leaves later at 0 and so may stand beside --now.
    if (o == "--now" && step.later > 0) {
      error = "--- " + name + " takes +S or --now, not both";
      return false;
    }
  }
  step.options = w;
  return true;
}

// "=> !ok", "=> !ok JSON" or "=> JSON" onto the command `step`.
bool ParseExpectation(const std::string& line, Step& step, std::string& error) {
  std::string rest = Trim(line.substr(2));
  if (StartsWith(rest, "!ok")) {
    step.error = true;
    rest = Trim(rest.substr(3));
    if (rest.empty()) return true;
  }
  // This parse does not throw: bad JSON gives a discarded value, and so does the empty text after
  // a bare =>.
  nlohmann::json j = nlohmann::json::parse(rest, nullptr, false);
  if (j.is_discarded()) {
    error = "an expectation is => JSON, => !ok or => !ok JSON, not " + line;
    return false;
  }
  // Several expectation lines may follow one command. They add up, and a single !ok among them
  // holds for the whole command.
  step.match.push_back(std::move(j));
  return true;
}
}  // namespace

std::optional<Road> Road::Parse(const std::string& name, const std::string& text, std::string& error) {
  Road road;
  road.name = name;
  std::istringstream in(text);
  int n = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++n;
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    std::string why;
    bool ok = true;
    if (StartsWith(line, "=>")) {
      // Comments and blank lines add no step, so they may stand between a command and its
      // expectations.
      if (road.steps.empty() || road.steps.back().kind != Step::Kind::Command) {
        why = "an expectation follows a command";
        ok = false;
      } else {
        ok = ParseExpectation(line, road.steps.back(), why);
      }
    } else {
      Step step;
      step.line = n;
      step.text = line;
      // The dashes need a space or the line's end after them; "---launch" is kept as a command for
      // the driver.
      if (line == "---" || StartsWith(line, "--- ")) ok = ParseDirective(line, step, why);
      if (ok) road.steps.push_back(std::move(step));
    }
    if (!ok) {
      error = std::to_string(n) + ": " + why;
      return std::nullopt;
    }
  }
  // This also covers a text without any steps, which becomes a road of one launch.
  if (road.steps.empty() || road.steps.front().kind != Step::Kind::Launch) {
    Step launch;
    launch.kind = Step::Kind::Launch;
    launch.text = "--- launch";
    road.steps.insert(road.steps.begin(), launch);
  }
  return road;
}

std::optional<Road> Road::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  // Opening a directory can succeed on Linux, so the kind of file is asked as well.
  if (!in || !std::filesystem::is_regular_file(file)) {
    error = file.string() + ": cannot read the road";
    return std::nullopt;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string name = file.filename().string();
  // A file named just ".road" keeps its name, as nothing would be left of it.
  if (name.size() > 5 && name.ends_with(".road")) name.resize(name.size() - 5);
  auto road = Parse(name, text, error);
  // Parse's error opens with the line number, so the path before it gives FILE:12: reason.
  if (road) road->file = file;
  else error = file.string() + ":" + error;
  return road;
}

}  // namespace road
