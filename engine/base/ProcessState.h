#pragma once
// Process-wide state (statics of the engine and the game) registers a
// reset here so that one process can run many independent games: a test
// calls ResetAll() and gets a fresh process as far as the game can tell.
#include <functional>

namespace engine {

class ProcessState {
 public:
  // Registers `reset`; returns a dummy so it can initialise a static:
  //   static const bool kReg = ProcessState::Register([] { ... });
  static bool Register(std::function<void()> reset);
  static void ResetAll();
};

}  // namespace engine
