/*
 * Holds one clock state for the whole process and answers reads from it. While inFixed is set,
 * deltaTime and time give the fixed-step values, so the same game code can run in both kinds of
 * step.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/base/ProcessState.h"

namespace engine {
namespace {
Time::State gState;
// Puts the time scale and target frame rate back to their defaults too, not only the counters.
const bool kReg = ProcessState::Register([] { gState = Time::State{}; });
}  // namespace

Time::State& Time::state() { return gState; }
float Time::deltaTime() { return gState.inFixed ? gState.fixedDelta : gState.delta; }
float Time::unscaledDeltaTime() { return gState.unscaledDelta; }
float Time::smoothDeltaTime() { return gState.smoothDelta; }
float Time::fixedDeltaTime() { return gState.fixedDelta; }
double Time::time() { return gState.inFixed ? gState.fixedTime : gState.time; }
double Time::unscaledTime() { return gState.unscaledTime; }
long Time::frameCount() { return gState.frameCount; }
float Time::timeScale() { return gState.timeScale; }
// Negative input is held at 0: -1 stores 0.
void Time::setTimeScale(float s) { gState.timeScale = std::max(0.0f, s); }
int Time::targetFrameRate() { return gState.targetFrameRate; }
void Time::setTargetFrameRate(int fps) { gState.targetFrameRate = fps; }
bool Time::inFixedStep() { return gState.inFixed; }

}  // namespace engine
