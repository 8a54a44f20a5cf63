// The headless driver as a player's script meets it: one JSON line per
// command, errors as lines, the session going on.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Session {
  int code = -1;
  std::vector<Json> lines;
};

class Driver : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("purrnova-driver-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  Session Launch(const std::string& script, const std::string& extra = "") {
    fs::path in = dir / "script.txt";
    std::ofstream(in) << script;
    std::string cmd = std::string(PURRNOVA_EXE) + " --headless --data " + (dir / "data").string() + " " + extra +
                      " < " + in.string() + " 2>/dev/null";
    Session r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream ss(out);
    std::string line;
    while (std::getline(ss, line)) r.lines.push_back(Json::parse(line, nullptr, false));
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
      "find Komunikacija\n"
      "find Nobody\n"
      "\n# a comment\n"
      "objects\n"
      "clock +3600\n"
      "quit\n"
      "scene\n");  // after quit nothing more runs
  ASSERT_EQ(r.code, 0);
  ASSERT_EQ(r.lines.size(), 12u);
  for (auto& l : r.lines) ASSERT_FALSE(l.is_discarded());
  EXPECT_EQ(r.lines[0]["ok"], true);
  EXPECT_EQ(r.lines[0]["index"], 0);
  for (int i : {1, 2, 4, 5, 6}) {
    EXPECT_EQ(r.lines[i]["ok"], false) << i;
    EXPECT_TRUE(r.lines[i]["error"].is_string()) << i;
  }
  EXPECT_EQ(r.lines[3]["frame"], 3);
  EXPECT_EQ(r.lines[7]["exists"], true);
  EXPECT_EQ(r.lines[8]["exists"], false);
  EXPECT_TRUE(r.lines[9]["objects"].is_array());
  EXPECT_EQ(r.lines[11]["ok"], true);
}

TEST_F(Driver, VirtualClockStartsAtNowAndMovesWithFramesAndClockCommand) {
  Session r = Launch("clock\nwait 2\nclock\nclock +86400\n", "--now 2026-12-26T10:00:00+01:00 --fps 30");
  ASSERT_EQ(r.code, 0);  // end of input is quit
  ASSERT_EQ(r.lines.size(), 4u);
  EXPECT_EQ(r.lines[0]["local"], "2026-12-26T10:00:00+01:00");
  EXPECT_EQ(r.lines[0]["utc"], "2026-12-26T09:00:00+00:00");
  EXPECT_EQ(r.lines[1]["frame"], 60);
  EXPECT_EQ(r.lines[2]["local"], "2026-12-26T10:00:02+01:00");
  EXPECT_EQ(r.lines[3]["local"], "2026-12-27T10:00:02+01:00");
}

TEST_F(Driver, BadCommandLineIsRefused) {
  for (std::string extra : {"--fps 0", "--now yesterday", "--size 10", "--frobnicate"}) {
    Session r = Launch("quit\n", extra);
    EXPECT_EQ(r.code, 2) << extra;
    EXPECT_TRUE(r.lines.empty()) << extra;
  }
}

}  // namespace
