#include "app/QuitSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace app {
namespace {
volatile sig_atomic_t gSignal = 0;
int gWake[2] = {-1, -1};

void OnSignal(int sig) {
  int saved = errno;
  gSignal = sig;
  if (gWake[1] >= 0) {
    char c = 1;
    [[maybe_unused]] ssize_t n = write(gWake[1], &c, 1);
  }
  errno = saved;
}
}  // namespace

void QuitSignals::Install() {
  if (gWake[0] < 0 && pipe2(gWake, O_CLOEXEC | O_NONBLOCK) != 0) gWake[0] = gWake[1] = -1;
  struct sigaction sa {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  // Calls the signal cuts short go on; the one after it is the default's.
  sa.sa_flags = SA_RESTART | SA_RESETHAND;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}

int QuitSignals::Raised() { return gSignal; }

int QuitSignals::WakeFd() { return gWake[0]; }

}  // namespace app
