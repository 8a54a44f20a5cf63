/*
 * Plays a road's steps against a real game process in a fresh temporary folder and stops at the
 * first failure. Run picks the method for each step: Launch builds the arguments and starts the
 * game, Command compares answers, Quit and Kill end the launch. Their questions to the game go
 * through AskGame, and failures through Fail, which prints and answers false so that callers can
 * return it. A road's launches share the data folder and a clock: endedAt_ holds the game's last
 * noted time, from which a relaunch goes on. The folder is removed after a pass and kept after a
 * failure.
 */
#include "app/road/RoadRunner.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <deque>
#include <fstream>
#include <sstream>

#include "app/Options.h"
#include "app/road/AnswerMatch.h"

namespace road {
namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {
// Roads run on a fixed phone clock and random seed unless they give their own,
// so that every run of a road meets the same game.
constexpr const char* kDefaultNow = "2026-12-26T10:00:00+01:00";
constexpr const char* kDefaultSeed = "1";
// Every launch opens the consent scene; a road's phone has answered its age
// screen as an adult unless the road says otherwise (`--age N`, or
// `--age none` for a phone that has never answered it).
constexpr const char* kDefaultAge = "30";
// The runner's own launch word: a real first launch, no --returning.
constexpr const char* kNewPlayer = "--new-player";
constexpr size_t kErrorLines = 15;

std::string Show(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool Has(const std::vector<std::string>& options, const std::string& name) {
  for (auto& o : options)
    if (o == name) return true;
  return false;
}

// The last lines of a launch's standard error.
std::string Tail(const fs::path& file) {
  std::ifstream in(file);
  std::deque<std::string> lines;
  // Older lines drop out as new ones come, so little is held however long the log is.
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
    if (lines.size() > kErrorLines) lines.pop_front();
  }
  std::string text;
  for (auto& l : lines) text += "    " + l + "\n";
  return text;
}

bool IsPng(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  char head[8] = {};
  in.read(head, sizeof head);
  // A file shorter than the eight-byte PNG signature leaves the stream failed and is refused.
  return in && std::string(head, sizeof head) == "\x89PNG\r\n\x1a\n";
}

std::string Seconds(double s) {
  std::ostringstream o;
  o << s << " s";
  return o.str();
}
}  // namespace

bool RoadRunner::Run(const Road& road, std::ostream& out) {
  // Fail prints through both of these, so they are set before the first step that can fail.
  road_ = &road;
  out_ = &out;
  launches_ = commands_ = errorsAnswered_ = 0;
  newPlayer_ = false;
  endedAt_.clear();
  lastErrors_.clear();
  Step start;
  start.text = "(the road's start)";
  std::string tmpl = (fs::temp_directory_path() / ("purrnova-road-" + road.name + "-XXXXXX")).string();
  std::error_code ec;
  // mkdtemp replaces the X's in place, so from here on tmpl names the folder really made.
  if (!mkdtemp(tmpl.data()) || !fs::create_directory(fs::path(tmpl) / "data", ec))
    return Fail(start, "cannot make the road's folder " + tmpl);
  folder_ = tmpl;

  bool passed = true;
  for (const Step& step : road.steps) {
    switch (step.kind) {
      case Step::Kind::Launch:
        passed = game_.running() ? Fail(step, "a game is running: --- relaunch quits it first") : Launch(step);
        break;
      case Step::Kind::Relaunch:
      case Step::Kind::Reinstall:
        // A running game is quit with all of Quit's checks first. After a kill or a quit none is
        // running and the launch follows directly.
        passed = !game_.running() || Quit(step);
        if (passed && step.kind == Step::Kind::Reinstall) {
          // The data goes only once the game has ended. endedAt_ stays, so the reinstalled game
          // starts on the later clock, not on the default one.
          fs::remove_all(folder_ / "data", ec);
          fs::create_directory(folder_ / "data", ec);
          if (ec) passed = Fail(step, "cannot empty the data folder: " + ec.message());
        }
        passed = passed && Launch(step);
        break;
      case Step::Kind::Kill:
        passed = game_.running() ? Kill(step) : Fail(step, "no game is running");
        break;
      case Step::Kind::Shot:
        ++commands_;
        passed = Shot(step);
        break;
      case Step::Kind::Command:
        ++commands_;
        // A written quit goes through Quit, which also checks how the process ended; its own
        // expectations are still compared there.
        if (!game_.running()) passed = Fail(step, "no game is running: start one with --- launch or --- relaunch");
        else passed = step.text == "quit" ? Quit(step) : Command(step);
        break;
    }
    if (!passed) break;
  }
  // A game left running at the road's end is quit here, so the last launch's exit status is
  // checked too.
  if (passed && game_.running()) {
    Step end;
    end.line = road.steps.empty() ? 0 : road.steps.back().line;
    end.text = "(the road's end)";
    passed = Quit(end);
  }
  // Does nothing after a completed quit; after a failure it ends a game that still runs, before
  // the folder is named as kept.
  game_.Kill();
  if (!passed) {
    out << "  the road's folder is kept: " << folder_.string() << "\n";
    return false;
  }
  out << "ok   " << road.name << " (" << commands_ << " commands, " << launches_
      << (launches_ == 1 ? " launch" : " launches") << ")\n";
  fs::remove_all(folder_, ec);
  return true;
}

bool RoadRunner::Launch(const Step& step) {
  std::vector<std::string> args{"--headless", "--data", (folder_ / "data").string()};
  // A road's player has seen the intro (--returning) unless its launch or
  // reinstall asks for a new player; its relaunches keep what it asked.
  bool asked = Has(step.options, kNewPlayer);
  if (step.kind != Step::Kind::Relaunch || asked) newPlayer_ = asked;
  for (auto& o : step.options)
    if (o != kNewPlayer) args.push_back(o);
  if (!newPlayer_ && !Has(step.options, "--returning")) args.push_back("--returning");
  // Searches args itself, so it must come after the step's options are copied in.
  AgeOption(step, args);
  // A launch takes the default time; a relaunch or reinstall adds its seconds to the last noted
  // time. Noted 10:05:00 with +3600 gives 11:05:00 in the same zone.
  if (!Has(step.options, "--now")) {
    std::string now = kDefaultNow;
    if (step.kind != Step::Kind::Launch && !endedAt_.empty()) now = endedAt_;
    int64_t utc = 0;
    std::optional<int64_t> offset;
    if (!app::ParseIsoTime(now, utc, offset) || !offset)
      return Fail(step, "the clock " + now + " is no time with a zone");
    args.push_back("--now");
    // The time is in microseconds, hence the factor. Parsing limits later to 1000000000 seconds,
    // so the product stays at 10^15 and fits 64 bits.
    args.push_back(app::FormatIsoTime(utc + step.later * 1000000, *offset));
  }
  if (!Has(step.options, "--seed")) {
    args.push_back("--seed");
    args.push_back(kDefaultSeed);
  }
  ++launches_;
  // Each launch has its own error file: a kept folder holds them all, and Fail quotes the newest.
  lastErrors_ = (folder_ / ("launch-" + std::to_string(launches_) + ".err")).string();
  std::string why;
  if (!game_.Start(settings_.exe, args, lastErrors_, why)) return Fail(step, "cannot start " + settings_.exe.string() + ": " + why);
  // Counted per launch, as each process reports only its own errors in its exit status.
  errorsAnswered_ = 0;
  // A launch the game refuses (a bad option, a folder in use) fails here,
  // not at the road's next line.
  return AskClock(step);
}

void RoadRunner::AgeOption(const Step& step, std::vector<std::string>& args) {
  for (auto it = args.begin(); it != args.end(); ++it)
    if (*it == "--age") {
      // "--age none" takes both words out, so the game gets no age and no default is added. The
      // return must follow at once, since erase leaves the iterators invalid.
      if (it + 1 != args.end() && it[1] == "none") args.erase(it, it + 2);
      return;
    }
  // A relaunch keeps the age the folder holds.
  if (step.kind != Step::Kind::Relaunch) args.insert(args.end(), {"--age", kDefaultAge});
}

// True means the answer is an object with "ok", whatever its value; judging that value is left to
// the caller.
bool RoadRunner::AskGame(const Step& at, const std::string& command, Json& answer) {
  std::string line;
  switch (game_.Ask(command, settings_.timeout, line)) {
    case GameProcess::Reply::TimedOut:
      // Killed at once, or a late answer would be read as the next command's.
      game_.Kill();
      return Fail(at, "no answer to \"" + command + "\" within " + Seconds(settings_.timeout));
    case GameProcess::Reply::Ended: {
      // Reaps the process to tell how it ended. Nothing comes back when it closed its output but
      // ran on past the timeout.
      auto status = game_.Wait(settings_.timeout);
      return Fail(at, "the game ended before it answered \"" + command + "\" (" +
                          (status ? GameProcess::Describe(*status) : "not ended") + ")");
    }
    case GameProcess::Reply::Answer:
      break;
  }
  // Bad JSON becomes a discarded value, which is no object, so the one test below covers both.
  answer = Json::parse(line, nullptr, false);
  if (!answer.is_object() || !answer.contains("ok"))
    return Fail(at, "the answer to \"" + command + "\" is no JSON object with \"ok\"", "answer: " + line);
  return true;
}

// Launch calls this as the first sign that the game is up, Quit and Kill to note the time while it
// can still answer.
bool RoadRunner::AskClock(const Step& at) {
  Json answer;
  if (!AskGame(at, "clock", answer)) return false;
  // Indexing a missing "local" adds a null, which is no string, so that case fails here as well.
  if (answer["ok"] != true || !answer["local"].is_string())
    return Fail(at, "the game did not tell its clock", "answer: " + Show(answer));
  endedAt_ = answer["local"];
  return true;
}

bool RoadRunner::Command(const Step& step) {
  Json answer;
  if (!AskGame(step, step.text, answer)) return false;
  bool ok = answer["ok"] == true;
  if (step.error && ok) return Fail(step, "expected an error, the command answered ok", "actual:   " + Show(answer));
  if (!step.error && !ok) return Fail(step, "the command answered an error", "actual:   " + Show(answer));
  // Only errors the road expected get this far. Quit reads the count to know which exit status is
  // due.
  if (!ok) ++errorsAnswered_;
  for (const Json& expected : step.match) {
    if (auto why = Mismatch(expected, answer))
      return Fail(step, "the answer does not match",
                  "expected: " + Show(expected) + "\nactual:   " + Show(answer) + "\n" + *why);
  }
  return true;
}

bool RoadRunner::Quit(const Step& at) {
  if (!AskClock(at)) return false;
  Step quit;
  // A quit written in the road keeps its expectations; one the runner adds is a bare step at the
  // same line and must answer ok.
  if (at.kind == Step::Kind::Command && at.text == "quit") {
    quit = at;
  } else {
    quit.line = at.line;
    quit.text = "quit";
  }
  if (!Command(quit)) return false;
  auto status = game_.Wait(settings_.timeout);
  if (!status) return Fail(at, "the game did not end within " + Seconds(settings_.timeout) + " of quit");
  // The status tells whether there were errors, not how many: two expected !ok answers in one
  // launch still ask for 1.
  int expected = errorsAnswered_ > 0 ? 1 : 0;
  // WIFEXITED is asked first, because the status of a game ended by a signal holds no exit code.
  if (!WIFEXITED(*status) || WEXITSTATUS(*status) != expected)
    return Fail(at, "after quit the game ended with " + GameProcess::Describe(*status) + ", expected exit status " +
                        std::to_string(expected) +
                        (expected ? " (the launch answered an error the road expected)" : " (every command answered ok)"));
  return true;
}

// No quit command is sent and no exit status is checked, so a relaunch meets the data folder as
// the game left it at that moment.
bool RoadRunner::Kill(const Step& at) {
  if (!AskClock(at)) return false;
  game_.Kill();
  return true;
}

bool RoadRunner::Shot(const Step& step) {
  if (!game_.running()) return Fail(step, "no game is running");
  // Without a shots folder the picture lies in the road's own folder and goes with it after a
  // pass. With one, shot "logo" of road "intro" becomes intro-logo.png, which keeps roads apart.
  fs::path file = folder_ / (step.shot + ".png");
  if (!settings_.shots.empty()) {
    std::error_code ec;
    fs::create_directories(settings_.shots, ec);
    file = fs::absolute(settings_.shots) / (road_->name + "-" + step.shot + ".png");
  }
  Json answer;
  std::string command = "screenshot " + file.string();
  if (!AskGame(step, command, answer)) return false;
  if (answer["ok"] != true) return Fail(step, "\"" + command + "\" answered an error", "actual:   " + Show(answer));
  // An ok answer is not enough: the file must be there and begin as a PNG.
  if (!IsPng(file)) return Fail(step, "the screenshot " + file.string() + " is no PNG file");
  return true;
}

bool RoadRunner::Fail(const Step& at, const std::string& what, const std::string& detail) {
  std::ostream& out = *out_;
  std::string where = road_->file.empty() ? road_->name : road_->file.string();
  out << "FAIL " << road_->name << ": " << where << ":" << at.line << ": " << at.text << "\n  " << what << "\n";
  // Split so that each line of the detail gets the same indent.
  std::istringstream lines(detail);
  for (std::string line; std::getline(lines, line);) out << "  " << line << "\n";
  // Empty until the first launch, when there is no error file to quote.
  if (!lastErrors_.empty()) {
    std::string tail = Tail(lastErrors_);
    if (!tail.empty()) out << "  the game's standard error (" << lastErrors_ << "), its last lines:\n" << tail;
  }
  return false;
}

}  // namespace road
