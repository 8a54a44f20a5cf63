#pragma once
// How an asynchronous call of a hosted service ended, as its continuation
// sees it.
#include <string>

namespace platform {

struct TaskOutcome {
  bool cancelled = false;
  bool faulted = false;
  std::string error;
  bool Succeeded() const { return !cancelled && !faulted; }
  static TaskOutcome Ok() { return {}; }
  static TaskOutcome Fault(std::string why) { return {false, true, std::move(why)}; }
};

}  // namespace platform
