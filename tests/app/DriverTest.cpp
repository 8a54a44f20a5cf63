// The headless driver as a player's script meets it: one JSON line per
// command, errors as lines, the session going on.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include "engine/core/Json.h"
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;

// What one run of the driver left behind. The code stays -1 when the shell could not be started or
// was ended by a signal.
struct Session {
  int code = -1;
  // One entry for each line of standard output; a line that is not JSON is kept as a discarded
  // value, so positions and counts still hold.
  std::vector<Json> lines;
  std::string err;  // standard error
};

// Gives each test a folder of its own and runs the game as a separate process, so a test sees only
// what a script would: answers, standard error, the exit code and files.
class Driver : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    // The process id and the test's name keep tests apart when several test processes run at once.
    dir = fs::temp_directory_path() / ("purrnova-driver-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids come round again, so what a killed run may have left is cleared first.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Feeds the script through a file and sends standard error to another, so the pipe carries
  // standard output alone. The extra options stand after the fixed ones and go to the shell
  // unquoted: one string can hold several options, but a blank inside a path would split it.
  Session Launch(const std::string& script, const std::string& extra = "") {
    fs::path in = dir / "script.txt";
    std::ofstream(in) << script;
    fs::path err = dir / "stderr.txt";
    // The phone has answered the consent scene's age screen as an adult.
    std::string cmd = std::string(PURRNOVA_EXE) + " --headless --age 30 --returning --data " + (dir / "data").string() + " " + extra +
                      " < " + in.string() + " 2>" + err.string();
    Session r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    // The output has been read to its end by now, so the game cannot hang on a full pipe while
    // this waits for it.
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream ss(out);
    std::string line;
    while (std::getline(ss, line)) r.lines.push_back(Json::parse(line, nullptr, false));
    std::ifstream e(err);
    r.err.assign(std::istreambuf_iterator<char>(e), std::istreambuf_iterator<char>());
    return r;
  }
};

TEST_F(Driver, AnswersEveryLineAndKeepsGoingAfterErrors) {
  Session r = Launch(
      "scene\n"
      "bogus command\n"
      "step -1\n"
      "step 3\n"
      "wait abc\n"
      "get NoSuchClass.field\n"
      "get nodot\n"
      "find InternetGate\n"
      "find Nobody\n"
      "\n# a comment\n"
      "objects\n"
      "clock +3600\n"
      "quit\n"
      "scene\n");  // after quit nothing more runs
  ASSERT_EQ(r.code, 1);  // some commands answered an error
  // The blank line, the comment and the scene after quit get no answer, so indices 0 to 11 run
  // from the first scene to quit.
  ASSERT_EQ(r.lines.size(), 12u);
  for (auto& l : r.lines) ASSERT_FALSE(l.is_discarded());
  EXPECT_EQ(r.lines[0]["ok"], true);
  EXPECT_EQ(r.lines[0]["index"], 19);  // a launch opens the consent scene
  // These are the bogus command, step -1, wait abc and the two bad get lines. The search for
  // Nobody is not among them: a missing object is a good answer with exists false.
  for (int i : {1, 2, 4, 5, 6}) {
    EXPECT_EQ(r.lines[i]["ok"], false) << i;
    EXPECT_TRUE(r.lines[i]["error"].is_string()) << i;
  }
  // The refused step -1 moved nothing, so step 3 ends on frame 3 exactly.
  EXPECT_EQ(r.lines[3]["frame"], 3);
  EXPECT_EQ(r.lines[7]["exists"], true);
  EXPECT_EQ(r.lines[8]["exists"], false);
  EXPECT_TRUE(r.lines[9]["objects"].is_array());
  EXPECT_EQ(r.lines[11]["ok"], true);
}

TEST_F(Driver, VirtualClockStartsAtNowAndMovesWithFramesAndClockCommand) {
  // At 30 frames a second, wait 2 runs 60 frames and moves the clock by 2 s; clock +86400 then
  // adds one day and keeps those 2 s. Local time holds the offset given with --now, and utc lies
  // one hour behind it.
  Session r = Launch("clock\nwait 2\nclock\nclock +86400\n", "--now 2026-12-26T10:00:00+01:00 --fps 30");
  ASSERT_EQ(r.code, 0);  // end of input is quit
  ASSERT_EQ(r.lines.size(), 4u);
  EXPECT_EQ(r.lines[0]["local"], "2026-12-26T10:00:00+01:00");
  EXPECT_EQ(r.lines[0]["utc"], "2026-12-26T09:00:00+00:00");
  EXPECT_EQ(r.lines[1]["frame"], 60);
  EXPECT_EQ(r.lines[2]["local"], "2026-12-26T10:00:02+01:00");
  EXPECT_EQ(r.lines[3]["local"], "2026-12-27T10:00:02+01:00");
}

// Starts the driver once for each bad option and expects it to stop before the first command: no
// answer lines, and a message on standard error. Code 2 goes with a refused option or value, code
// 1 with a data folder that cannot be made because its parent is a plain file.
TEST_F(Driver, BadCommandLineIsRefused) {
  std::ofstream(dir / "file.txt") << "a file";
  std::ofstream(dir / "broken.json") << "{\n  \"ads\": [1,,2]\n}";
  std::ofstream(dir / "list.json") << "[1, 2]";
  fs::create_directories(dir / "folder");
  const std::string d = dir.string() + "/";
  // The error is a piece of the message, not the whole of it. One case names a file under tests/
  // by a relative path, so the test has to run from the folder that holds tests/.
  struct Case {
    std::string extra, error;
    int code;
  } cases[] = {
      {"--fps 0", "--fps takes 1 to 1000", 2},
      {"--now yesterday", "--now takes a real ISO-8601 time", 2},
      {"--now 2026-02-30T10:00:00+01:00", "not 2026-02-30T10:00:00+01:00", 2},
      {"--now 2026-12-26T24:00:00Z", "--now takes", 2},
      {"--now 2026-12-26T10:00:00+1:00", "--now takes", 2},
      {"--size 10", "--size takes WxH", 2},
      {"--threads 0", "--threads takes 1 to 16", 2},
      {"--threads many", "--threads takes 1 to 16", 2},
      {"--frobnicate", "unknown option --frobnicate", 2},
      {"--script " + d + "folder", "--script " + d + "folder: not a readable file", 2},
      {"--script " + d + "missing.txt", "not a readable file", 2},
      {"--remote-config " + d + "missing.json", "--remote-config " + d + "missing.json: not a readable file", 2},
      {"--remote-config " + d + "broken.json", "broken.json:2:13: syntax error", 2},
      {"--remote-config " + d + "list.json", "list.json: not a JSON object", 2},
      {"--remote-config " + d + "folder", "not a readable file", 2},
      {"--mic " + d + "missing.wav", "--mic " + d + "missing.wav: not a readable file", 2},
      {"--mic " + d + "folder", "--mic " + d + "folder: not a readable file", 2},
      {"--mic " + d + "file.txt", "file.txt: not a RIFF/WAVE file", 2},
      {"--mic tests/mainscene/data/talkback/odsecen.wav", "talkback/odsecen.wav: truncated chunk", 2},
      {"--data " + d + "file.txt", "--data " + d + "file.txt: not a folder", 2},
      {"--data " + d + "file.txt/inside", "no data folder at " + d + "file.txt/inside", 1},
  };
  for (const Case& c : cases) {
    Session r = Launch("quit\n", c.extra);  // the later --data wins over the fixture's
    EXPECT_EQ(r.code, c.code) << c.extra;
    EXPECT_TRUE(r.lines.empty()) << c.extra;
    EXPECT_NE(r.err.find("purrnova: "), std::string::npos) << c.extra << "\n" << r.err;
    EXPECT_NE(r.err.find(c.error), std::string::npos) << c.extra << "\n" << r.err;
  }
  // A leap day is a real date.
  EXPECT_EQ(Launch("clock\n", "--now 2028-02-29T10:00:00Z").code, 0);
}

// Each bad command must be answered with ok false and a fitting message while the session goes on,
// so that device at the end can show the values unchanged.
TEST_F(Driver, ArgumentsOutOfRangeOrUnknownAreAnsweredWithErrors) {
  fs::create_directories(dir / "folder");
  // Known text in the link's target would show a screenshot written through the link.
  std::ofstream(dir / "target.txt") << "kept";
  fs::create_symlink(dir / "target.txt", dir / "link.png");
  // Several numbers lie just past a type's range: 2147483648 is one more than a signed 32-bit
  // integer holds, 4294967329 is 2^32 + 33 and would pass as 33 if cut to 32 bits, and 1e39 is too
  // large for a float.
  struct Case {
    std::string command, error;
  } cases[] = {
      {"device volume 2147483648", "out of range (0 to 15)"},
      {"device volume -1", "out of range (0 to 15)"},
      {"device sdk 4294967329", "out of range (1 to 99)"},
      {"device language Klingon", "no language of the game for Klingon"},
      {"key nosuchkey", "no key named nosuchkey"},
      {"nettime 9223372036854775807", "out of range"},
      {"notifications tap 4294967297", "out of range"},
      {"tekst Interfejs 99999999999", "out of range"},
      {"down 1e39 10", "out of range"},
      {"step 99999999999999999999", "out of range"},
      {"screenshot /dev/null", "/dev/null is not a regular file"},
      {"screenshot " + (dir / "link.png").string(), "link.png is a link"},
      {"screenshot " + (dir / "folder").string(), "folder is a folder"},
      {"animator Nowhere", "no object Nowhere"},
      {"animator LocalizationManager", "LocalizationManager has no animator"},
  };
  std::string script;
  for (const Case& c : cases) script += c.command + "\n";
  Session r = Launch(script + "device\nquit\n");
  EXPECT_EQ(r.code, 1);
  // One answer for each case, then those to device and quit.
  ASSERT_EQ(r.lines.size(), std::size(cases) + 2);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(r.lines[i]["ok"], false) << cases[i].command;
    // An answer without an error text gives an empty string here, so the check fails and names the
    // command.
    EXPECT_NE(r.lines[i].value("error", "").find(cases[i].error), std::string::npos)
        << cases[i].command << ": " << r.lines[i].dump();
  }
  EXPECT_EQ(r.lines[std::size(cases)]["volume"], 10);  // the refused values changed nothing
  EXPECT_EQ(r.lines[std::size(cases)]["sdk"], 33);
  // The device is still a device, the link still a link and its target unchanged: the refused
  // screenshots replaced nothing.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_symlink(dir / "link.png"));
  std::ifstream kept(dir / "target.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), "kept");
}

// Object paths and file names with blanks have to arrive as one argument, with or without quotes,
// and blanks around a quoted path do not count.
TEST_F(Driver, PathsMayHoldBlanks) {
  fs::path shot = dir / "my shots" / "first shot.png";
  fs::create_directories(shot.parent_path());
  Session r = Launch("wait 4\n"
                     "find Sobe3D/DnevnaSoba/Main Camera\n"
                     "find   \"Sobe3D/DnevnaSoba/Main Camera\"  \n"
                     "screenshot " + shot.string() + "\n"
                     "pref Sesija\n");
  ASSERT_EQ(r.lines.size(), 5u);
  // Drops the answer to wait 4, so index 0 below is the first find.
  r.lines.erase(r.lines.begin());
  for (auto& l : r.lines) EXPECT_EQ(l["ok"], true) << l.dump();
  EXPECT_EQ(r.code, 0);
  // Both spellings must find the same object and answer its path without the quotes.
  for (int i : {0, 1}) {
    EXPECT_EQ(r.lines[i]["exists"], true) << i;
    EXPECT_EQ(r.lines[i]["path"], "Sobe3D/DnevnaSoba/Main Camera") << i;
  }
  EXPECT_EQ(r.lines[2]["file"], shot.string());
  EXPECT_GT(fs::file_size(shot), 0u);
  EXPECT_EQ(r.lines[3]["value"], 1);
}

// A scene file that does not parse is named with its line and column on
// standard error, also after the game has turned its own log off; --log
// keeps that log on.
TEST_F(Driver, SceneSyntaxErrorsNameTheirPlaceEvenWithTheLogOff) {
  const char* source = std::getenv("PURRNOVA_ASSETS");
  if (!source) GTEST_SKIP() << "PURRNOVA_ASSETS is not set";
  fs::path assets = dir / "assets";
  // One scene file is overwritten below, so the test works on a copy and leaves the given assets
  // alone.
  fs::copy(source, assets, fs::copy_options::recursive);
  std::ofstream(assets / "scenes" / "2.GlavnaScena.json", std::ios::trunc)
      << "{\n  \"objects\": [\n    {\"name\": \"Soba\",}\n  ]\n}\n";
  Session broken = Launch("wait 3\nscene\n", "--assets " + assets.string());
  // A scene that fails to load does not end the session: the script runs on, just not in scene 2.
  EXPECT_EQ(broken.code, 0);
  ASSERT_EQ(broken.lines.size(), 2u);
  EXPECT_NE(broken.lines[1]["index"], 2);
  // The game's log would hold this text if it were on; its absence shows that the load error below
  // was written in spite of the log being off.
  EXPECT_EQ(broken.err.find("LOG DISABLED"), std::string::npos) << "the game's log was not off";
  std::string place = (assets / "scenes" / "2.GlavnaScena.json").string() + ":3:21: syntax error";
  EXPECT_NE(broken.err.find("scene load failed: " + place), std::string::npos) << broken.err;

  // The counterpart on the unbroken assets: with --log the text does appear, which gives its
  // absence above a meaning.
  Session logged = Launch("wait 3\n", "--log");
  EXPECT_EQ(logged.code, 0);
  EXPECT_NE(logged.err.find("LOG DISABLED"), std::string::npos);
}

// A message from the host that the hub has no operation for is a fault
// between the two sides: it is written out with the game's log off too.
TEST_F(Driver, AHostMessageTheHubDoesNotKnowIsWrittenOutEvenWithTheLogOff) {
  // Sends one unknown operation and one known. Neither makes the script fail, and only the unknown
  // one may be named on standard error.
  Session r = Launch("wait 1\nhost NoSuchOperation x\nhost UpaliZvukZaVideoReklame\nstep 2\nquit\n");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err.find("LOG DISABLED"), std::string::npos) << "the game's log was not off";
  EXPECT_NE(r.err.find("the host sent NoSuchOperation, which the hub does not know"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("UpaliZvukZaVideoReklame"), std::string::npos) << r.err;
}

}  // namespace
