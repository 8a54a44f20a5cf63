#pragma once
// The frame clock. The frame loop sets it; game code reads it.
namespace engine {

class Time {
 public:
  static float deltaTime();          // scaled; the fixed step inside fixed steps
  static float unscaledDeltaTime();
  static float smoothDeltaTime();
  static float fixedDeltaTime();
  static double time();              // scaled seconds since start
  static double unscaledTime();      // real seconds since start
  static double realtimeSinceStartup() { return unscaledTime(); }
  static long frameCount();
  static float timeScale();
  static void setTimeScale(float s);
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);
  static bool inFixedStep();

  // Frame loop only.
  struct State {
    float delta = 0, unscaledDelta = 0, smoothDelta = 0, fixedDelta = 0.02f;
    double time = 0, unscaledTime = 0, fixedTime = 0;
    long frameCount = 0;
    long fixedStepCount = 0;
    float timeScale = 1;
    int targetFrameRate = -1;
    bool inFixed = false;
  };
  static State& state();
};

}  // namespace engine
