// The runner against the game and against stand-ins that misbehave: every
// way a road can go wrong fails it, at its line, saying what came.
#include "app/road/RoadRunner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {
namespace fs = std::filesystem;
using road::Road;
using road::RoadRunner;

// Runs short roads through RoadRunner and checks both the verdict and the words printed, against
// the real game and against shell scripts that answer badly. Run parses the text, drives the
// chosen executable and hands back the pair that the tests compare; the shots test goes through
// Road::Load instead, because it needs a file name and a shots folder. Each test has its own
// temporary folder, which holds its scripts, road file and pictures and is removed with it.
class Runner : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    // mkdtemp writes the unique name over the X's in place, so it needs a writable string, and dir
    // can be taken from it only afterwards.
    std::string tmpl = (fs::temp_directory_path() / "purr-runner-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs `text` as the road "t"; answers whether it passed and what it said.
  std::pair<bool, std::string> Run(const std::string& text, const fs::path& exe = PURRNOVA_EXE, double timeout = 60) {
    std::string error;
    auto r = Road::Parse("t", text, error);
    // Bad syntax also comes back as a failed road, so a test that expects failure must look at the
    // text to know the cause.
    if (!r) return {false, "no road: " + error};
    std::ostringstream out;
    RoadRunner runner({exe, {}, timeout});
    bool passed = runner.Run(*r, out);
    std::string said = out.str();
    // A failed road keeps its folder for a look; the test does not need it.
    auto kept = said.find("the road's folder is kept: ");
    // The marker is 27 characters long, so the path starts at kept + 27 and runs up to the end of
    // that line.
    if (kept != std::string::npos)
      fs::remove_all(said.substr(kept + 27, said.find('\n', kept) - kept - 27));
    return {passed, said};
  }

  // A stand-in game: a shell script.
  fs::path Script(const std::string& name, const std::string& body) {
    fs::path p = dir / name;
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before it is made executable and started.
    std::ofstream(p) << "#!/bin/sh\n" << body;
    chmod(p.c_str(), 0755);
    return p;
  }
};

TEST_F(Runner, TheGameAnswersAsTheRoadExpects) {
  auto [passed, said] = Run(
      "wait 1\n"
      "pref Sesija\n"
      "=> {\"type\": \"int\", \"value\": 1}\n"
      "screenshot /dev/null\n"
      "=> !ok\n"  // the launch then ends with status 1, as the driver's rule says
      "--- shot first\n"
      "--- relaunch +60\n"
      "clock\n"
      "=> {\"local\": \"2026-12-26T10:01:01+01:00\"}\n");
  EXPECT_TRUE(passed) << said;
  // Four plain commands and the shot make five; the launch put in front and the relaunch make two.
  EXPECT_EQ(said, "ok   t (5 commands, 2 launches)\n");
}

TEST_F(Runner, EachWayOffTheRoadFailsAtItsLine) {
  // The t in t:2 is the name Run gives the road, and 2 is the line in its text. A road that opens
  // with --- kill still has a game to end, because a launch is put before it.
  const std::pair<const char*, std::vector<const char*>> cases[] = {
      {"wait 1\npref Sesija\n=> {\"value\": 2}\n",
       {"FAIL t: t:2: pref Sesija\n", "  the answer does not match\n", "  expected: {\"value\":2}\n",
        "  actual:   {\"key\":\"Sesija\",", "  value: expected 2, got 1\n"}},
      {"wait 1\nscene\n=> {}\n=> {\"name\": \"x\"}\n", {"t:2: scene\n", "name: expected \"x\""}},
      {"scene\n=> !ok\n", {"t:1: scene\n", "expected an error, the command answered ok"}},
      {"wait 1\nkey nosuchkey\n", {"t:2: key nosuchkey\n", "the command answered an error"}},
      {"--- kill\nscene\n", {"t:2: scene\n", "no game is running"}},
      {"--- kill\n--- kill\n", {"t:2: --- kill\n", "no game is running"}},
      {"wait 1\n--- launch\n", {"t:2: --- launch\n", "a game is running"}},
      {"--- launch --size 0x0\n",
       {"t:1: --- launch --size 0x0\n", "ended before it answered \"clock\" (exit status 2)", "    purrnova: --size"}},
  };
  for (auto& [text, parts] : cases) {
    SCOPED_TRACE(text);
    auto [passed, said] = Run(text);
    EXPECT_FALSE(passed);
    for (auto* part : parts) EXPECT_NE(said.find(part), std::string::npos) << said;
  }
}

TEST_F(Runner, AGameThatMisbehavesFailsTheRoad) {
  // Answers ok to everything, the clock included; `launched` only to the
  // clock the runner asks at the launch.
  const std::string answers = "  echo '{\"ok\":true,\"local\":\"2026-12-26T10:00:00+01:00\"}'\n";
  // Reading one line uses up the runner's clock question, so whatever follows in the script meets
  // wait 1.
  const std::string launched = "read l\n" + answers;
  const std::pair<std::string, std::vector<const char*>> cases[] = {
      {"while read l; do\n" + answers + "  [ \"$l\" = quit ] && exit 1\ndone\n",
       {"t:1: (the road's end)\n", "after quit the game ended with exit status 1, expected exit status 0"}},
      {"while read l; do\n" + answers + "done\nsleep 30\n", {"the game did not end within 0.5 s of quit"}},
      {launched + "read l; sleep 30\n", {"t:1: wait 1\n", "no answer to \"wait 1\" within 0.5 s"}},
      {launched + "read l; echo 'not json'\n", {"the answer to \"wait 1\" is no JSON object with \"ok\"", "answer: not json"}},
      {launched + "read l; echo '{\"value\":1}'\n", {"is no JSON object with \"ok\""}},
      {"echo 'no store here' >&2; exit 3\n",
       {"t:0: --- launch\n", "ended before it answered \"clock\" (exit status 3)", "its last lines:\n    no store here\n"}},
  };
  int n = 0;
  for (auto& [body, parts] : cases) {
    SCOPED_TRACE(body);
    // Half a second keeps the scripts that sleep for 30 from holding up the test, and the counter
    // gives each case its own file.
    auto [passed, said] = Run("wait 1\n", Script("game" + std::to_string(++n), body), 0.5);
    EXPECT_FALSE(passed);
    for (auto* part : parts) EXPECT_NE(said.find(part), std::string::npos) << said;
  }
}

TEST_F(Runner, ShotsGoIntoTheShotsFolderUnderTheRoadsName) {
  std::ofstream(dir / "07-walk.road") << "--- shot living-room\n";
  std::string error;
  auto r = Road::Load(dir / "07-walk.road", error);
  ASSERT_TRUE(r) << error;
  std::ostringstream out;
  EXPECT_TRUE(RoadRunner({PURRNOVA_EXE, dir / "shots", 60}).Run(*r, out)) << out.str();
  // The picture's name is the road file's name without .road, a dash and the shot's name.
  EXPECT_TRUE(fs::is_regular_file(dir / "shots" / "07-walk-living-room.png"));
}

}  // namespace
