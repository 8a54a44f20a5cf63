#pragma once
// The frame loop. A host (the headless driver, the window, a test) calls
// Step once per frame with the real time that passed; the engine's other
// parts plug into the phases of a frame through hooks.
#include <functional>

#include "engine/core/Event.h"

namespace engine {

enum class FramePhase {
  Begin,        // before anything else; platform services tick here
  Physics,      // after each fixed step's components
  Input,        // input sampling
  Animate,      // animators and clip animation
  Render,       // render-target cameras, then the screen
  AfterRender,  // after end-of-frame waits: screenshot files
  End,          // last, after destroys and scene loads
};

class Runtime {
 public:
  // Runs one frame of `realSeconds` of real time.
  static void Step(double realSeconds);
  // Adds a hook called with the frame's real (unscaled) delta.
  static int AddHook(FramePhase phase, std::function<void(double realDelta)> hook);
  static void RemoveHook(int id);

  // Application events: components get OnApplicationPause/Focus/Quit;
  // other listeners use the events (the store saves on pause and quit).
  static void ApplicationPause(bool paused);
  static void ApplicationFocus(bool focused);
  static void ApplicationQuit();
  static void LowMemory();
  static Event<bool>& paused();
  static Event<>& quitting();
  static Event<>& lowMemory();
  static bool isQuitting();

  static constexpr double kMaxDelta = 1.0 / 3.0;  // longest frame the game sees
};

}  // namespace engine
