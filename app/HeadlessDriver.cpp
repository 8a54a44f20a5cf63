/*
 * Runs the game from text commands, answering each with one line of JSON. RegisterCommands puts
 * handlers into the engine's shared command table, and Run then feeds it the input lines; time
 * passes only as frames of one fixed length that the handlers ask of the host. The handlers keep a
 * pointer to this driver, so it must outlive their use. The quit command and Run's loop meet in
 * done_.
 */
#include "app/HeadlessDriver.h"

#include <cmath>
#include <string>

#include "app/QuitSignals.h"
#include "engine/base/Commands.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/render/SceneRenderer.h"
#include "engine/values/WallClock.h"

namespace app {

void HeadlessDriver::RegisterCommands() {
  using engine::CommandArgs;
  using engine::CommandError;
  using engine::Commands;
  using engine::Json;
  // Read once and copied into the handlers, so the host must have its options before the commands
  // are registered.
  const double step = 1.0 / host_.options().fps;
  Commands::Add("step N", "run N frames", [this, step](const CommandArgs& a) {
    Commands::NeedArgs(a, 1, "step N");
    long long n = Commands::Integer(a[0]);
    if (n < 0 || n > 1000000) throw CommandError("step takes 0 to 1000000 frames");
    // After a quit signal Host::Frame returns at once, so the rest of a long run passes quickly
    // and Run can end.
    for (long long i = 0; i < n; ++i) host_.Frame(step);
    return Json{{"frame", engine::Time::frameCount()}, {"time", engine::Time::unscaledTime()}};
  });
  Commands::Add("wait S", "run frames until S seconds of the virtual clock have passed",
                [this, step](const CommandArgs& a) {
                  Commands::NeedArgs(a, 1, "wait S");
                  double s = Commands::Number(a[0]);
                  if (s < 0 || s > 86400) throw CommandError("wait takes 0 to 86400 seconds");
                  // A part of a frame counts as a whole one: at 60 fps, 0.11 seconds is 6.6 steps
                  // and runs 7 frames. The small subtraction keeps 0.1 seconds at 6 when the
                  // division lands a hair above it.
                  long long n = static_cast<long long>(std::ceil(s / step - 1e-9));
                  for (long long i = 0; i < n; ++i) host_.Frame(step);
                  return Json{{"frame", engine::Time::frameCount()}, {"time", engine::Time::unscaledTime()}};
                });
  Commands::Add("pause", "application pause", [this](const CommandArgs& a) {
    Commands::NeedArgs(a, 0, "pause");
    host_.Pause(true);
    return Json::object();
  });
  Commands::Add("resume", "application resume", [this](const CommandArgs& a) {
    Commands::NeedArgs(a, 0, "resume");
    host_.Pause(false);
    return Json::object();
  });
  // What the window does each frame, for measuring a session as a player sees it.
  Commands::Add("present on|off", "draw the screen after every frame, as the window does (off: only when read)",
                [](const CommandArgs& a) {
                  Commands::NeedArgs(a, 1, "present on|off");
                  if (a[0] != "on" && a[0] != "off") throw CommandError("usage: present on|off");
                  engine::SceneRenderer::SetPresenting(a[0] == "on");
                  return Json::object();
                });
  Commands::Add("quit", "application quit: the store is saved and the driver ends", [this](const CommandArgs& a) {
    Commands::NeedArgs(a, 0, "quit");
    host_.Quit();
    // Ends Run's loop only after this command's answer has been written.
    done_ = true;
    return Json::object();
  });
  Commands::Add("clock [+S]", "print the wall clock, or move it S seconds ahead without running frames",
                [](const CommandArgs& a) {
                  if (a.size() > 1) throw CommandError("usage: clock [+S]");
                  if (a.size() == 1) {
                    if (a[0].empty() || a[0][0] != '+') throw CommandError("usage: clock +S");
                    // The plus sign is cut off before parsing and a negative number is refused, so
                    // this command cannot turn the clock back.
                    double s = Commands::Number(a[0].substr(1));
                    if (s < 0 || s > 1e9) throw CommandError("clock takes +0 to +1000000000 seconds");
                    engine::WallClock::Advance(s);
                  }
                  // Read once, so both texts describe the same instant.
                  int64_t now = engine::WallClock::NowUtcMicros();
                  return Json{{"local", FormatIsoTime(now, engine::WallClock::LocalOffsetSeconds(now))},
                              {"utc", FormatIsoTime(now, 0)}};
                });
  Commands::Add("help", "the command table", [](const CommandArgs&) {
    Json list = Json::array();
    for (auto& [name, info] : Commands::All()) list.push_back({{"usage", info.usage}, {"help", info.help}});
    return Json{{"commands", list}};
  });
}

int HeadlessDriver::Run(std::istream& in, std::ostream& out) {
  std::string line;
  bool failed = false;
  while (!done_ && !QuitSignals::Raised() && std::getline(in, line)) {
    // Lines that end in CR LF leave the CR behind after getline.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;  // blank lines and comments
    engine::Json answer = engine::Commands::Run(line);
    // An error does not stop the script; it is remembered for the exit code.
    failed = failed || answer["ok"] != true;
    // Invalid UTF-8 in an answer is replaced, where the default handler would throw. The indent of
    // -1 keeps the answer on one line.
    out << answer.dump(-1, ' ', false, engine::Json::error_handler_t::replace) << "\n";
    // Whoever sends commands one at a time needs this answer before sending the next.
    out.flush();
  }
  if (!done_) host_.Quit();  // end of input and a quit signal are quit
  // A signal's own status takes precedence over the result of the commands.
  if (QuitSignals::Raised()) return QuitSignals::ExitStatus();
  return failed ? 1 : 0;
}

}  // namespace app
