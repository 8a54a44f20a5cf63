/*
 * Hands out stamps from one atomic counter; the first is 1.
 */
#include "engine/core/ChangeStamp.h"

#include <atomic>

namespace engine {

uint64_t ChangeStamp::Next() {
  static std::atomic<uint64_t> counter{0};
  return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace engine
