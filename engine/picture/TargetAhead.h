#pragma once
// A render target made on another thread before it is needed: touching a
// screen's worth of new pages costs milliseconds that the frame's own work
// need not wait for.
#include <future>
#include <memory>

#include "engine/picture/RenderTarget.h"

namespace engine {

class TargetAhead {
 public:
  // Starts making one, colour and depth, unless one is on its way.
  void Start(int width, int height) {
    if (coming_.valid()) return;
    coming_ = std::async(std::launch::async, [width, height] { return std::make_unique<RenderTarget>(width, height, true); });
  }
  // The one made ahead (once ready) when it has this size, else a new one.
  std::unique_ptr<RenderTarget> Take(int width, int height) {
    std::unique_ptr<RenderTarget> made = coming_.valid() ? coming_.get() : nullptr;
    if (made && made->width() == width && made->height() == height) return made;
    return std::make_unique<RenderTarget>(width, height, true);
  }
  // Lets go of the one on its way, once made.
  void Drop() { coming_ = {}; }

 private:
  std::future<std::unique_ptr<RenderTarget>> coming_;
};

}  // namespace engine
