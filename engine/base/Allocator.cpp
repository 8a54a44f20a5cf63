#include "engine/base/Allocator.h"

#include <malloc.h>

namespace engine {

namespace {
constexpr int kLargeBlock = 1 << 20;
}  // namespace

void Allocator::Configure() {
  // Either call also keeps the C library from moving the limits itself.
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kLargeBlock);
}

}  // namespace engine
