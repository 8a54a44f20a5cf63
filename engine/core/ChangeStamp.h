#pragma once
// One counter for the whole process that marks changes to what is drawn.
// An object keeps the value of its latest change, so "changed since" is a
// single comparison and the latest change of a chain (a transform and its
// parents) is the largest of their stamps.
#include <cstdint>

namespace engine {

class ChangeStamp {
 public:
  // A value larger than every one handed out before (never 0).
  static uint64_t Next();
};

}  // namespace engine
