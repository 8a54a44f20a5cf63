#pragma once
// Threads that draw bands of a frame. The calling thread takes part, so
// one band is simply a call.
//
// A sleeping thread can take a millisecond to get going again (longer
// than a band of the frame), so a frame that is about to need them calls
// Wake first: the workers then wait awake, a short while, for the bands.
// Bands go to whichever thread is free next, the calling one included: a
// worker that is late to wake costs no more than drawing its bands here.
#include <functional>

namespace engine {

class BandWorkers {
 public:
  // Runs job(0) .. job(bands - 1) on up to `threads` threads (the calling
  // one among them; each job on one thread, the order among them unknown)
  // and returns when every one has finished. Jobs must not throw.
  static void Run(int bands, int threads, const std::function<void(int band)>& job);
  // The workers for `threads` stop sleeping and wait for the next Run.
  static void Wake(int threads);
};

}  // namespace engine
