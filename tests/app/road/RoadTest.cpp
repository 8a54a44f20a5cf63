// Reading a road: its commands, expectations and directives, and the line
// that is wrong when it is no road.
#include "app/road/Road.h"

#include <gtest/gtest.h>

namespace {
using road::Road;
using road::Step;

// Parses road texts held in memory and checks the steps that come out, or the message when the
// text is refused. Valid texts go through Parsed, which records a failure and hands back an empty
// road if parsing fails; its callers assert the number of steps before they index, so that empty
// road stops them there. Refused texts call Road::Parse directly, and a missing file goes through
// Road::Load.
Road Parsed(const std::string& text) {
  std::string error;
  auto r = Road::Parse("t", text, error);
  EXPECT_TRUE(r) << error;
  return r ? *r : Road{};
}

TEST(Road, CommandsTakeTheExpectationsBelowThem) {
  Road r = Parsed(
      "# a comment\n"
      "\n"
      "  find Kamere/Main Camera  \r\n"
      "=> {\"active\": true}\n"
      "=>{\"exists\": true}\n"
      "screenshot /dev/null\n"
      "=> !ok\n"
      "device language Klingonski\n"
      "=> !ok {\"error\": \"x\"}\n"
      "wait 3\n");
  // The added launch and four commands; the comment, the blank line and the expectations make no
  // steps of their own.
  ASSERT_EQ(r.steps.size(), 5u);
  EXPECT_EQ(r.steps[0].kind, Step::Kind::Launch);  // a road starts with a launch unasked
  EXPECT_EQ(r.steps[0].line, 0);
  // The spaces on both sides and the carriage return are trimmed off.
  EXPECT_EQ(r.steps[1].text, "find Kamere/Main Camera");
  // Comments and blank lines count here, so the line matches what an editor shows.
  EXPECT_EQ(r.steps[1].line, 3);
  EXPECT_FALSE(r.steps[1].error);
  ASSERT_EQ(r.steps[1].match.size(), 2u);
  EXPECT_EQ(r.steps[1].match[1], nlohmann::json({{"exists", true}}));
  EXPECT_TRUE(r.steps[2].error);
  EXPECT_TRUE(r.steps[2].match.empty());
  EXPECT_TRUE(r.steps[3].error);
  // An error can be expected together with its content: !ok sets the flag and the object after it
  // becomes a match.
  EXPECT_EQ(r.steps[3].match.size(), 1u);
  EXPECT_TRUE(r.steps[4].match.empty());
}

TEST(Road, Directives) {
  Road r = Parsed(
      "--- launch --size 720x1280 --dev\n"
      "--- shot first_1\n"
      "--- kill\n"
      "--- relaunch +3600\n"
      "--- reinstall --now 2027-01-01T00:00:00Z\n"
      "--- relaunch\n");
  ASSERT_EQ(r.steps.size(), 6u);  // an explicit launch comes first, none is added
  EXPECT_EQ(r.steps[0].kind, Step::Kind::Launch);
  EXPECT_EQ(r.steps[0].options, (std::vector<std::string>{"--size", "720x1280", "--dev"}));
  EXPECT_EQ(r.steps[1].kind, Step::Kind::Shot);
  EXPECT_EQ(r.steps[1].shot, "first_1");
  EXPECT_EQ(r.steps[2].kind, Step::Kind::Kill);
  EXPECT_EQ(r.steps[3].kind, Step::Kind::Relaunch);
  EXPECT_EQ(r.steps[3].later, 3600);
  EXPECT_TRUE(r.steps[3].options.empty());
  EXPECT_EQ(r.steps[4].kind, Step::Kind::Reinstall);
  EXPECT_EQ(r.steps[4].options, (std::vector<std::string>{"--now", "2027-01-01T00:00:00Z"}));
  // Without +S the relaunch moves the clock by nothing.
  EXPECT_EQ(r.steps[5].later, 0);
}

TEST(Road, WhatIsNoRoadNamesItsLine) {
  // The second text is the start of the message, line number first.
  const std::pair<const char*, const char*> cases[] = {
      {"=> {}\n", "1: an expectation follows a command"},
      {"--- kill\n=> {}\n", "2: an expectation follows a command"},
      {"wait 1\n=> {value: 1}\n", "2: an expectation is"},
      {"wait 1\n=>\n", "2: an expectation is"},
      {"wait 1\n=> !okay\n", "2: an expectation is"},
      {"---\n", "1: a directive needs a name"},
      {"wait 1\n--- lunch\n", "2: unknown directive lunch"},
      {"--- kill now\n", "1: --- kill takes nothing more"},
      {"--- shot\n", "1: --- shot takes one name"},
      {"--- shot ../../etc/x\n", "1: --- shot takes one name"},
      {"--- shot a b\n", "1: --- shot takes one name"},
      {"--- launch +5\n", "1: --- launch starts on its own clock"},
      {"--- relaunch +x\n", "1: --- relaunch +S takes"},
      {"--- relaunch +-5\n", "1: --- relaunch +S takes"},
      {"--- reinstall +10 --now 2027-01-01T00:00:00Z\n", "1: --- reinstall takes +S or --now"},
      {"--- launch --data /tmp\n", "1: --data is the runner's own"},
      {"--- launch --script x\n", "1: --script is the runner's own"},
  };
  for (auto& [text, error] : cases) {
    SCOPED_TRACE(text);
    std::string why;
    EXPECT_FALSE(Road::Parse("t", text, why));
    // Searching backwards from position 0 can match only at the very start, so a right message
    // with the wrong line number fails.
    EXPECT_EQ(why.rfind(error, 0), 0u) << why;
  }
}

TEST(Road, LoadNamesTheRoadAfterItsFile) {
  std::string error;
  // No line can be named for a file that cannot be read, so the message starts with the path.
  EXPECT_FALSE(Road::Load("/no/such/01-x.road", error));
  EXPECT_EQ(error, "/no/such/01-x.road: cannot read the road");
}

}  // namespace
