/*
 * Refills a stream buffer by polling the input and the quit signal's wake descriptor together, so
 * a read that is waiting ends as end of file once a signal is raised.
 */
#include "app/WakeableInput.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "app/QuitSignals.h"

namespace app {

WakeableInput::int_type WakeableInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  for (;;) {
    if (QuitSignals::Raised()) return traits_type::eof();
    pollfd fds[2] = {{fd_, POLLIN, 0}, {QuitSignals::WakeFd(), POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return traits_type::eof();
    }
    // The wake descriptor is looked at before the input, so a signal wins at the loop's top even
    // when input is ready.
    if (fds[1].revents) continue;
    ssize_t n = read(fd_, buffer_, sizeof buffer_);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + n);
    return traits_type::to_int_type(*gptr());
  }
}

std::istream& StandardInput() {
  static WakeableInput buffer(STDIN_FILENO);
  static std::istream in(&buffer);
  return in;
}

}  // namespace app
