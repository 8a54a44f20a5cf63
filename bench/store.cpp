// The preferences store on disk: the commit at the end of a frame that
// wrote 10 keys, and a save (commit and checkpoint into the main file, as
// on pause and quit) of 1,000 and 10,000 changed keys.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/store/Store.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A store file in a fresh folder, removed afterwards.
struct TempStore {
  fs::path dir;
  TempStore() {
    std::string tmpl = (fs::temp_directory_path() / "purrnova-bench-XXXXXX").string();
    if (mkdtemp(tmpl.data())) dir = tmpl;
    Store::Open(dir / "prefs.db");
  }
  ~TempStore() {
    Store::Close();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// Keys of the game's shapes: a balance, a meter, a stored text.
void Write(int keys, int round) {
  for (int k = 0; k < keys; ++k) {
    std::string key = "key" + std::to_string(k);
    switch (k % 3) {
      case 0: Store::SetInt(key, round + k); break;
      case 1: Store::SetFloat(key, static_cast<float>(round) * 0.5f); break;
      default: Store::SetString(key, "-8584033200171516388/" + std::to_string(round)); break;
    }
  }
}

void BM_FrameCommit10Keys(benchmark::State& state) {
  TempStore store;
  Write(1000, 0);  // a played store
  Store::Save();
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Write(10, ++round);
    state.ResumeTiming();
    benchmark::DoNotOptimize(Store::Commit());
  }
}
BENCHMARK(BM_FrameCommit10Keys)->Unit(benchmark::kMicrosecond);

void BM_Save(benchmark::State& state) {
  TempStore store;
  const int keys = static_cast<int>(state.range(0));
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Write(keys, ++round);
    state.ResumeTiming();
    benchmark::DoNotOptimize(Store::Save());
  }
}
BENCHMARK(BM_Save)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
