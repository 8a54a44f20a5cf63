/*
 * Drives the game one frame at a time: advances the clocks, then runs the components' callbacks,
 * due routine waits and module hooks in a fixed order. Modules register hooks by phase, and Step
 * calls them between the component passes. Hooks, application events and the quitting flag share
 * one function-local state, created on first use. Pause and quit reach active components first,
 * then the event's listeners.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/base/MainThread.h"
#include "engine/base/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/values/WallClock.h"

namespace engine {
namespace {
struct Hook {
  int id;
  FramePhase phase;
  std::function<void(double)> fn;
};
struct State {
  std::vector<Hook> hooks;  // engine modules add theirs at load time
  int nextId = 1;
  Event<bool> paused;
  Event<> quitting;
  Event<> lowMemory;
  bool quitting_ = false;
};
State& S() {
  static State s;
  return s;
}
// Hooks belong to modules and stay; listeners of the events are the
// game's and go with a reset.
const bool kReg = ProcessState::Register([] {
  S().paused.Clear();
  S().quitting.Clear();
  S().lowMemory.Clear();
  S().quitting_ = false;
});

void RunHooks(FramePhase phase, double dt) {
  // A copy, so a hook may add or remove hooks while running. One removed during a phase still gets
  // its call in that phase.
  auto hooks = S().hooks;
  for (auto& h : hooks)
    if (h.phase == phase) h.fn(dt);
}

void ForEachLive(const std::function<void(Component&)>& f, bool needStarted) {
  World::Get().ForEachLive([&](Component& c) {
    if (needStarted && !World::StartedOf(c)) return;
    f(c);
  });
}

// Components made by a start step start in the next frame.
void StartPass() {
  World& w = World::Get();
  w.ForEachLive(
      [](Component& c) {
        if (World::StartedOf(c)) return;
        // Marked before the call, so a Start that throws or leads to another pass is not run
        // twice.
        World::MarkStarted(c);
        c.Start();
      },
      w.components.size());
}
}  // namespace

int Runtime::AddHook(FramePhase phase, std::function<void(double)> hook) {
  int id = S().nextId++;
  S().hooks.push_back({id, phase, std::move(hook)});
  return id;
}

void Runtime::RemoveHook(int id) {
  std::erase_if(S().hooks, [id](const Hook& h) { return h.id == id; });
}

void Runtime::Step(double realSeconds) {
  World& w = World::Get();
  Time::State& t = Time::state();
  double real = std::clamp(realSeconds, 0.0, 10.0);
  // A 0.5 s hitch moves unscaledTime by 0.5 and hands hooks 0.5, but components see a delta of 1/3
  // at time scale 1.
  double dt = std::min(real, kMaxDelta);
  t.frameCount++;
  t.unscaledDelta = static_cast<float>(dt);
  t.delta = static_cast<float>(dt * t.timeScale);
  // Moves a fifth of the way to the new delta: from 0.010 towards 0.020 gives 0.012.
  t.smoothDelta = t.frameCount == 1 ? t.delta : t.smoothDelta + (t.delta - t.smoothDelta) * 0.2f;
  t.unscaledTime += real;
  t.time += t.delta;
  if (WallClock::IsSet()) WallClock::Advance(real);
  w.inFrame = true;

  MainThread::RunPending();
  RunHooks(FramePhase::Begin, real);
  StartPass();

  // Fixed steps catch scaled time up in steps of the fixed delta.
  int fixedSteps = 0;
  // The small tolerance keeps rounding from delaying a step that is due.
  while (t.fixedTime + t.fixedDelta <= t.time + 1e-9 && fixedSteps < 20) {
    ++fixedSteps;
    t.fixedTime += t.fixedDelta;
    t.inFixed = true;
    ForEachLive([](Component& c) { c.FixedUpdate(); }, true);
    // Physics hooks get the fixed delta, unlike the other phases.
    RunHooks(FramePhase::Physics, t.fixedDelta);
    t.fixedStepCount++;
    w.ResumeDue(Routine::Wait::FixedUpdate);
    t.inFixed = false;
  }
  // At the cap the backlog is dropped, or slow frames would pile up ever more steps. With a fixed
  // delta of 0.02, 0.6 s of scaled time needs 30 steps: 20 run, 10 are skipped.
  if (fixedSteps == 20) t.fixedTime = t.time;

  RunHooks(FramePhase::Input, real);
  // Catches components added since the first pass, by fixed steps or input hooks, so they start
  // before this frame's updates.
  StartPass();
  ForEachLive([](Component& c) { c.Update(); }, true);
  w.ResumeDue(Routine::Wait::None);
  w.RunInvocations();
  RunHooks(FramePhase::Animate, real);
  ForEachLive([](Component& c) { c.LateUpdate(); }, true);
  RunHooks(FramePhase::Render, real);
  w.ResumeDue(Routine::Wait::EndOfFrame);
  RunHooks(FramePhase::AfterRender, real);
  w.FlushDestroyed();
  w.Compact();
  w.inFrame = false;
  SceneManager::ApplyPending();
  RunHooks(FramePhase::End, real);
}

namespace {
// Held, not pointed at: a step here runs outside the frame, where a scene
// load happens at once and frees the components after it.
void ForActive(const std::function<void(Component&)>& f) {
  std::vector<std::shared_ptr<Object>> comps;
  for (Component* c : GameObject::AllActiveComponents()) comps.push_back(c->SharedFromThis());
  for (auto& o : comps) {
    auto* c = static_cast<Component*>(o.get());
    if (!c) continue;
    // Checked again here because an earlier callback may have destroyed or disabled this one.
    if (!c->destroyed() && c->isActiveAndEnabled()) f(*c);
  }
}
}  // namespace

void Runtime::ApplicationPause(bool paused) {
  ForActive([paused](Component& c) { c.OnApplicationPause(paused); });
  S().paused.Raise(paused);
}

void Runtime::ApplicationFocus(bool focused) {
  ForActive([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Runtime::ApplicationQuit() {
  if (S().quitting_) return;
  // Set before the callbacks, so they see isQuitting as true and a nested quit request returns at
  // once.
  S().quitting_ = true;
  ForActive([](Component& c) { c.OnApplicationQuit(); });
  S().quitting.Raise();
}

void Runtime::LowMemory() { S().lowMemory.Raise(); }
Event<bool>& Runtime::paused() { return S().paused; }
Event<>& Runtime::quitting() { return S().quitting; }
Event<>& Runtime::lowMemory() { return S().lowMemory; }
bool Runtime::isQuitting() { return S().quitting_; }

}  // namespace engine
