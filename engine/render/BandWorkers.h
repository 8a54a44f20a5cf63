#pragma once
// Threads that draw bands of a frame. The calling thread takes part, so
// one band is simply a call.
//
// A sleeping thread can take a millisecond to get going again (longer
// than a band of the frame), so a frame that is about to need them calls
// Wake first: the workers then wait awake, a short while, for the bands.
#include <functional>

namespace engine {

class BandWorkers {
 public:
  // Runs job(0) .. job(bands - 1) at once, job(0) on the calling thread,
  // and returns when every one has finished. Jobs must not throw.
  static void Run(int bands, const std::function<void(int band)>& job);
  // The workers for `bands` stop sleeping and wait for the next Run.
  static void Wake(int bands);
};

}  // namespace engine
