#pragma once
// Draws the scene on the CPU: each frame, every camera with a target
// texture into its target, then (when anyone wants the screen) the screen
// cameras by depth and the overlay canvases over them into the screen
// target. Headless runs that never look at the screen draw only the
// render-target cameras.
//
// The screen is wanted while a window presents it (SetPresenting), when a
// screenshot is pending, and on demand when it is read (ReadPixels with
// the screen active, the driver's "screenshot FILE").
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Camera;
class RenderTarget;
class Texture2D;

class SceneRenderer {
 public:
  // The window host turns this on while it shows every frame.
  static void SetPresenting(bool on);
  static bool presenting();

  // The screen drawn from the last one where nothing changed (FrameCache);
  // on unless turned off (the plain drawing, for comparison).
  static void SetFrameCache(bool on);
  static bool frameCache();
  // Threads that draw screens of kBandedPixels and more, each a band of
  // rows (1 to kMaxThreads; 1, the default, draws on the calling thread),
  // and a scene's first drawn frame (the whole screen) at any size.
  // The pixels are the same whatever the number.
  static constexpr int64_t kBandedPixels = int64_t(1080) * 1920;
  static constexpr int kMaxThreads = 16;
  static void SetThreads(int n);
  static int threads();
  // The machine's hardware threads, at most 4: more share the memory
  // bandwidth a band spends most of its time on.
  static int DefaultThreads();

  // The screen as last drawn (null before the first draw), the size of
  // engine::Screen; the window presents it after each frame.
  static std::shared_ptr<RenderTarget> Screen();
  // Every render-target camera, then the screen (what a frame does when
  // the screen is wanted).
  static void RenderFrame();
  // The screen drawn now from the current state.
  static std::shared_ptr<RenderTarget> RenderScreen();
  // One camera drawn now into its target texture, or into the screen
  // target when it has none.
  static void RenderCamera(Camera& camera);

  // The target ReadPixels reads; null is the screen.
  static void SetActiveTarget(std::shared_ptr<RenderTarget> target);
  static const std::shared_ptr<RenderTarget>& ActiveTarget();
  // Copies the block `source` (pixels, y up from the bottom row) of the
  // active target into `dst` with its lower-left corner at (dstX, dstY);
  // the caller applies. The screen is drawn first when it was not drawn in
  // this frame. False when nothing could be copied.
  static bool ReadPixels(Rect source, Texture2D& dst, int dstX, int dstY);

  // A read-back of a target's pixels as 32-bit words (RGBA bytes in memory
  // order, bottom row first), taken now and handed to `done` on the main
  // thread at the next frame. A null target completes with the error flag.
  struct Readback {
    bool hasError = false;
    int width = 0, height = 0;
    std::vector<uint32_t> data;
  };
  static void RequestReadback(const std::shared_ptr<RenderTarget>& target,
                              std::function<void(const Readback&)> done);

  // Queues a PNG of the whole screen, written after this frame has been
  // drawn. `path` is relative to the data folder or absolute inside it;
  // anything else is refused (false and an error line).
  static bool CaptureScreenshot(const std::string& path);
  static int pendingScreenshots();

  // Adds the driver's "screenshot FILE".
  static void RegisterCommands();
};

}  // namespace engine
