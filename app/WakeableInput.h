#pragma once
// Lines from a file descriptor that stop when a quit signal comes, also
// while a read waits for the next line.
#include <istream>
#include <streambuf>

namespace app {

class WakeableInput : public std::streambuf {
 public:
  explicit WakeableInput(int fd) : fd_(fd) {}

 protected:
  int_type underflow() override;

 private:
  int fd_;
  char buffer_[4096];
};

// The driver's standard input, read this way.
std::istream& StandardInput();

}  // namespace app
