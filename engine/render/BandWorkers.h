#pragma once
// Threads that draw bands of a frame. The calling thread takes part, so
// one band is simply a call.
#include <functional>

namespace engine {

class BandWorkers {
 public:
  // Runs job(0) .. job(bands - 1) at once, job(0) on the calling thread,
  // and returns when every one has finished. Jobs must not throw.
  static void Run(int bands, const std::function<void(int band)>& job);
};

}  // namespace engine
