// Every way a launch ends: the roads that quit (the driver's quit, the end
// of its input, SIGTERM and SIGINT, the window's close) run the disable and
// destroy steps and leave the store whole in its main file; a kill loses at
// most the frame it cuts short.
#include <SDL.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include "engine/core/Json.h"
#include <random>
#include <string>
#include <thread>

#include "app/HeadlessDriver.h"
#include "app/Host.h"
#include "app/WakeableInput.h"
#include "app/WindowHost.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Store.h"

namespace {
namespace fs = std::filesystem;
using engine::Store;

// Stores in its disable and destroy steps, as components that keep their
// work until they are switched off do.
struct SavesOnTheWayOut : engine::Component {
  void OnDisable() override { Store::SetString("disabled", "stored"); }
  void OnDestroy() override { Store::SetString("destroyed", "stored"); }
};

// Ends a windowed launch at its third frame: closes the window, or sends
// the process `signal`.
struct EndsTheWindow : engine::Component {
  static inline int signal = 0;
  int frames = 0;
  void Update() override {
    // Three frames into the first scene, past the consent scene.
    if (engine::SceneManager::activeBuildIndex() != 0 || ++frames != 3) return;
    if (signal) {
      raise(signal);
      return;
    }
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }
};

// Writes a frame counter and ten keys in every frame, carrying on from what
// the last launch left.
struct FrameWriter : engine::Component {
  int written = 0;
  void Awake() override { written = Store::GetInt("frame"); }
  void Update() override {
    ++written;
    Store::SetInt("frame", written);
    for (int k = 0; k < 10; ++k) Store::SetString("k" + std::to_string(k), std::to_string(written));
  }
};

class QuitRoads : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "purr-quit-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    engine::ProcessState::ResetAll();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path Data() const { return dir / "data"; }

  struct Child {
    pid_t pid = -1;
    int in = -1;   // its standard input
    int out = -1;  // its standard output
  };

  // One launch in a child process, started as main starts it; `setUp` adds
  // the test's objects after the first scene, `run` runs the launch and
  // answers its exit status (the driver when empty).
  Child Launch(bool window, const std::function<void()>& setUp, const std::function<int(app::Host&)>& run = {}) {
    engine::ProcessState::ResetAll();  // no store open across the fork
    int in[2], out[2];
    Child c;
    if (pipe(in) != 0 || pipe(out) != 0) return c;
    std::fflush(nullptr);
    c.pid = fork();
    if (c.pid == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      close(in[1]);
      close(out[0]);
      if (window) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
      }
      app::Options o;
      o.headless = !window;
      o.data = Data().string();
      o.age = 30;  // the consent scene's age screen answered before
      app::Host host;
      std::string error;
      if (!host.Start(o, error)) _exit(90);
      setUp();
      int code;
      if (run) {
        code = run(host);
      } else if (window) {
        code = app::RunWindow(host);
      } else {
        app::RegisterAllCommands();
        app::HeadlessDriver driver(host);
        driver.RegisterCommands();
        code = driver.Run(app::StandardInput(), std::cout);
      }
      std::cout.flush();
      _exit(code);
    }
    close(in[0]);
    close(out[1]);
    c.in = in[1];
    c.out = out[0];
    return c;
  }

  // The next line of `fd`; empty at its end, or when none comes for a long while.
  static std::string ReadLine(int fd) {
    std::string line;
    for (char ch; line.empty() || line.back() != '\n';) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 60000) != 1 || read(fd, &ch, 1) != 1) return "";
      line += ch;
    }
    return line;
  }

  // The child's exit status (-1 when a signal ended it), killing it should
  // it hang.
  static int Wait(Child& c) {
    if (c.in >= 0) close(c.in);
    int status = 0;
    for (int i = 0; i < 6000 && waitpid(c.pid, &status, WNOHANG) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (waitpid(c.pid, &status, WNOHANG) == 0) {
      kill(c.pid, SIGKILL);
      waitpid(c.pid, &status, 0);
      ADD_FAILURE() << "the launch did not end";
    }
    close(c.out);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The store's main file alone, as a backup that copies only it.
  void OpenMainFileAlone() {
    fs::path copy = dir / "backup" / "prefs.db";
    fs::create_directories(copy.parent_path());
    fs::copy_file(Data() / "prefs.db", copy, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(Store::Open(copy));
  }
};

TEST_F(QuitRoads, EveryRoadRunsTheDisableAndDestroyStepsAndLeavesTheMainFileWhole) {
  struct Road {
    const char* name;
    bool window;
    const char* script;  // to the driver, which then gets `then`
    enum { Nothing, EndOfInput, Signal } then;
    int signal;  // sent by the test, or by the window's frame
    int status;
  } roads[] = {
      {"quit", false, "step 35\nprefs\nquit\n", Road::Nothing, 0, 0},
      {"end of input", false, "step 35\nprefs\n", Road::EndOfInput, 0, 0},
      {"SIGTERM", false, "step 35\nprefs\n", Road::Signal, SIGTERM, 128 + SIGTERM},
      {"SIGINT", false, "step 35\nprefs\n", Road::Signal, SIGINT, 128 + SIGINT},
      {"window closed", true, "", Road::Nothing, 0, 0},
      {"SIGTERM to the window", true, "", Road::Nothing, SIGTERM, 128 + SIGTERM},
  };
  for (const Road& r : roads) {
    SCOPED_TRACE(r.name);
    fs::remove_all(Data());
    EndsTheWindow::signal = r.window ? r.signal : 0;
    Child c = Launch(r.window, [&] {
      engine::GameObject* keeper = engine::GameObject::Create("Keeper");
      keeper->AddComponent<SavesOnTheWayOut>();
      if (r.window) keeper->AddComponent<EndsTheWindow>();
      engine::DontDestroyOnLoad(keeper);
    });
    ASSERT_GT(c.pid, 0);
    nlohmann::json prefs;
    if (!r.window) {
      std::string script = r.script;
      ASSERT_EQ(write(c.in, script.data(), script.size()), static_cast<ssize_t>(script.size()));
      ReadLine(c.out);  // step
      prefs = nlohmann::json::parse(ReadLine(c.out), nullptr, false);
      ASSERT_TRUE(prefs.contains("prefs")) << prefs.dump();
      if (r.then == Road::EndOfInput) {
        close(c.in);
        c.in = -1;
      }
      if (r.then == Road::Signal) kill(c.pid, r.signal);
    }
    EXPECT_EQ(Wait(c), r.status);
    EXPECT_FALSE(fs::exists(Data() / "prefs.db-wal"));

    OpenMainFileAlone();
    EXPECT_EQ(Store::GetString("disabled"), "stored");
    EXPECT_EQ(Store::GetString("destroyed"), "stored");
    EXPECT_EQ(Store::GetInt("Sesija"), 1);  // the game's own first-launch keys
    for (auto& p : prefs["prefs"]) EXPECT_TRUE(Store::HasKey(p["key"].get<std::string>())) << p["key"];
    Store::Close();
  }
}

TEST_F(QuitRoads, AKillLosesAtMostTheFrameItCutsShort) {
  std::mt19937 random(12);
  int stored = 0;
  for (int trial = 0; trial < 30; ++trial) {
    SCOPED_TRACE(trial);
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    Child c = Launch(
        false, [] { engine::DontDestroyOnLoad(engine::GameObject::Create("Writer")); },
        [&](app::Host& host) {
          auto* writer = engine::GameObject::Find("Writer")->AddComponent<FrameWriter>();
          close(report[0]);
          for (;;) {
            host.Frame(1.0 / 60);
            // Reported once the frame has ended, so after its commit.
            if (write(report[1], &writer->written, sizeof(int)) != sizeof(int)) return 3;
          }
        });
    ASSERT_GT(c.pid, 0);
    close(report[1]);
    int committed = stored, value = 0;
    if (read(report[0], &value, sizeof value) == sizeof value) committed = value;
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
    kill(c.pid, SIGKILL);
    EXPECT_EQ(Wait(c), -1);
    while (read(report[0], &value, sizeof value) == sizeof value) committed = value;
    close(report[0]);
    ASSERT_GT(committed, stored) << "no frame ran";

    engine::Log::Clear();
    ASSERT_TRUE(Store::Open(Data() / "prefs.db"));
    for (auto& line : engine::Log::Lines()) EXPECT_EQ(line.text.rfind("prefs:", 0), std::string::npos) << line.text;
    int frame = Store::GetInt("frame");
    EXPECT_GE(frame, committed);
    EXPECT_LE(frame, committed + 1);  // the frame in flight, when its commit was done
    for (int k = 0; k < 10; ++k) EXPECT_EQ(Store::GetString("k" + std::to_string(k)), std::to_string(frame)) << k;
    stored = frame;
    engine::ProcessState::ResetAll();
  }
}

}  // namespace
