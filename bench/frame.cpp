// The main scene's frame (logic and drawing) in each care room with the
// cat, at phone sizes: median and worst of 600 frames, with the frame
// cache on and off, drawn on one thread and on four.
//
//   bench_frame [--frames N] [--repeat N] [--sizes 540x960,1080x1920] [--rooms 0,1,2,3]
//               [--threads 1,4] [--cache on,off] [--slowest N]
//
// One-thread columns run with the process held on the first CPU it may use
// (run it under `taskset -c A-B` to choose the cores), the others on all of
// them; screens smaller than the banded size draw on one thread whatever
// is asked, so their other columns are left out. On a machine shared with
// other work, --repeat runs each cell again and keeps the lowest median
// and the lowest worst frame of the runs, and also the median and worst of
// each frame at its fastest run. The load average is printed before and
// after, and so is the spread of one fixed piece of work timed as often as
// the frames, which is this machine's own. --slowest N names the N slowest
// frames of each run (their index from the first measured frame), to find
// what a worst frame does.
#include <sched.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchAssets.h"
#include "engine/base/Allocator.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/render/SceneRenderer.h"
#include "engine/store/Store.h"
#include "engine/values/WallClock.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const char* kRooms[] = {"living room", "kitchen", "bathroom", "bedroom"};

std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at <= s.size()) {
    size_t comma = s.find(',', at);
    if (comma == std::string::npos) comma = s.size();
    if (comma > at) out.push_back(s.substr(at, comma - at));
    at = comma + 1;
  }
  return out;
}

struct Config {
  int width, height, room, threads;
  bool cache;
};

struct Result {
  double median, worst;
  std::vector<double> ms;  // each frame's, in order
};

// The median and the worst of some frames' times.
Result Summary(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms.back(), {}};
}

// A fresh launch straight into the main scene, in `room`, settled.
bool OpenMainScene(const fs::path& data, const Config& c) {
  int width = c.width, height = c.height, room = c.room;
  engine::ProcessState::ResetAll();
  engine::Log::SetEcho(false);
  FindAssets();
  fs::remove_all(data);
  fs::create_directories(data);
  engine::DataFolder::Set(data);
  engine::WallClock::Set(1798700400LL * 1000000);  // 2027-01-01, the same day each run
  engine::Random::Seed(11);
  engine::Screen::Set(width, height);
  engine::SceneRenderer::SetFrameCache(c.cache);
  engine::SceneRenderer::SetThreads(c.threads);
  engine::Store::Open(engine::Store::DefaultFile());
  std::string error;
  if (!engine::SceneManager::LoadNow(2, &error)) {
    std::fprintf(stderr, "the main scene did not load: %s\n", error.c_str());
    return false;
  }
  engine::SceneRenderer::SetPresenting(true);
  for (int i = 0; i < 5; ++i) engine::Runtime::Step(1.0 / 60);
  auto* nav = KontrolaProtokaKrozEkrane::instance.get();
  if (!nav) return false;
  switch (room) {
    case 1: nav->UpaliSobuKuhinju(); break;
    case 2: nav->UpaliSobuKupatilo(); break;
    case 3: nav->UpaliSobuSpavacu(); break;
    default: nav->UpaliSobuDnevnu(); break;
  }
  for (int i = 0; i < 120; ++i) engine::Runtime::Step(1.0 / 60);
  return true;
}

void Pin(const cpu_set_t& all, bool one) {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (!one) {
    set = all;
  } else {
    for (int c = 0; c < CPU_SETSIZE; ++c)
      if (CPU_ISSET(c, &all)) {
        CPU_SET(c, &set);
        break;
      }
  }
  sched_setaffinity(0, sizeof set, &set);
}

std::string Load() {
  char buf[128] = {};
  FILE* f = std::fopen("/proc/loadavg", "r");
  if (f) {
    if (!std::fgets(buf, sizeof buf, f)) buf[0] = 0;
    std::fclose(f);
  }
  std::string s = buf;
  return s.substr(0, s.find(' ', s.find(' ', s.find(' ') + 1) + 1));
}

int slowest = 0;

Result Run(const Config& c, int frames, const fs::path& data) {
  if (!OpenMainScene(data, c)) std::exit(1);
  std::vector<double> ms;
  ms.reserve(size_t(frames));
  for (int i = 0; i < frames; ++i) {
    auto t0 = Clock::now();
    engine::Runtime::Step(1.0 / 60);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  }
  engine::Runtime::ApplicationQuit();
  engine::SceneManager::UnloadAll();
  engine::Store::Close();
  if (slowest > 0) {
    std::vector<int> order(ms.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    int n = std::min(slowest, frames);
    std::partial_sort(order.begin(), order.begin() + n, order.end(), [&](int a, int b) { return ms[a] > ms[b]; });
    std::fprintf(stderr, "\n  %s %dx%d t%d cache %s, slowest:", kRooms[c.room], c.width, c.height, c.threads,
                 c.cache ? "on" : "off");
    for (int i = 0; i < n; ++i) std::fprintf(stderr, " #%d %.3f", order[i], ms[order[i]]);
    std::fprintf(stderr, "\n");
  }
  Result res = Summary(ms);
  res.ms = std::move(ms);
  return res;
}

// The same fixed work each time (a frame's worth of arithmetic and scattered
// stores), timed as the frames are: how far this machine alone spreads them.
Result Reference(int frames) {
  std::vector<uint32_t> buf(540 * 960);
  std::vector<double> ms;
  uint64_t x = 1;
  for (int f = 0; f < frames; ++f) {
    auto t0 = Clock::now();
    for (int i = 0; i < 300000; ++i) {
      x = x * 6364136223846793005ull + 1442695040888963407ull;
      buf[(x >> 40) % buf.size()] += uint32_t(x);
    }
    asm volatile("" : : "r"(buf.data()), "r"(x) : "memory");  // the stores are kept
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  }
  return Summary(std::move(ms));
}

}  // namespace

int main(int argc, char** argv) {
  engine::Allocator::Configure();  // as the game runs
  int frames = 600, repeat = 1;
  std::vector<std::string> sizes = {"540x960", "1080x1920"}, rooms = {"0", "1", "2", "3"}, threads = {"1", "4"},
                           caches = {"on", "off"};
  if (argc % 2 == 0) {
    std::fprintf(stderr, "%s has no value\n", argv[argc - 1]);
    return 2;
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string k = argv[i], v = argv[i + 1];
    if (k == "--frames") frames = std::max(1, std::atoi(v.c_str()));
    else if (k == "--repeat") repeat = std::max(1, std::atoi(v.c_str()));
    else if (k == "--sizes") sizes = Split(v);
    else if (k == "--rooms") rooms = Split(v);
    else if (k == "--threads") threads = Split(v);
    else if (k == "--cache") caches = Split(v);
    else if (k == "--slowest") slowest = std::max(0, std::atoi(v.c_str()));
    else {
      std::fprintf(stderr, "unknown option %s\n", k.c_str());
      return 2;
    }
  }
  cpu_set_t all;
  sched_getaffinity(0, sizeof all, &all);
  char tmpl[] = "/tmp/purr-bench-frame-XXXXXX";
  if (!mkdtemp(tmpl)) return 1;
  fs::path data = fs::path(tmpl) / "data";
  std::vector<std::pair<std::string, std::vector<double>>> floors;

  std::printf("%d frames each, the best of %d runs, milliseconds a frame (logic and drawing); load %s\n\n",
              frames, repeat, Load().c_str());
  std::printf("%-11s %-11s", "size", "room");
  for (auto& t : threads)
    for (auto& c : caches) std::printf("  %16s", ("t" + t + " cache " + c).c_str());
  std::printf("\n%-11s %-11s", "", "");
  for (size_t i = 0; i < threads.size() * caches.size(); ++i) std::printf("  %7s %8s", "median", "worst");
  std::printf("\n");
  for (auto& size : sizes) {
    int w = 0, h = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2) return 2;
    for (auto& room : rooms) {
      int r = std::clamp(std::atoi(room.c_str()), 0, 3);
      std::printf("%-11s %-11s", size.c_str(), kRooms[r]);
      std::fflush(stdout);
      for (auto& t : threads) {
        int n = std::max(1, std::atoi(t.c_str()));
        Pin(all, n == 1);
        for (auto& c : caches) {
          if (n > 1 && int64_t(w) * h < engine::SceneRenderer::kBandedPixels) {
            std::printf("  %7s %8s", "-", "-");
            continue;
          }
          Result res = Run({w, h, r, n, c == "on"}, frames, data);
          std::vector<double> best = res.ms;  // each frame's fastest of the runs
          for (int k = 1; k < repeat; ++k) {
            Result again = Run({w, h, r, n, c == "on"}, frames, data);
            res.median = std::min(res.median, again.median);
            res.worst = std::min(res.worst, again.worst);
            for (size_t i = 0; i < best.size(); ++i) best[i] = std::min(best[i], again.ms[i]);
          }
          std::printf("  %7.3f %8.3f", res.median, res.worst);
          if (repeat > 1) floors.push_back({size + " " + kRooms[r] + " t" + t + " cache " + c, std::move(best)});
          std::fflush(stdout);
        }
      }
      std::printf("\n");
    }
  }
  // Each frame at its fastest of the runs: what the frames cost when the
  // machine's own interruptions are taken out.
  for (auto& [cell, best] : floors) {
    const int at = int(std::max_element(best.begin(), best.end()) - best.begin());
    const Result floor = Summary(best);
    std::printf("\n%s, each frame its fastest of %d runs: median %.3f, worst %.3f (#%d)", cell.c_str(), repeat,
                floor.median, floor.worst, at);
  }
  Pin(all, true);
  Result ref = Reference(frames);
  std::printf("\n\nthe same fixed work timed %d times on one CPU: median %.3f, worst %.3f\n", frames, ref.median,
              ref.worst);
  Pin(all, false);
  std::printf("\nload %s\n", Load().c_str());
  engine::ProcessState::ResetAll();
  fs::remove_all(tmpl);
  return 0;
}
