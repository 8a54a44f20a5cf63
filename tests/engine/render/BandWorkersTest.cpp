// The band workers run every band of a round exactly once, whatever the
// number of bands asks of them: workers started for a round (the first
// ones, and more when a round needs more), workers left out of a round,
// rounds right after a wake and rounds after the workers fell asleep.
#include <gtest/gtest.h>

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
    const int sizes[] = {2, 3, 1, 5, 2, 8, 4, 7, 3, 16, 2};
    std::array<std::atomic<int>, 16> runs{};
    int failures = 0;
    for (int round = 0; round < 400; ++round) {
      int bands = sizes[round % std::size(sizes)];
      if (round % 5 == 0) BandWorkers::Wake(bands);
      if (round % 50 == 49) std::this_thread::sleep_for(std::chrono::milliseconds(20));  // all asleep
      for (auto& r : runs) r = 0;
      BandWorkers::Run(bands, [&](int b) { runs[size_t(b)].fetch_add(1); });
      for (int b = 0; b < 16; ++b)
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
