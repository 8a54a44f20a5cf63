// The band workers run every band of a round exactly once, whatever the
// numbers of bands and threads ask of them: workers started for a round
// (the first ones, and more when a round needs more), workers left out of
// a round, more bands than threads and fewer, rounds right after a wake
// and rounds after the workers fell asleep.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#include "engine/render/BandWorkers.h"

namespace {

using engine::BandWorkers;

TEST(BandWorkers, EveryBandRunsOnceARound) {
  // A worker that misses its round leaves Run waiting for ever: fail
  // instead of hanging the suite.
  auto rounds = std::async(std::launch::async, [] {
    const int threads[] = {2, 3, 1, 5, 2, 8, 4, 7, 3, 16, 2};
    const int perThread[] = {1, 3, 2, 1, 4};
    std::array<std::atomic<int>, 64> runs{};
    int failures = 0;
    for (int round = 0; round < 400; ++round) {
      int n = threads[round % std::size(threads)];
      int bands = std::min(int(runs.size()), n * perThread[round % std::size(perThread)] - round % 2);
      if (round % 5 == 0) BandWorkers::Wake(n);
      if (round % 50 == 49) std::this_thread::sleep_for(std::chrono::milliseconds(20));  // all asleep
      for (auto& r : runs) r = 0;
      BandWorkers::Run(bands, n, [&](int b) { runs[size_t(b)].fetch_add(1); });
      for (int b = 0; b < int(runs.size()); ++b)
        if (runs[size_t(b)].load() != (b < bands ? 1 : 0)) ++failures;
    }
    return failures;
  });
  if (rounds.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
    std::fprintf(stderr, "a round of bands never finished\n");
    std::abort();
  }
  EXPECT_EQ(rounds.get(), 0);
}

}  // namespace
