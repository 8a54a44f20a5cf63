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
  // Starts making one, with a depth buffer or without, unless one is on its way.
  void Start(int width, int height, bool depth) {
    if (coming_.valid()) return;
    coming_ = std::async(std::launch::async,
                         [width, height, depth] { return std::make_unique<RenderTarget>(width, height, depth); });
  }
  // The one made ahead (once ready) when it is of this kind, else a new one.
  std::unique_ptr<RenderTarget> Take(int width, int height, bool depth) {
    std::unique_ptr<RenderTarget> made = coming_.valid() ? coming_.get() : nullptr;
    if (made && made->width() == width && made->height() == height && made->hasDepth() == depth) return made;
    return std::make_unique<RenderTarget>(width, height, depth);
  }
  // Lets go of the one on its way, once made.
  void Drop() { coming_ = {}; }

 private:
  std::future<std::unique_ptr<RenderTarget>> coming_;
};

}  // namespace engine
