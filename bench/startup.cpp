// The purrnova executable as a launch meets it, each run a new process:
// cold start from exec to the first drawn frame of the main scene (on a
// fresh data folder and on one a launch already made), and the peak
// resident memory of a scripted minute in the rooms at phone sizes, the
// screen drawn every frame as the window does.
// PURRNOVA_EXE names another build's executable to measure instead.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

std::string Exe() {
  const char* e = std::getenv("PURRNOVA_EXE");
  return e && *e ? e : PURRNOVA_EXE;
}

struct TempFolder {
  fs::path dir;
  TempFolder() {
    std::string tmpl = (fs::temp_directory_path() / "purrnova-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
    dir = tmpl;
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// The headless driver in a child process, spoken to one line at a time.
class Game {
 public:
  Game(const fs::path& data, const std::string& size) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    std::string exe = Exe(), dataArg = data.string();
    std::vector<const char*> argv{exe.c_str(), "--headless", "--data", dataArg.c_str(), "--size", size.c_str(),
                                  "--now", "2026-12-26T10:00:00+01:00", "--seed", "7",
                                  // a player past the intro and the age question: no screen waits for a tap
                                  "--returning", "--age", "30", nullptr};
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      int null = open("/dev/null", O_WRONLY);
      if (null >= 0) dup2(null, 2);
      execv(argv[0], const_cast<char* const*>(argv.data()));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    to_ = fdopen(in[1], "w");
    from_ = fdopen(out[0], "r");
  }
  ~Game() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      Wait();
    }
    if (to_) fclose(to_);
    if (from_) fclose(from_);
  }

  Json Ask(const std::string& command) {
    fputs((command + "\n").c_str(), to_);
    fflush(to_);
    std::string line;
    for (int c; (c = fgetc(from_)) != EOF && c != '\n';) line += static_cast<char>(c);
    Json answer = Json::parse(line, nullptr, false);
    if (answer.is_discarded()) throw std::runtime_error("the game ended at \"" + command + "\"");
    return answer;
  }

  // Frames until the main scene is the active one (its first frame not yet run).
  void StepToMainScene() {
    for (int frame = 0; frame < 1200; ++frame) {
      if (Ask("scene")["name"] == "2.GlavnaScena") return;
      Ask("step 1");
    }
    throw std::runtime_error("the main scene never came");
  }

  // Quits and answers the child's peak resident memory in KiB.
  long Quit() {
    Ask("quit");
    fclose(to_);
    to_ = nullptr;
    return Wait();
  }

 private:
  long Wait() {
    int status = 0;
    rusage usage{};
    while (wait4(pid_, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return usage.ru_maxrss;
  }

  pid_t pid_ = -1;
  FILE* to_ = nullptr;
  FILE* from_ = nullptr;
};

double ColdStart(const fs::path& data) {
  auto start = Clock::now();
  Game game(data, "540x960");
  game.StepToMainScene();
  game.Ask("present on");
  game.Ask("step 1");
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  game.Quit();
  return seconds;
}

// One launch a repetition; the median, and the quietest run.
void LaunchEach(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(1)
      ->Repetitions(15)
      ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->ReportAggregatesOnly(true);
}

void BM_ColdStartFreshData(benchmark::State& state) {
  for (auto _ : state) {
    TempFolder data;
    state.SetIterationTime(ColdStart(data.dir));
  }
}
BENCHMARK(BM_ColdStartFreshData)->Apply(LaunchEach);

void BM_ColdStartPlayedData(benchmark::State& state) {
  TempFolder data;
  ColdStart(data.dir);  // the first launch makes the store
  for (auto _ : state) state.SetIterationTime(ColdStart(data.dir));
}
BENCHMARK(BM_ColdStartPlayedData)->Apply(LaunchEach);

// A minute of the virtual clock from launch: the living room, then twice
// round the room bar, every frame drawn.
long SessionPeakKiB(const std::string& size) {
  TempFolder data;
  Game game(data.dir, size);
  game.Ask("present on");
  game.StepToMainScene();
  game.Ask("wait 3");
  // Her first arrival asks for the microphone over the whole screen, and
  // the room bar waits until that dialog is closed.
  game.Ask("device permission android.permission.RECORD_AUDIO denied");
  game.Ask("tap Dijalozi/MikrofonEkranAndroid/xDugme");
  const char* bar = "SobeHUD/ZajednickoZaSobe/SobeBar/";
  // The room bar's buttons as the scene names them, old names after new.
  std::vector<std::vector<std::string>> tour{{"KuhinjaSobaDugme", "KuhinjaDugme"},
                                             {"KupatiloSobaDugme", "KupatiloDugme"},
                                             {"SpavacaSobaDugme", "SpavacaDugme"},
                                             {"DnevnaSobaDugme", "DnevnaDugme"}};
  for (int round = 0; round < 2; ++round)
    for (auto& names : tour) {
      for (auto& name : names)
        if (game.Ask("find " + std::string(bar) + name)["active"] == true) {
          game.Ask("tap " + std::string(bar) + name);
          break;
        }
      game.Ask("wait 6");
    }
  double played = game.Ask("step 0")["time"].get<double>();
  if (played < 60) game.Ask("wait " + std::to_string(60 - played));
  return game.Quit();
}

void BM_SessionPeakMemory(benchmark::State& state) {
  std::string size = state.range(0) == 540 ? "540x960" : "1080x1920";
  long kib = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    kib = SessionPeakKiB(size);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  state.counters["peak_MiB"] = double(kib) / 1024;
  state.SetLabel(size);
}
BENCHMARK(BM_SessionPeakMemory)
    ->Arg(540)
    ->Arg(1080)
    ->Unit(benchmark::kSecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
