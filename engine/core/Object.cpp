#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
// Ids only grow, even across a process-state reset, so that creation
// order stays a plain comparison.
std::atomic<long> gNextId{1};
}  // namespace

Object::Object() : id_(gNextId++) {}

}  // namespace engine
