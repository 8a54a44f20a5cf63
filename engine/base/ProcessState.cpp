/*
 * Collects reset callbacks and runs them in the order they were registered.
 */
#include "engine/base/ProcessState.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
  // Made on first call, so statics in other source files can register in any order.
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

bool ProcessState::Register(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void ProcessState::ResetAll() {
  for (auto& r : Resets()) r();
}

}  // namespace engine
