/*
 * Checks the small helpers under the engine: rotations and matrices, the random source, text
 * commands and the return of program pages to the system. Commands are added by the tests
 * themselves and then run as lines of text, with failures coming back as ok being false. The page
 * tests act on the whole running process, so they go on to use exceptions, data and library code
 * to show that all of it still works.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "engine/base/Commands.h"
#include "engine/base/LoaderPages.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/core/Json.h"

using namespace engine;

TEST(Math, EulerRoundTripAndRotationOrder) {
  struct Case { Vector3 e; } cases[] = {{{10, 20, 30}}, {{0, 90, 0}}, {{45, 0, 0}}, {{350, 10, 200}}};
  for (auto c : cases) {
    Quaternion q = Quaternion::Euler(c.e);
    // Different angles can describe the same rotation, so the rotations are compared and not the
    // numbers.
    Quaternion back = Quaternion::Euler(q.eulerAngles());
    EXPECT_LT(Quaternion::Angle(q, back), 0.05f) << c.e.x << "," << c.e.y << "," << c.e.z;
  }
  // Yaw of 90 turns forward into right (left-handed, y up).
  Vector3 r = Quaternion::Euler(0, 90, 0) * Vector3::forward();
  EXPECT_NEAR(r.x, 1, 1e-5);
  EXPECT_NEAR(r.z, 0, 1e-5);
}

TEST(Math, LookRotationAndInverse) {
  // The direction is not of unit length; the result is, which gives 1 / sqrt(2) = 0.7071 on each
  // axis.
  Quaternion q = Quaternion::LookRotation({1, 0, 1});
  Vector3 f = q * Vector3::forward();
  EXPECT_NEAR(f.x, 0.7071f, 1e-4);
  EXPECT_NEAR(f.z, 0.7071f, 1e-4);
  Quaternion id = q * Quaternion::Inverse(q);
  EXPECT_LT(Quaternion::Angle(id, Quaternion::identity()), 0.01f);
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, q, {2, 2, 2});
  Vector3 p = m.inverse().MultiplyPoint(m.MultiplyPoint({4, 5, 6}));
  EXPECT_NEAR(p.x, 4, 1e-4);
  EXPECT_NEAR(p.y, 5, 1e-4);
  EXPECT_NEAR(p.z, 6, 1e-4);
}

TEST(Random, SeededAndInRange) {
  Random::Seed(7);
  int a = Random::Range(0, 100);
  Random::Seed(7);
  EXPECT_EQ(a, Random::Range(0, 100));
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(3, 5);
    // The upper bound is left out for integers, while the float range below may touch both ends.
    EXPECT_TRUE(v == 3 || v == 4);
    float f = Random::Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
    EXPECT_LE(Random::InsideUnitCircle().sqrMagnitude(), 1.0f);
  }
  EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Commands, AnswersAndErrors) {
  Commands::Add("echo WORD", "echoes", [](const CommandArgs& a) {
    // Has to come before a[0] is read. The error it raises becomes the failed answer of Run.
    Commands::NeedArgs(a, 1, "echo WORD");
    return Json{{"word", a[0]}};
  });
  EXPECT_EQ(Commands::Run("echo \"two words\"")["word"], "two words");
  EXPECT_FALSE(Commands::Run("echo")["ok"]);
  EXPECT_FALSE(Commands::Run("nosuch 1")["ok"]);
  EXPECT_FALSE(Commands::Run("")["ok"]);
  // The whole text must be a number; a valid beginning is not enough.
  EXPECT_THROW(Commands::Number("1x"), CommandError);
  EXPECT_EQ(Commands::Integer("-42"), -42);
  EXPECT_EQ(Commands::Integer("7", 0, 7), 7);
  // Just above, just below, and too large for 64 bits: overflow must raise an error, not wrap into
  // the range.
  for (const char* text : {"8", "-1", "99999999999999999999"}) EXPECT_THROW(Commands::Integer(text, 0, 7), CommandError);
}

TEST(Commands, RestOfLineIsOneArgument) {
  Commands::Add("path PATH", "echoes the rest of the line", [](const CommandArgs& a) {
    Commands::NeedArgs(a, 1, "path PATH");
    return Json{{"path", a[0]}};
  }, CommandForm::RestOfLine);
  // Blanks around the argument go and those inside stay. Quotes are removed only when they enclose
  // all of it.
  struct Case {
    const char* line;
    const char* path;
  } cases[] = {{"path Kamere/Main Camera", "Kamere/Main Camera"},
               {"  path \t Two  blanks kept \r", "Two  blanks kept"},
               {"path \"Quoted Whole\"", "Quoted Whole"},
               {"path say \"hi\" there", "say \"hi\" there"}};
  for (const Case& c : cases) EXPECT_EQ(Commands::Run(c.line)["path"], c.path) << c.line;
  EXPECT_FALSE(Commands::Run("path")["ok"]);
  EXPECT_FALSE(Commands::Run("path   ")["ok"]);
}

TEST(LoaderPages, RelocationTableGoesBackAndTheProgramRunsOn) {
  const long page = sysconf(_SC_PAGESIZE);
  const long released = LoaderPages::Release();
  ASSERT_GT(released, 0);
  EXPECT_EQ(released % page, 0);
  // What the loader relocated (type information, vtables) is untouched:
  // an exception is still caught by its type.
  EXPECT_THROW(Commands::Integer("x"), CommandError);
  EXPECT_EQ(Commands::Integer("7"), 7);
  EXPECT_EQ(LoaderPages::Release(), released);  // again: the same pages, nothing else
}

// Starts as 1 in the program file, so a page wrongly read again from there would show 1 instead of
// 42.
int gWrittenBeforeRelease = 1;

TEST(LoaderPages, CodeGoesBackAndWrittenDataStays) {
  gWrittenBeforeRelease = 42;
  // Too long to be stored inside the string object itself, so the characters are on the heap.
  std::string kept(1000, 'k');
  const long page = sysconf(_SC_PAGESIZE);
  const long released = LoaderPages::ReleaseCode();
  ASSERT_GT(released, 0);
  EXPECT_EQ(released % page, 0);
  // Written pages (data, relocated tables, the heap) keep what they held;
  // code and libraries run from the file again.
  EXPECT_EQ(gWrittenBeforeRelease, 42);
  EXPECT_EQ(kept, std::string(1000, 'k'));
  EXPECT_THROW(Commands::Integer("x"), CommandError);
  EXPECT_EQ(Commands::Integer("7"), 7);
  EXPECT_EQ(std::to_string(3.5).substr(0, 3), "3.5");
}
