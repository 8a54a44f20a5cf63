/*
 * Checks the key-value store from its values in memory down to the SQLite file on disk. Tests set
 * values, then commit, save or close, and drop the store's state with ProcessState::ResetAll or
 * Close, so that the next read has to come from the file. Forked children play a killed game or a
 * player held back by file modes, and the parent then inspects the folder both share. A SQLite
 * connection must not be carried across a fork, so the store is reset before a child starts.
 */
#include "engine/store/Store.h"

#include <sqlite3.h>

#include <poll.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>

#include "engine/base/Commands.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/Json.h"
#include "tests/engine/store/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class StoreTest : public TempFolderTest {
 protected:
  // The file the store opens by itself when a value is used without an Open call first.
  fs::path Db() const { return data_ / "prefs.db"; }

  // Runs `body` in a child process that then kills itself mid-flight, as
  // the system would kill the game.
  template <class F>
  void RunKilledChild(F body) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      body();
      // SIGKILL cannot be caught, so no destructor, exit handler or database close runs: the disk
      // holds just what the body got written.
      kill(getpid(), SIGKILL);
      // Reached if the kill failed; the plain exit then makes ExpectKilled fail.
      _exit(1);
    }
    ExpectKilled(pid);
  }

  static void ExpectKilled(pid_t pid) {
    int status = 0;
    // Waiting also ensures that the child is gone, and its file locks with it, before the parent
    // opens the same database.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
  }
};

// Comparing bits tells -0.0 from 0.0 and lets a NaN match itself, neither of which == does.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST_F(StoreTest, TypesDefaultsAndWrongTypeReads) {
  Store::SetInt("coins", 42);
  Store::SetFloat("volume", 0.75f);
  Store::SetString("name", "Mila");
  Store::SetInt("changed", 1);
  Store::SetString("changed", "now a text");  // a set replaces the type

  struct Case {
    const char* key;
    std::int32_t i;
    float f;
    const char* s;
  } cases[] = {
      {"coins", 42, -1, "def"},
      {"volume", -7, 0.75f, "def"},
      {"name", -7, -1, "Mila"},
      {"changed", -7, -1, "now a text"},
      {"missing", -7, -1, "def"},
      {"Coins", -7, -1, "def"},  // case-sensitive
  };
  // Every key is read through all three getters, and a type that does not match gives the caller's
  // default: "volume" holds 0.75, so GetInt returns -7. The defaults differ from the stored
  // values, so one cannot pass for the other.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(Store::GetInt(c.key, -7), c.i);
    EXPECT_EQ(Store::GetFloat(c.key, -1), c.f);
    EXPECT_EQ(Store::GetString(c.key, "def"), c.s);
  }
  EXPECT_EQ(Store::GetInt("missing"), 0);
  EXPECT_EQ(Store::GetString("missing"), "");
  EXPECT_TRUE(Store::HasKey("coins"));
  EXPECT_FALSE(Store::HasKey("missing"));

  Store::DeleteKey("coins");
  EXPECT_FALSE(Store::HasKey("coins"));
  EXPECT_EQ(Store::GetInt("coins", 5), 5);
  Store::DeleteAll();
  EXPECT_TRUE(Store::Entries().empty());
  EXPECT_EQ(Store::OpenFile(), Db());  // opened lazily in the data folder
}

TEST_F(StoreTest, SavedValuesSurviveReopenExactly) {
  // The explicit length keeps the zero byte; built from the literal alone, the key would end at
  // "a".
  const std::string nulKey("a\0b", 3);
  const std::string longText(3 << 20, 'x');
  // Values that a trip through text or a careless conversion could change: an inexact fraction, a
  // negative zero, the smallest denormal, the largest float, an infinity and a NaN with payload
  // bits.
  const float floats[] = {0.1f, -0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                          -std::numeric_limits<float>::infinity(), std::bit_cast<float>(0x7fc01234u)};
  Store::SetString("", "empty key");
  Store::SetString("quote'\"; DROP TABLE prefs; --", "it's \"quoted\"");
  Store::SetString("mačka 猫", "");
  Store::SetString(nulKey, std::string("x\0y", 3));
  Store::SetString("long", longText);
  Store::SetInt("min", std::numeric_limits<std::int32_t>::min());
  Store::SetInt("max", std::numeric_limits<std::int32_t>::max());
  for (size_t i = 0; i < std::size(floats); ++i) Store::SetFloat("f" + std::to_string(i), floats[i]);
  Store::SetInt("gone", 1);
  ASSERT_TRUE(Store::Save());
  // The key is already in the file, so this save has to remove a row and not merely skip writing
  // one.
  Store::DeleteKey("gone");
  ASSERT_TRUE(Store::Save());
  EXPECT_FALSE(Store::HasUnsaved());

  ProcessState::ResetAll();  // a new launch
  EXPECT_EQ(Store::GetString(""), "empty key");
  EXPECT_EQ(Store::GetString("quote'\"; DROP TABLE prefs; --"), "it's \"quoted\"");
  EXPECT_TRUE(Store::HasKey("mačka 猫"));
  // The default "def" tells a stored empty text from a missing key.
  EXPECT_EQ(Store::GetString("mačka 猫", "def"), "");
  EXPECT_EQ(Store::GetString(nulKey), std::string("x\0y", 3));
  // A key cut at its zero byte would turn up here as "a".
  EXPECT_FALSE(Store::HasKey("a"));
  EXPECT_EQ(Store::GetString("long"), longText);
  EXPECT_EQ(Store::GetInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(Store::GetInt("max"), std::numeric_limits<std::int32_t>::max());
  for (size_t i = 0; i < std::size(floats); ++i)
    EXPECT_EQ(Bits(Store::GetFloat("f" + std::to_string(i))), Bits(floats[i])) << i;
  EXPECT_FALSE(Store::HasKey("gone"));

  // DeleteAll is saved too, together with what was set after it.
  Store::DeleteAll();
  Store::SetInt("after", 3);
  ASSERT_TRUE(Store::Save());
  Store::Close();
  // One entry means that the rows saved earlier are gone from the file and that DeleteAll did not
  // take the later "after" with it.
  ASSERT_EQ(Store::Entries().size(), 1u);
  EXPECT_EQ(Store::GetInt("after"), 3);
}

TEST_F(StoreTest, SettingWhatIsAlreadyThereLeavesNothingToWrite) {
  Store::SetInt("a", 1);
  Store::SetFloat("f", -0.0f);
  Store::SetString("s", "x");
  ASSERT_TRUE(Store::Save());
  // Cases build on each other, because each starts from what the one before saved. "same float
  // bits" has to run while "f" is still -0.0, and "same number as another type" leaves "a" a float
  // for the next ones.
  struct Case {
    const char* name;
    void (*set)();
    bool unsaved;
  } cases[] = {
      {"same int", [] { Store::SetInt("a", 1); }, false},
      {"same float bits", [] { Store::SetFloat("f", -0.0f); }, false},
      {"same text", [] { Store::SetString("s", "x"); }, false},
      {"float of another sign", [] { Store::SetFloat("f", 0.0f); }, true},
      {"same number as another type", [] { Store::SetFloat("a", 1.0f); }, true},
      {"new key", [] { Store::SetString("new", ""); }, true},
      // Changed and changed back before a commit: the last value is written.
      {"changed back",
       [] {
         Store::SetInt("a", 2);
         Store::SetInt("a", 1);
       },
       true},
      {"after DeleteAll",
       [] {
         Store::DeleteAll();
         Store::SetInt("a", 1);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set();
    EXPECT_EQ(Store::HasUnsaved(), c.unsaved);
    // Saving clears the pending state, so the next HasUnsaved answers for the next case alone.
    ASSERT_TRUE(Store::Save());
  }
  ProcessState::ResetAll();
  EXPECT_EQ(Store::GetInt("a"), 1);
  // The last case deleted everything and set "a" again, so "f", "s" and "new" must be gone.
  EXPECT_EQ(Store::Entries().size(), 1u);
}

TEST_F(StoreTest, ResetForgetsUnsavedAndCloseCommits) {
  Store::SetInt("a", 1);
  ProcessState::ResetAll();
  // After a reset no file is open until the next access, which is the HasKey below.
  EXPECT_TRUE(Store::OpenFile().empty());
  EXPECT_FALSE(Store::HasKey("a"));

  Store::SetInt("b", 2);
  Store::Close();
  EXPECT_EQ(Store::GetInt("b"), 2);

  // The test does not create this folder; Open has to.
  fs::path other = root_ / "elsewhere" / "p.db";
  ASSERT_TRUE(Store::Open(other));
  Store::SetInt("c", 3);
  Store::Close();
  EXPECT_TRUE(fs::exists(other));
  EXPECT_FALSE(Store::HasKey("c"));  // back on the default file
  ASSERT_TRUE(Store::Open(other));
  EXPECT_EQ(Store::GetInt("c"), 3);
}

TEST_F(StoreTest, KillLosesOnlyUncommittedChanges) {
  // Commit and Save must both withstand the death of the process.
  for (auto [name, keep] : {std::pair{"commit", &Store::Commit}, std::pair{"save", &Store::Save}}) {
    SCOPED_TRACE(name);
    ProcessState::ResetAll();
    // Comes after the reset, so that the store does not hold a file open while it is deleted.
    fs::remove_all(data_);
    // The structured binding gets its own copy, since not every compiler lets a lambda capture one
    // directly.
    RunKilledChild([&, keep = keep] {
      Store::SetString("A", "kept");
      Store::SetInt("N", 1);
      keep();
      // A new key, an overwrite and a delete, none of them committed: all three must be undone
      // after the kill.
      Store::SetString("B", "lost");
      Store::SetInt("N", 2);
      Store::DeleteKey("A");
    });
    EXPECT_EQ(Store::GetString("A"), "kept");
    EXPECT_EQ(Store::GetInt("N"), 1);
    EXPECT_FALSE(Store::HasKey("B"));
    // What a kill leaves behind is to be recovered as usual, not treated as damage.
    EXPECT_FALSE(Log::Contains("damaged"));
  }
}

// Backups often copy the main file alone: after a save or a close it holds
// everything, also what earlier commits put in the log only.
TEST_F(StoreTest, SaveAndCloseLeaveEveryCommitInTheMainFile) {
  // Copies the database without its -wal file, so whatever is still only in the log is missing
  // from the copy.
  auto alone = [&](const char* name) {
    fs::path copy = root_ / name / "prefs.db";
    fs::create_directories(copy.parent_path());
    fs::copy_file(Db(), copy);
    return copy;
  };
  for (int k = 0; k < 300; ++k) {
    Store::SetInt("k" + std::to_string(k), k);
    // Commits at k = 9, 19 and so on up to 299, which makes 30 commits before the save.
    if (k % 10 == 9) {
      ASSERT_TRUE(Store::Commit());  // a frame
    }
  }
  Store::SetString("last", "uncommitted until the save");
  ASSERT_TRUE(Store::Save());
  // Taken while the store is still open, so Save itself must have moved the log into the main
  // file.
  fs::path saved = alone("saved");
  Store::SetString("last", "closed");
  Store::Close();
  // SQLite deletes the log when the last connection closes cleanly.
  EXPECT_FALSE(fs::exists(Db().string() + "-wal"));
  fs::path closed = alone("closed");

  for (auto [copy, last] : {std::pair{saved, "uncommitted until the save"}, std::pair{closed, "closed"}}) {
    SCOPED_TRACE(copy.string());
    ASSERT_TRUE(Store::Open(copy));
    // 300 numbered keys and "last".
    EXPECT_EQ(Store::Entries().size(), 301u);
    EXPECT_EQ(Store::GetInt("k299"), 299);
    EXPECT_EQ(Store::GetString("last"), last);
    Store::Close();
  }
}

TEST_F(StoreTest, KillDuringSavesLeavesOneWholeRound) {
  // Each value is at least 301 bytes, so a round rewrites about 900 kB, which gives the kill a
  // save long enough to land in.
  constexpr int kKeys = 3000;
  const std::string pad(300, 'p');
  // Carried from one kill to the next, as the database is kept and the round numbers go on rising.
  int lastRound = 0;
  // Kill after a different number of finished saves each time, at or a
  // little after the start of the next save.
  struct Kill {
    int afterSaves;
    int delayMs;
  };
  for (Kill when : {Kill{1, 0}, Kill{2, 2}, Kill{3, 8}, Kill{1, 20}}) {
    // Packs both numbers into one label: two saves and 2 ms show as 202.
    SCOPED_TRACE(when.afterSaves * 100 + when.delayMs);
    ProcessState::ResetAll();
    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(pipefd[0]);
      for (int round = lastRound + 1;; ++round) {
        for (int k = 0; k < kKeys; ++k) Store::SetString("k" + std::to_string(k), std::to_string(round) + pad);
        Store::SetInt("round", round);
        // 'S' is sent just before a save and 'D' once it has returned, so the parent knows which
        // rounds must be on disk.
        char start = 'S', done = 'D';
        if (write(pipefd[1], &start, 1) != 1) _exit(3);
        if (!Store::Save()) _exit(2);
        if (write(pipefd[1], &done, 1) != 1) _exit(3);
      }
    }
    // With the parent's write end closed, a dead child reads as end of file instead of leaving the
    // parent waiting for the full timeout.
    close(pipefd[1]);
    // Waits for the child's next mark, at most `ms`.
    auto next = [&](int ms) {
      pollfd pfd{pipefd[0], POLLIN, 0};
      char c = 0;
      // The condition covers the whole && chain: a timeout, an end of file or an error gives '\0'.
      return poll(&pfd, 1, ms) == 1 && read(pipefd[0], &c, 1) == 1 ? c : '\0';
    };
    int finished = 0;
    // Marks arrive as S, D, S, D and only a D counts. For two saves this reads four marks, and the
    // line below takes the S of the third.
    for (char c; finished < when.afterSaves && (c = next(20000)) != '\0';) finished += c == 'D';
    bool started = next(20000) == 'S';
    // Used as a sleep that ends early if the save finishes, so the kill falls within that save or
    // soon after it.
    if (when.delayMs) next(when.delayMs);
    kill(pid, SIGKILL);
    ExpectKilled(pid);
    close(pipefd[0]);
    // Checked only after the child is killed and reaped, so a failure here leaves no process
    // running.
    ASSERT_EQ(finished, when.afterSaves) << "child stopped saving";
    ASSERT_TRUE(started);

    int round = Store::GetInt("round");
    // A lower bound, because the save under way at the kill may have got through as well. Finished
    // saves may not be lost: after one save in the first pass, round must be at least 1.
    EXPECT_GE(round, lastRound + when.afterSaves);
    const std::string want = std::to_string(round) + pad;
    int same = 0;
    // The stored round number sets what every key must hold. If it reads 2 and one key still has
    // the text of round 1, the count falls short of 3000.
    for (int k = 0; k < kKeys; ++k) same += Store::GetString("k" + std::to_string(k)) == want;
    EXPECT_EQ(same, kKeys);
    EXPECT_FALSE(Log::Contains("damaged"));
    lastRound = round;
  }
}

TEST_F(StoreTest, DamagedDatabaseIsMovedAsideAndStoreStartsEmpty) {
  // A real saved database to damage in different ways.
  auto makeSaved = [&] {
    ProcessState::ResetAll();
    fs::remove(Db());
    for (int k = 0; k < 2000; ++k) Store::SetString("k" + std::to_string(k), std::string(100, 'v'));
    Store::Close();
    return fs::file_size(Db());
  };
  struct Case {
    const char* name;
    std::function<void()> damage;
  } cases[] = {
      {"garbage", [&] { std::ofstream(Db(), std::ios::binary | std::ios::trunc) << std::string(5000, '\x5a'); }},
      {"truncated", [&] { fs::resize_file(Db(), makeSaved() / 3); }},
      {"short header", [&] { fs::resize_file(Db(), (makeSaved(), 60)); }},
      {"bad header", [&] {
         makeSaved();
         // Opening for both reading and writing keeps the contents; output alone would truncate
         // the file.
         std::fstream f(Db(), std::ios::binary | std::ios::in | std::ios::out);
         f.write("not a database!", 15);
       }},
      {"index page", [&] {
         // Only a full check reads the key index; a plain scan never does.
         makeSaved();
         sqlite3* db = nullptr;
         sqlite3_stmt* st = nullptr;
         ASSERT_EQ(sqlite3_open(Db().c_str(), &db), SQLITE_OK);
         ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'", -1, &st, nullptr),
                   SQLITE_OK);
         ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
         long page = sqlite3_column_int(st, 0);
         sqlite3_finalize(st);
         sqlite3_close(db);
         std::fstream f(Db(), std::ios::binary | std::ios::in | std::ios::out);
         // SQLite numbers pages from 1, so with pages of 4096 bytes page 3 starts at byte 8192.
         f.seekp((page - 1) * 4096);  // the page's header
         f << std::string(200, '\x7f');
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessState::ResetAll();
    fs::remove_all(data_);
    fs::create_directories(data_);
    c.damage();
    // Building the database may log too; from here on the lines come from opening the damaged
    // file.
    Log::Clear();

    ProcessState::ResetAll();
    EXPECT_FALSE(Store::HasKey("k1"));
    EXPECT_TRUE(Store::Entries().empty());
    EXPECT_TRUE(Log::Contains("damaged store")) << c.name;
    // The folder is emptied for each case, so the numbering starts at 1 again.
    EXPECT_TRUE(fs::exists(data_ / "prefs.db.damaged-1"));

    // The replacement must be a working database that survives a reopen, not just an empty view in
    // memory.
    Store::SetInt("fresh", 7);
    ASSERT_TRUE(Store::Save());
    ProcessState::ResetAll();
    EXPECT_EQ(Store::GetInt("fresh"), 7);
  }
  // A second damage does not overwrite the first one set aside.
  ProcessState::ResetAll();
  // The folder is not emptied this time, so the file set aside by the last case still holds number
  // 1.
  std::ofstream(Db(), std::ios::binary | std::ios::trunc) << std::string(5000, '\x01');
  EXPECT_FALSE(Store::HasKey("fresh"));
  EXPECT_TRUE(fs::exists(data_ / "prefs.db.damaged-2"));
}

// Runs `body` in a child process as a player whom file modes stop (the
// user nobody when the tests run as root); its checks fail the test.
void AsPlayer(const std::function<void()>& body) {
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Groups go first and the user last, because a process that has given up root may no longer
    // change its groups.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    body();
    // Failed checks are recorded in the child's memory only, so the exit code carries them to the
    // parent. _exit keeps the child from running on into the remaining tests.
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the player's checks failed (above)";
}

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(StoreTest, StoresThatCannotBeWrittenAreNeverMovedAside) {
  // mkdtemp makes a folder that only its owner can enter, which would stop the player before the
  // modes under test matter.
  fs::permissions(root_, fs::perms(0755));
  auto saved = [&] {
    Store::SetInt("coins", 40);
    Store::SetString("name", "Mila");
    Store::Close();
  };
  auto garbage = [&] { std::ofstream(Db(), std::ios::binary) << std::string(5000, '\x5a'); };
  struct Case {
    const char* name;
    std::function<void()> make;
    fs::perms file, folder;
    bool readable;     // the saved values are played from
    std::string says;  // in the one line the store logs
  } cases[] = {
      {"read-only file", saved, fs::perms(0444), fs::perms(0777), true, "can only be read (the file cannot be written"},
      {"read-only folder", saved, fs::perms(0666), fs::perms(0555), true,
       "can only be read (its folder cannot be written"},
      {"damaged in a read-only folder", garbage, fs::perms(0666), fs::perms(0555), false,
       "(file is not a database (26)) cannot be moved aside (Permission denied); starting empty"},
      {"unreadable file", saved, fs::perms(0), fs::perms(0777), false,
       "cannot use " + Db().string() + " (the file cannot be read: Permission denied)"},
      {"folder in its place", [&] { fs::create_directories(Db() / "x"); }, fs::perms(0755), fs::perms(0777), false,
       "cannot use " + Db().string() + " (a folder is in its place)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessState::ResetAll();
    fs::permissions(data_, fs::perms(0755));
    fs::remove_all(data_);
    fs::create_directories(data_);
    c.make();
    // Makes the child open the store itself, under the modes set below.
    ProcessState::ResetAll();
    // Read before the modes change, since mode 0 would stop a parent that is not root. It stays
    // empty when a folder is in the file's place.
    const std::string before = fs::is_regular_file(Db()) ? Bytes(Db()) : "";
    fs::permissions(Db(), c.file);
    fs::permissions(data_, c.folder);
    AsPlayer([&] {
      Log::Clear();
      EXPECT_EQ(Store::GetInt("coins"), c.readable ? 40 : 0);
      EXPECT_EQ(Store::GetString("name"), c.readable ? "Mila" : "");
      Store::SetInt("coins", 41);  // the game plays on in memory
      // A failed write is reported by the return value, while the new value stays readable in
      // memory.
      EXPECT_FALSE(Store::Commit());
      EXPECT_FALSE(Store::Save());
      EXPECT_EQ(Store::GetInt("coins"), 41);
      Store::Close();
      std::vector<std::string> said;
      for (auto& l : Log::Lines())
        if (l.text.rfind("prefs:", 0) == 0) said.push_back(l.text);
      // Opening, reading, Commit, Save and Close together may log one line, so a game that saves
      // often does not flood the log.
      ASSERT_EQ(said.size(), 1u) << testing::PrintToString(said);
      EXPECT_NE(said[0].find(c.says), std::string::npos) << said[0];
      EXPECT_NE(said[0].find("progress cannot be saved"), std::string::npos) << said[0];
    });
    // Restored so that the parent can read the file back and the next case can delete the folder.
    fs::permissions(data_, fs::perms(0755));
    fs::permissions(Db(), fs::perms(0644));
    EXPECT_FALSE(fs::exists(data_ / "prefs.db.damaged-1"));
    if (!before.empty()) {
      EXPECT_EQ(Bytes(Db()), before);
    }
  }
}

TEST_F(StoreTest, DriverCommandsShowPendingValues) {
  Store::RegisterCommands();
  Store::SetInt("coins", 5);
  ASSERT_TRUE(Store::Save());
  Store::SetFloat("vol", 0.5f);
  // The byte \xff is not valid UTF-8; the listing shows it as U+FFFD, so that dump() can write the
  // result without throwing.
  Store::SetString("name", "Mila \xff");

  Json all = Commands::Run("prefs");
  ASSERT_TRUE(all["ok"]) << all.dump();
  // Comparing whole arrays also fixes the order: "name" comes before "vol" although it was set
  // later. Both are still unsaved here.
  EXPECT_EQ(all["prefs"], Json::parse(R"([
    {"key":"coins","type":"int","value":5},
    {"key":"name","type":"string","value":"Mila \ufffd"},
    {"key":"vol","type":"float","value":0.5}])"));
  EXPECT_NO_THROW(all.dump());

  Json one = Commands::Run("pref vol");
  EXPECT_EQ(one, Json::parse(R"({"ok":true,"key":"vol","type":"float","value":0.5})"));
  // An unknown key is answered with ok false and an error text, not with a default value.
  Json missing = Commands::Run("pref nothing");
  EXPECT_FALSE(missing["ok"]);
  EXPECT_EQ(missing["error"], "no preference: nothing");
}

}  // namespace
