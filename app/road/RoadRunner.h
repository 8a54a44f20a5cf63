#pragma once
// Runs roads against the game's executable (`purrnova-road`).
//
// A road (tests/roads/NN-name.road) is a walk through the game, one line at
// a time; blank lines and lines starting with '#' are skipped.
//
//   COMMAND            a driver command exactly as the driver takes it; every
//                      answer must be ok unless the road expects an error
//   => JSON            what the answer of the command above must match (see
//                      AnswerMatch.h); a command may have several
//   => !ok [JSON]      the answer must be an error (and match JSON, if given)
//   --- launch [OPTIONS]
//                      start the game: --headless --data DIR OPTIONS; DIR is
//                      one fresh folder for the whole road; without --now and
//                      --seed the launch gets 2026-12-26T10:00:00+01:00 and 1;
//                      without --age, --age 30 (the phone answered the consent
//                      scene's age screen as an adult); --age none: it never did;
//                      and --returning: a player who has seen the intro,
//                      past the maker's logo; `--- launch --new-player` is
//                      a real first launch, as are its relaunches
//   --- relaunch [+S] [OPTIONS]
//                      quit the running game (if one runs) and launch again
//                      on the same folder, its clock S seconds (default 0)
//                      after the clock the last launch ended at (no default
//                      --age: the folder keeps the age it holds)
//   --- reinstall [+S] [OPTIONS]
//                      the same, on an emptied folder: a first launch again
//   --- kill           SIGKILL the running game, no quit
//   --- shot NAME      a screenshot, into the shots folder as ROAD-NAME.png
//                      (else into the road's own folder)
//
// A road that does not start with `--- launch` starts with one; a game that
// runs at its end is quit. Each launch is asked its clock at once, so that a
// game that refuses to start fails at the launch's line. Quitting (`quit`, a
// relaunch, the end) asks the game's clock first, then `quit`; the game must
// then exit 0, or 1 when that launch answered an error the road expected (the
// driver's status when any command failed). No answer within the time-out,
// an answer that is not a JSON object, a game that ends unasked: each fails
// the road.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/road/GameProcess.h"
#include "app/road/Road.h"

namespace road {

class RoadRunner {
 public:
  struct Settings {
    std::filesystem::path exe;    // the game
    std::filesystem::path shots;  // where `--- shot` goes; empty: the road's folder
    double timeout = 60;          // seconds for one answer, and for the game to end after quit
  };
  explicit RoadRunner(Settings settings) : settings_(std::move(settings)) {}

  // Runs `road` to its end or its first failure, which it writes to `out`
  // with the road's line, the command, what was expected and what came.
  bool Run(const Road& road, std::ostream& out);

 private:
  bool Launch(const Step& step);
  // The launch's age screen answer: the road's `--age`, else the default.
  void AgeOption(const Step& step, std::vector<std::string>& args);
  bool Quit(const Step& at);
  bool Kill(const Step& at);
  bool Command(const Step& step);
  bool Shot(const Step& step);
  bool AskGame(const Step& at, const std::string& command, nlohmann::json& answer);
  bool AskClock(const Step& at);
  bool Fail(const Step& at, const std::string& what, const std::string& detail = "");

  Settings settings_;
  const Road* road_ = nullptr;
  std::ostream* out_ = nullptr;
  std::filesystem::path folder_;  // the road's own: data/, the launches' standard error, shots
  GameProcess game_;
  int launches_ = 0, commands_ = 0;
  int errorsAnswered_ = 0;   // by the running launch, as the road expected
  bool newPlayer_ = false;   // the road's launch asked for --new-player
  std::string endedAt_;      // the clock the last launch ended at (its "local")
  std::string lastErrors_;   // the running or last launch's standard error file
};

}  // namespace road
