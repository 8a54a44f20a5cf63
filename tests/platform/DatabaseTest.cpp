/*
 * Checks the database's push keys, tree rules, timestamps and sharing of one file by two
 * processes, and then the answers of the cloud functions. These calls answer through callbacks on
 * another thread, so small helpers turn each into a blocking call with a promise and a ten-second
 * limit. A test writes through a DbRef, waits for the outcome and reads the path back as a
 * snapshot; a step that builds on an earlier write waits for that write first.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <set>
#include <thread>

#include "engine/values/WallClock.h"
#include "platform/CloudFunctions.h"
#include "platform/Database.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "tests/platform/PlatformTest.h"

using namespace platform;
using nlohmann::json;

namespace {
// The continuation runs on the database's thread; wait for it, bounded.
TaskOutcome Wait(const std::function<void(DbDone)>& call) {
  // The argument starts the operation with the callback it is given, so any kind of write fits.
  // That callback may run only once, as a second set_value throws. No answer in ten seconds comes
  // back as a Fault, which callers see like any failed outcome.
  std::promise<TaskOutcome> p;
  auto f = p.get_future();
  call([&p](const TaskOutcome& o) { p.set_value(o); });
  if (f.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return TaskOutcome::Fault("timed out");
  return f.get();
}

// Gives the outcome together with the snapshot; a timeout gives a Fault and an empty snapshot. If
// thread is not null it receives the id of the thread the callback ran on.
std::pair<TaskOutcome, DbSnapshot> Read(const DbRef& ref, std::thread::id* thread = nullptr) {
  std::promise<std::pair<TaskOutcome, DbSnapshot>> p;
  auto f = p.get_future();
  ref.GetOnce([&](const TaskOutcome& o, const DbSnapshot& s) {
    // Stored before set_value, which wakes the waiting test; stored later, the test could read the
    // id too early.
    if (thread) *thread = std::this_thread::get_id();
    p.set_value({o, s});
  });
  if (f.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return {TaskOutcome::Fault("timed out"), {}};
  return f.get();
}
}  // namespace

using DatabaseTest = PlatformTest;

TEST_F(DatabaseTest, PushKeysAreUniqueAndSortInTheOrderTheyWereMade) {
  engine::WallClock::Set(1'700'000'000'000'000);
  std::vector<std::string> keys;
  for (int i = 0; i < 3000; ++i) {
    keys.push_back(NewPushKey());
    // The clock moves on 1 ms after keys 999, 1999 and 2999, so the order has to hold both inside
    // a group of a thousand and from one group to the next.
    if (i % 1000 == 999) engine::WallClock::Advance(0.001);  // most within one millisecond
  }
  engine::WallClock::Advance(-5);  // a clock set back still gives later keys
  keys.push_back(NewPushKey());
  // The loop also covers the last key, made after the clock went back five seconds.
  for (size_t i = 1; i < keys.size(); ++i) ASSERT_LT(keys[i - 1], keys[i]) << i;
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
  for (auto& k : keys) EXPECT_EQ(k.size(), 20u);
}

TEST_F(DatabaseTest, RecordWithPriorityThenServerTimestampReadsBackInKeyOrderOffTheMainThread) {
  // The last six digits, 123000 microseconds, are 123 ms, which is how the first server timestamp
  // ends below.
  engine::WallClock::Set(1'700'000'000'123'000);
  DbRef list = Database().Root().Child("SifreKovceg1");
  std::vector<std::string> made;
  for (const char* code : {"123456", "654321", "111111"}) {
    DbRef at = list.Push();
    // The key is known as soon as Push returns, before anything is written.
    made.push_back(at.Key());
    ASSERT_TRUE(Wait([&](DbDone d) { at.SetRawJson(std::string(R"({"sifra":")") + code + R"(","utcCreatedTimestamp":0})", 1, d); }).Succeeded());
    // Adds a field to the record just written and leaves the others alone: sifra is still there
    // when the list is read.
    ASSERT_TRUE(Wait([&](DbDone d) { at.UpdateChildren({{"utcCreatedUnix", ServerTimestamp()}}, d); }).Succeeded());
    engine::WallClock::Advance(0.5);
  }
  std::thread::id cont;
  auto [outcome, snap] = Read(list, &cont);
  ASSERT_TRUE(outcome.Succeeded()) << outcome.error;
  EXPECT_NE(cont, std::this_thread::get_id());
  auto children = snap.Children();
  ASSERT_EQ(children.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(children[i].Key(), made[i]);
  EXPECT_EQ(children[0].Value()["sifra"], "123456");
  EXPECT_EQ(children[0].Value()["utcCreatedUnix"], 1'700'000'000'123);
  // The clock moved on 0.5 s between records, so the second one is stamped 500 ms later: 123
  // becomes 623.
  EXPECT_EQ(children[1].Child("utcCreatedUnix").Value(), 1'700'000'000'623);
  EXPECT_EQ(children[0].Priority(), 1);

  ASSERT_TRUE(Wait([&](DbDone d) { list.Child(made[1]).Remove(d); }).Succeeded());
  EXPECT_EQ(Read(list).second.Children().size(), 2u);
}

TEST_F(DatabaseTest, TreeRulesAndBadInputNeverCrash) {
  DbRef root = Database().Root();
  ASSERT_TRUE(Wait([&](DbDone d) { root.Child("a").SetValue("leaf", d); }).Succeeded());
  // Writing below a leaf replaces it; numeric keys come first, by number.
  ASSERT_TRUE(Wait([&](DbDone d) { root.Child("a/10").SetValue(1, d); }).Succeeded());
  ASSERT_TRUE(Wait([&](DbDone d) { root.Child("a/9").SetValue(json::array({"x", nullptr, "z"}), d); }).Succeeded());
  ASSERT_TRUE(Wait([&](DbDone d) { root.Child("a/b").SetValue(json::object(), d); }).Succeeded());
  ASSERT_TRUE(Wait([&](DbDone d) { root.Child("a/A").SetValue(true, d); }).Succeeded());
  auto a = Read(root.Child("a")).second;
  std::vector<std::string> keys;
  for (auto& c : a.Children()) keys.push_back(c.Key());
  // Numbers are ordered by value, so 9 precedes 10 although as text "10" would sort first; names
  // follow them.
  EXPECT_EQ(keys, (std::vector<std::string>{"9", "10", "A"}));  // the empty object is not kept
  // An array comes back as an object keyed by index, and the null at index 1 leaves no child
  // behind.
  EXPECT_EQ(a.Child("9").Value(), (json{{"0", "x"}, {"2", "z"}}));

  // Each call has to report its failure through the callback; an exception thrown out of it would
  // fail the test. The last update collides with itself, because p/q lies inside p.
  struct Case { const char* name; std::function<void(DbDone)> call; } bad[] = {
      {"raw text that is no JSON", [&](DbDone d) { root.Child("x").SetRawJson("{sifra:", d); }},
      {"key with a dot", [&](DbDone d) { root.Child("x.y").SetValue(1, d); }},
      {"value key with a dollar", [&](DbDone d) { root.Child("x").SetValue({{"$bad", 1}}, d); }},
      {"update that is no object", [&](DbDone d) { root.Child("x").UpdateChildren(json::array({1}), d); }},
      {"overlapping update", [&](DbDone d) { root.UpdateChildren({{"p", 1}, {"p/q", 2}}, d); }}};
  for (auto& c : bad) EXPECT_FALSE(Wait(c.call).Succeeded()) << c.name;

  // A child written as plain text where the game expects a record is handed back as it is.
  ASSERT_TRUE(Wait([&](DbDone d) { root.Child("SifreKovceg1/-Nodd").SetValue("not a record", d); }).Succeeded());
  auto odd = Read(root.Child("SifreKovceg1")).second.Children();
  ASSERT_EQ(odd.size(), 1u);
  EXPECT_EQ(odd[0].Value(), "not a record");
  // A path that nothing was written to gives a snapshot whose Exists is false.
  EXPECT_FALSE(Read(root.Child("nothing/here")).second.Exists());
}

TEST_F(DatabaseTest, TwoProcessesOnOneFileShareTheTree) {
  auto file = dir_ / "shared.sqlite";
  // Set before the fork so that both processes inherit the path. This test calls Database() only
  // after the split, since an open SQLite connection must not be carried across a fork.
  Settings::Current().databaseFile = file;
  constexpr int kEach = 40;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The friend's phone: its own process, the same file.
    int failures = 0;
    // Failures are only counted here, because a failed gtest check in the child would not reach
    // the parent. The exit status carries the result over.
    for (int i = 0; i < kEach; ++i) {
      DbRef at = Database().Root().Child("SifreKovceg1").Push();
      if (!Wait([&](DbDone d) { at.SetValue({{"sifra", "child"}, {"n", i}}, d); }).Succeeded()) ++failures;
    }
    if (!Wait([&](DbDone d) { Database().Root().Child("from_child").SetValue("hello", d); }).Succeeded()) ++failures;
    // Lets go of the database by hand, since _exit runs no destructors or exit handlers.
    SetDatabase(nullptr);
    // Ends the child here. If it returned, it would go on as a second copy of the test program.
    _exit(failures == 0 ? 0 : 1);
  }
  int failures = 0;
  for (int i = 0; i < kEach; ++i) {
    DbRef at = Database().Root().Child("SifreKovceg1").Push();
    if (!Wait([&](DbDone d) { at.SetValue({{"sifra", "parent"}, {"n", i}}, d); }).Succeeded()) ++failures;
  }
  int status = 0;
  // The child has to be finished before the tree is read, or its last records could be missing.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(failures, 0);

  auto [o, snap] = Read(Database().Root());
  ASSERT_TRUE(o.Succeeded()) << o.error;
  EXPECT_EQ(snap.Child("from_child").Value(), "hello");
  auto codes = snap.Child("SifreKovceg1").Children();
  // Forty records from each side make 80. Fewer would mean that two processes pushed the same key
  // and one record replaced the other.
  ASSERT_EQ(codes.size(), 2u * kEach);
  int fromChild = 0;
  for (auto& c : codes) fromChild += c.Value()["sifra"] == "child";
  EXPECT_EQ(fromChild, kEach);
  EXPECT_EQ(OfflineDatabaseOrNull()->File(), file.string());
}

using CloudFunctionsTest = PlatformTest;

TEST_F(CloudFunctionsTest, AddMessageAnswersTextAndUnknownOrOfflineCallsFail) {
  // Blocks until the function answers, then returns the outcome with its JSON result.
  auto call = [](const std::string& name, const json& data) {
    std::promise<std::pair<TaskOutcome, json>> p;
    auto f = p.get_future();
    CloudFunctions().Call(name, data, [&](const TaskOutcome& o, const json& r) { p.set_value({o, r}); });
    EXPECT_EQ(f.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    return f.get();
  };
  OfflineCloudFunctionsOrNull()->SetHighValueModel("Purrnova Phone", true);
  auto high = call("addMessage", {{"text", "Purrnova Phone"}, {"push", true}});
  ASSERT_TRUE(high.first.Succeeded());
  // The answer is the JSON string "true", not a boolean, so it is compared with text.
  EXPECT_EQ(high.second, "true");
  EXPECT_EQ(call("addMessage", {{"text", "Other"}, {"push", true}}).second, "false");
  // An array has no text field to look up; the call still answers "false" instead of failing.
  EXPECT_EQ(call("addMessage", json::array()).second, "false");
  EXPECT_FALSE(call("populateDatabase", {{"text", "x"}}).first.Succeeded());
  // An exception thrown by a handler has to become a failed outcome and not escape to the caller.
  OfflineCloudFunctionsOrNull()->Register("boom", [](const json&) -> json { throw std::runtime_error("bad"); });
  EXPECT_FALSE(call("boom", {}).first.Succeeded());
  // Being offline fails even the message that got an answer above.
  OfflineDeviceOrNull()->SetOnline(false);
  EXPECT_FALSE(call("addMessage", {{"text", "Purrnova Phone"}}).first.Succeeded());
}
