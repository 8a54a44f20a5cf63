// Launches of the game's executable over one data folder, as a phone starts
// it again and again: the launch counter, the first-run keys and the key
// registry, also when the game is killed without quitting.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "engine/base/ProcessState.h"
#include "engine/store/Store.h"

namespace {
namespace fs = std::filesystem;

class Launches : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "purr-launch-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    engine::ProcessState::ResetAll();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string Args() const { return " --headless --data " + (dir / "data").string(); }

  // One launch that runs `script` and quits; answers the exit code.
  int Run(const std::string& script) {
    std::string cmd = std::string(PURRNOVA_EXE) + Args() + " > /dev/null 2>&1";
    FILE* p = popen(cmd.c_str(), "w");
    if (!p) return -1;
    fputs(script.c_str(), p);
    int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // One launch that runs `script`, waits for its `answers` lines and is then
  // killed, as the phone ends a game in the background.
  bool RunAndKill(const std::string& script, int answers) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return false;
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      if (FILE* null = fopen("/dev/null", "w")) dup2(fileno(null), 2);
      close(in[1]);
      close(out[0]);
      std::string data = (dir / "data").string();
      execl(PURRNOVA_EXE, PURRNOVA_EXE, "--headless", "--data", data.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    bool ok = write(in[1], script.data(), script.size()) == static_cast<ssize_t>(script.size());
    for (int seen = 0; ok && seen < answers;) {
      char c;
      if (read(out[0], &c, 1) != 1) ok = false;
      else if (c == '\n') ++seen;
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(in[1]);
    close(out[0]);
    return ok && WIFSIGNALED(status);
  }

  // What the last launch left on disk.
  std::map<std::string, engine::PrefValue> Stored() {
    engine::Store::Open(dir / "data" / "prefs.db");
    std::map<std::string, engine::PrefValue> m;
    for (auto& e : engine::Store::Entries()) m[e.key] = e.value;
    engine::Store::Close();
    return m;
  }
  void StoreInt(const std::string& key, int value) {
    engine::Store::Open(dir / "data" / "prefs.db");
    engine::Store::SetInt(key, value);
    engine::Store::Close();
  }
};

// Every stored key is listed once in the stored registry, with its type.
void ExpectRegistryComplete(const std::map<std::string, engine::PrefValue>& stored) {
  std::map<std::string, int> listed;
  size_t entries = 0;
  for (; stored.count("LISTA" + std::to_string(entries)); ++entries) {
    const std::string& text = stored.at("LISTA" + std::to_string(entries)).s;
    auto at = text.find("###");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_TRUE(listed.emplace(text.substr(0, at), std::stoi(text.substr(at + 3))).second) << text;
  }
  size_t keys = 0;
  for (auto& [key, v] : stored) {
    if (key.rfind("LISTA", 0) == 0) continue;
    ++keys;
    ASSERT_TRUE(listed.count(key)) << key;
    EXPECT_EQ(listed[key], v.type == engine::PrefType::Float ? 1 : v.type == engine::PrefType::Int ? 2 : 3) << key;
  }
  EXPECT_GT(keys, 10u);
  EXPECT_EQ(entries, keys);
}

TEST_F(Launches, FirstLaunchStoresItsKeysAndTheCounterRunsAcrossLaunches) {
  ASSERT_EQ(Run("wait 3\nquit\n"), 0);
  auto first = Stored();
  EXPECT_EQ(first["Sesija"].i, 1);
  EXPECT_EQ(first["brojKoina"].i, 1800);
  EXPECT_EQ(first["brojDijamanata"].i, 80);
  EXPECT_EQ(first["PrviPut"].s, "sad");
  EXPECT_EQ(first["PozoviAutoSave"].s, "sss");
  ExpectRegistryComplete(first);

  for (int expected : {2, 3, 4, 4}) {
    ASSERT_EQ(Run("wait 1\n"), 0);  // end of input quits
    EXPECT_EQ(Stored()["Sesija"].i, expected);
  }
  StoreInt("Sesija", 5);  // as the rate dialog does
  StoreInt("brojKoina", 40);
  ASSERT_EQ(Run("wait 1\nquit\n"), 0);
  auto later = Stored();
  EXPECT_EQ(later["Sesija"].i, 6);
  EXPECT_EQ(later["brojKoina"].i, 40);
  EXPECT_EQ(later["VremePrvogPaljenjaRetention"].s, first["VremePrvogPaljenjaRetention"].s);
}

TEST_F(Launches, GameKilledInTheBackgroundKeepsItsRegistry) {
  ASSERT_TRUE(RunAndKill("wait 3\npause\n", 2));
  auto stored = Stored();
  ASSERT_EQ(stored["Sesija"].i, 1);
  ExpectRegistryComplete(stored);

  ASSERT_EQ(Run("wait 1\nquit\n"), 0);
  auto next = Stored();
  EXPECT_EQ(next["Sesija"].i, 2);
  ExpectRegistryComplete(next);
}

}  // namespace
