/*
 * Shares out indices through one atomic counter, so a thread with short jobs takes more of them.
 */
#include "engine/base/SideBySide.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {

void SideBySide(size_t n, int threads, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next{0};
  auto take = [&] {
    for (size_t i; (i = next.fetch_add(1)) < n;) job(i);
  };
  std::vector<std::thread> others;
  // Counts from 1 for the calling thread: n = 3 with threads = 8 starts two others.
  for (size_t k = 1; k < std::min(n, size_t(std::max(threads, 1))); ++k) others.emplace_back(take);
  take();
  for (auto& t : others) t.join();
}

}  // namespace engine
