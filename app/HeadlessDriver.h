#pragma once
// The headless driver: the game on a virtual clock at a fixed frame step,
// one command a line in, one JSON line out.
#include <istream>
#include <ostream>

#include "app/Host.h"

namespace app {

class HeadlessDriver {
 public:
  explicit HeadlessDriver(Host& host) : host_(host) {}
  // Runs commands until `quit` or the end of input; answers the exit code:
  // 0 when every command answered ok, 1 when any answered an error.
  int Run(std::istream& in, std::ostream& out);
  // Adds the driver's own commands (step, wait, pause, resume, present, quit, clock).
  void RegisterCommands();

 private:
  Host& host_;
  bool done_ = false;
};

}  // namespace app
