#pragma once
// Bilinear resizing of textures, split by rows over worker threads.
#include <functional>
#include <memory>

#include "engine/picture/Texture2D.h"

namespace engine {

class TextureScale {
 public:
  using Done = std::function<void(std::shared_ptr<Texture2D>)>;

  // A new texture of the given size with the source's format, filter, wrap
  // and name; nullptr (and a log line) on a bad size. Blocks the caller
  // while the workers run.
  static std::shared_ptr<Texture2D> Bilinear(const Texture2D& src, int width, int height);

  // Copies the source's pixels now, resizes on a background thread and
  // posts onDone(result) to the main thread (result nullptr on a bad size).
  // Main thread only. A process reset drops deliveries still on the way.
  static void BilinearAsync(const Texture2D& src, int width, int height, Done onDone);

  // Joins every resize still running (their results are posted). For
  // shutdown and for tests that must see the result at the next frame.
  static void WaitIdle();
};

}  // namespace engine
