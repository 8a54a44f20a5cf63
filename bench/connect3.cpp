// Match-3 moves played on every level: random valid paths of three to
// seven pieces, each released and resolved through the game's own frames
// (60 a second of simulated time). Prints moves per second of real time,
// the longest settle in simulated seconds, and the moves that never
// settled (a settle is given up after 60 simulated seconds).
//   bench_connect3 [--moves N]   (default 10000, spread over the levels)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchAssets.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/store/Store.h"
#include "minigames/board/Item.h"
#include "minigames/board/LevelManager.h"
#include "minigames/board/Square.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
constexpr double kDt = 1.0 / 60;

LevelManager* OpenLevel(int level) {
  Kljuc::OpenLevel.Set(level);
  std::string error;
  if (!engine::SceneManager::LoadNow(4, &error)) {
    std::fprintf(stderr, "match-3 did not load: %s\n", error.c_str());
    return nullptr;
  }
  for (int i = 0; i < 600; ++i) {
    engine::Runtime::Step(kDt);
    LevelManager* lm = LevelManager::THIS.get();
    if (lm && lm->gameStatus() == GameState::Playing) return lm;
  }
  return nullptr;
}

// A random walk through neighbours of one colour from a random piece.
std::vector<Item*> RandomPath(LevelManager* lm) {
  std::vector<Item*> items = lm->GetItems();
  for (int tries = 0; tries < 200 && !items.empty(); ++tries) {
    Item* a = items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
    if (a->CurrentType == ItemsTypes::INGREDIENT) continue;
    std::vector<Item*> path{a};
    int want = engine::Random::Range(3, 8);
    while (static_cast<int>(path.size()) < want) {
      Square* s = path.back()->square.get();
      std::vector<Item*> next;
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
          Square* n = (dr || dc) ? lm->GetSquare(s->col + dc, s->row + dr) : nullptr;
          Item* b = n ? n->item.get() : nullptr;
          if (b && b->COLOR == a->COLOR && b->CurrentType != ItemsTypes::INGREDIENT &&
              std::find(path.begin(), path.end(), b) == path.end())
            next.push_back(b);
        }
      if (next.empty()) break;
      path.push_back(next[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(next.size())))]);
    }
    if (path.size() >= 3) return path;
  }
  return {};
}
}  // namespace

int main(int argc, char** argv) {
  int moves = 10000;
  for (int i = 1; i + 1 < argc; ++i)
    if (!std::strcmp(argv[i], "--moves")) moves = std::atoi(argv[i + 1]);
  engine::ProcessState::ResetAll();
  engine::Log::SetEcho(false);
  FindAssets();
  fs::path data = fs::temp_directory_path() / ("bench_connect3." + std::to_string(::getpid()));
  fs::create_directories(data);
  engine::DataFolder::Set(data);
  engine::Random::Seed(34);
  engine::Screen::Set(540, 960);
  engine::Store::Open(engine::Store::DefaultFile());
  int levels = 0;
  while (engine::Resources::Exists("Connect3/Levels/" + std::to_string(levels + 1))) ++levels;
  int perLevel = (moves + levels - 1) / levels, played = 0, unsettled = 0, reloads = 0;
  double longest = 0;
  auto start = Clock::now();
  for (int level = 1; level <= levels; ++level) {
    LevelManager* lm = OpenLevel(level);
    for (int m = 0; m < perLevel && lm; ++m) {
      // Keep the level in play: the goal out of reach, moves and time to spare.
      lm->Limit = 999;
      lm->star1 = lm->star2 = lm->star3 = 1 << 30;
      for (auto& g : lm->ingrTarget) g.count = 1 << 30;
      lm->targetBlocks = lm->TargetCages = 1 << 20;
      std::vector<Item*> path = RandomPath(lm);
      if (path.empty() || lm->gameStatus() != GameState::Playing) {
        for (int i = 0; i < 180; ++i) engine::Runtime::Step(kDt);
        if (lm->gameStatus() != GameState::Playing) {
          lm = OpenLevel(level);
          ++reloads;
        }
        continue;
      }
      for (Item* it : path) lm->Drzi(it);
      lm->Pusti();
      ++played;
      double t = 0;
      while ((lm->dragBlocked || lm->UPotezu()) && t < 60) {
        engine::Runtime::Step(kDt);
        t += kDt;
      }
      if (t >= 60) ++unsettled;
      longest = std::max(longest, t);
    }
  }
  double real = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("levels %d  moves %d  moves/s %.1f  longest settle %.2f s (simulated)  never settled %d  reloads %d\n",
              levels, played, played / real, longest, unsettled, reloads);
  engine::Runtime::ApplicationQuit();
  engine::Store::Close();
  fs::remove_all(data);
  return unsettled == 0 ? 0 : 1;
}
