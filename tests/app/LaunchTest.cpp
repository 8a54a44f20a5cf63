// Launches of the game's executable over one data folder, as a phone starts
// it again and again: the launch counter, the first-run keys and the key
// registry, also when the game is killed without quitting; a store that
// can only be read; two launches at once.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include "engine/core/Json.h"
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/ProcessState.h"
#include "engine/store/Store.h"

namespace {
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class Launches : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "purr-launch-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    fs::permissions(dir, fs::perms(0755));  // a player other than root may look in
  }
  void TearDown() override {
    engine::ProcessState::ResetAll();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path Data() const { return dir / "data"; }

  // Starts the game on `data` with the given standard input, output and
  // error; `asPlayer` runs it as a player whom file modes stop (the user
  // nobody when the tests run as root).
  static pid_t Spawn(const fs::path& data, int in, int out, int err, bool asPlayer = false) {
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid != 0) return pid;
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (asPlayer && geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
      _exit(126);
    std::string d = data.string();
    // The phone has answered the consent scene's age screen as an adult.
    execl(PURRNOVA_EXE, PURRNOVA_EXE, "--headless", "--age", "30", "--returning", "--data", d.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  static int Status(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // One launch that runs `script` to its end; answers the exit code.
  int Run(const std::string& script) { return Play(script).code; }

  struct Outcome {
    int code = -1;
    std::vector<nlohmann::json> answers;
    std::string errors;  // standard error
  };
  Outcome Play(const std::string& script, bool asPlayer = false, const fs::path& data = {}) {
    static int n = 0;
    std::string name = "launch-" + std::to_string(++n);
    std::ofstream(dir / (name + ".in")) << script;
    int in = open((dir / (name + ".in")).c_str(), O_RDONLY | O_CLOEXEC);
    int out = open((dir / (name + ".out")).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int err = open((dir / (name + ".err")).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Outcome o;
    o.code = Status(Spawn(data.empty() ? Data() : data, in, out, err, asPlayer));
    close(in);
    close(out);
    close(err);
    std::istringstream lines(ReadFile(dir / (name + ".out")));
    for (std::string line; std::getline(lines, line);) o.answers.push_back(nlohmann::json::parse(line, nullptr, false));
    o.errors = ReadFile(dir / (name + ".err"));
    return o;
  }

  // A launch whose standard input the test writes and whose answers it reads.
  struct Live {
    pid_t pid = -1;
    int in = -1, out = -1;
    bool Send(const std::string& script, int answers) {
      bool ok = write(in, script.data(), script.size()) == static_cast<ssize_t>(script.size());
      for (int seen = 0; ok && seen < answers;) {
        char c;
        if (read(out, &c, 1) != 1) ok = false;
        else if (c == '\n') ++seen;
      }
      return ok;
    }
    int End(int signal = 0) {
      if (signal) kill(pid, signal);
      close(in);
      int code = Status(pid);
      close(out);
      return code;
    }
  };
  Live Start() {
    int in[2], out[2];
    Live l;
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return l;
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    l.pid = Spawn(Data(), in[0], out[1], null);
    close(in[0]);
    close(out[1]);
    close(null);
    l.in = in[1];
    l.out = out[0];
    return l;
  }

  // One launch that runs `script`, waits for its `answers` lines and is then
  // killed, as the phone ends a game in the background.
  bool RunAndKill(const std::string& script, int answers) {
    Live l = Start();
    bool ok = l.pid > 0 && l.Send(script, answers);
    return l.End(SIGKILL) == -1 && ok;
  }

  // What the last launch left on disk.
  std::map<std::string, engine::PrefValue> Stored(const fs::path& data = {}) {
    engine::Store::Open((data.empty() ? Data() : data) / "prefs.db");
    std::map<std::string, engine::PrefValue> m;
    for (auto& e : engine::Store::Entries()) m[e.key] = e.value;
    engine::Store::Close();
    return m;
  }
  void StoreInt(const std::string& key, int value) {
    engine::Store::Open(Data() / "prefs.db");
    engine::Store::SetInt(key, value);
    engine::Store::Close();
  }
  void StoreString(const std::string& key, const std::string& value) {
    engine::Store::Open(Data() / "prefs.db");
    engine::Store::SetString(key, value);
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

  // The fourth launch asks for a rating in the living room, which moves the
  // counter on from 4. The launches run on the real clock, so the daily
  // rewards, due a few seconds after a first launch, are marked ended: their
  // screen would otherwise take the rating's turn on a slow machine.
  StoreString("ZavrsioSaNagradama", "sss");
  for (int expected : {2, 3, 5}) {
    ASSERT_EQ(Run("wait 1\n"), 0);  // end of input quits
    EXPECT_EQ(Stored()["Sesija"].i, expected);
  }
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

TEST_F(Launches, AGameKilledBeforeItsFirstPauseKeepsItsFirstLaunch) {
  ASSERT_TRUE(RunAndKill("wait 10\n", 1));
  Outcome next = Play("step 34\npref brojKoina\npref Sesija\nquit\n");
  ASSERT_EQ(next.code, 0);
  ASSERT_EQ(next.answers.size(), 4u);
  EXPECT_EQ(next.answers[1]["value"], 1800);
  EXPECT_EQ(next.answers[2]["value"], 2);
}

TEST_F(Launches, AStoreThatCanOnlyBeReadIsPlayedFromAndLeftAsItIs) {
  ASSERT_EQ(Run("wait 3\nquit\n"), 0);
  const std::string saved = ReadFile(Data() / "prefs.db");
  std::vector<fs::path> before(fs::directory_iterator(Data()), {});
  fs::permissions(Data() / "prefs.db", fs::perms(0444));
  fs::permissions(Data(), fs::perms(0555));
  Outcome o = Play("step 34\npref brojKoina\npref Sesija\npause\nresume\nquit\n", true);
  fs::permissions(Data(), fs::perms(0755));
  if (o.code == 126 || o.code == 127) GTEST_SKIP() << "the user nobody cannot run " << PURRNOVA_EXE << " here";

  EXPECT_EQ(o.code, 0);
  ASSERT_EQ(o.answers.size(), 6u);
  EXPECT_EQ(o.answers[1]["value"], 1800);
  EXPECT_EQ(o.answers[2]["value"], 2);  // counted, in memory only
  size_t said = o.errors.find("progress cannot be saved");
  ASSERT_NE(said, std::string::npos) << o.errors;
  EXPECT_EQ(o.errors.find("progress cannot be saved", said + 1), std::string::npos) << o.errors;
  EXPECT_EQ(o.errors.find("damaged"), std::string::npos) << o.errors;
  std::vector<fs::path> after(fs::directory_iterator(Data()), {});
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, before);
  EXPECT_EQ(ReadFile(Data() / "prefs.db"), saved);
}

TEST_F(Launches, ASecondLaunchOnTheSameFolderIsRefused) {
  Live first = Start();
  ASSERT_TRUE(first.Send("step 34\n", 1));  // into the first scene, past the consent scene
  Outcome second = Play("wait 1\nquit\n");
  EXPECT_NE(second.code, 0);
  EXPECT_TRUE(second.answers.empty());
  EXPECT_NE(second.errors.find("the data folder " + Data().string() + " is in use by another launch of the game"),
            std::string::npos)
      << second.errors;
  EXPECT_EQ(first.End(), 0);
  EXPECT_EQ(Stored()["Sesija"].i, 1);  // the refused launch counted nothing
}

TEST_F(Launches, FortySimultaneousStartsOnNewFoldersAllGetTheirStore) {
  constexpr int kLaunches = 40;
  std::ofstream(dir / "script.in") << "wait 1\nquit\n";
  std::vector<pid_t> pids;
  for (int i = 0; i < kLaunches; ++i) {
    std::string name = "f" + std::to_string(i);
    int in = open((dir / "script.in").c_str(), O_RDONLY | O_CLOEXEC);
    int out = open("/dev/null", O_WRONLY | O_CLOEXEC);
    int err = open((dir / (name + ".err")).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    pids.push_back(Spawn(dir / name, in, out, err));
    close(in);
    close(out);
    close(err);
  }
  for (int i = 0; i < kLaunches; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Status(pids[i]), 0);
    std::string errors = ReadFile(dir / ("f" + std::to_string(i) + ".err"));
    EXPECT_EQ(errors.find("prefs:"), std::string::npos) << errors;
    EXPECT_EQ(Stored(dir / ("f" + std::to_string(i)))["Sesija"].i, 1);
  }
}

}  // namespace
