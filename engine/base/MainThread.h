#pragma once
// Work handed to the main thread: any thread may post an action; the
// frame loop runs what was posted at its next frame step.
#include <functional>

namespace engine {

class MainThread {
 public:
  static void Post(std::function<void()> action);
  // Runs every action posted before the call (actions posted while it
  // runs wait for the next call). Main thread only.
  static void RunPending();
  static size_t PendingCount();
  static void Clear();
};

}  // namespace engine
