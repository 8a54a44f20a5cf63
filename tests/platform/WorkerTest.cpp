// Every service thread's work is waited for at once: what a slow job hands
// to the main thread is there when DrainAll returns, on each live worker,
// and a worker that went away is not waited for.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/Worker.h"

namespace {

using platform::Worker;

TEST(Worker, DrainAllWaitsForEveryServiceThread) {
  std::atomic<int> done{0};
  auto a = std::make_unique<Worker>();
  Worker b;
  {
    Worker gone;  // destroyed before the drain
    gone.Post([] {});
  }
  for (int i = 0; i < 3; ++i) {
    a->Post([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      done.fetch_add(1);
    });
    b.Post([&] { done.fetch_add(1); });
  }
  EXPECT_TRUE(Worker::DrainAll());
  EXPECT_EQ(done.load(), 6);

  // A job still running when the time is up: reported, not waited for.
  a->Post([] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
  EXPECT_FALSE(Worker::DrainAll(0.01));
  a.reset();
  EXPECT_TRUE(Worker::DrainAll());
}

}  // namespace
