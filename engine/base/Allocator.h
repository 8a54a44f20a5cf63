#pragma once
// How the process's heap gives memory back to the system.
#include <cstddef>

namespace engine {

class Allocator {
 public:
  // At launch, before the game's threads start: blocks of 1 MiB and more
  // (screens, large pictures) are mapped on their own and go back when
  // freed, and free space over 1 MiB at the top of a heap goes back too.
  // The C library otherwise raises both limits after the first large
  // block is freed, and the drawing threads' heaps then keep what they
  // once held for good.
  static void Configure();
  // The whole pages inside [p, p + bytes) of memory the program holds go
  // back to the system: when next touched, a block's read as zero, a
  // file's unwritten pages as the file holds them. Answers the bytes.
  static size_t GiveBack(void* p, size_t bytes);
};

}  // namespace engine
