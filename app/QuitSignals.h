#pragma once
// SIGINT and SIGTERM quit the game the way closing it does. The handler
// only notes the signal and wakes a read that waits for input; the host's
// loop then takes the quit road. A second signal ends the process at once.
namespace app {

class QuitSignals {
 public:
  static void Install();
  // The signal that asked to quit; 0 while none did.
  static int Raised();
  // Readable once a signal came (-1 before Install).
  static int WakeFd();
  // The exit status of a run a signal ended: 128 + the signal, as shells
  // report it.
  static int ExitStatus() { return 128 + Raised(); }
};

}  // namespace app
