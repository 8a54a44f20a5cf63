/*
 * Runs tweens as a list of jobs advanced once per frame. The public calls go through Start, which
 * checks the input, retires the object's earlier job of the same kind and appends a new one.
 * UpdateAll then counts down the delay, lets Begin capture the start value and has Apply write the
 * eased value to the transform. Jobs are first flagged done and erased at the end of UpdateAll, so
 * indices stay valid while completion handlers call back in. The list has no lock.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

enum class Op { MoveTo, MoveBy, Scale, Rotate, Shake };

// from and to mean nothing until started is true, so code outside the update must check it first,
// as Halt does. elapsed counts seconds within the current pass, not since the tween began.
struct Job {
  Ref<GameObject> obj;
  Op op;
  TweenKind kind;
  Vector3 value;  // target, offset or shake amount
  TweenOptions o;
  float delayLeft = 0;
  bool started = false;
  bool done = false;
  bool forward = true;
  float elapsed = 0;
  Vector3 from, to;
};

struct State {
  std::vector<Job> jobs;
};
State& S() {
  static State s;
  return s;
}
const bool kReg = ProcessState::Register([] { S().jobs.clear(); });

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TweenKind KindOf(Op op) {
  switch (op) {
    case Op::MoveTo:
    case Op::MoveBy: return TweenKind::Move;
    case Op::Scale: return TweenKind::Scale;
    case Op::Rotate: return TweenKind::Rotate;
    case Op::Shake: return TweenKind::Shake;
  }
  return TweenKind::Move;
}

Vector3 Position(GameObject& g, bool local) {
  return local ? g.transform().localPosition() : g.transform().position();
}
void SetPosition(GameObject& g, bool local, Vector3 p) {
  if (local) g.transform().setLocalPosition(p);
  else g.transform().setPosition(p);
}
Vector3 Euler(GameObject& g, bool local) {
  return local ? g.transform().localEulerAngles() : g.transform().eulerAngles();
}

// Fixes the end points once per job. A MoveBy of 2 from x = 5 sets to at 7, and later passes of a
// loop reuse that pair, so the offset does not pile up.
void Begin(Job& j, GameObject& g) {
  j.started = true;
  switch (j.op) {
    case Op::MoveTo: j.from = Position(g, j.o.local); j.to = j.value; break;
    case Op::MoveBy: j.from = Position(g, j.o.local); j.to = j.from + j.value; break;
    case Op::Scale: j.from = g.transform().localScale(); j.to = j.value; break;
    case Op::Rotate:
      j.from = Euler(g, j.o.local);
      // Built as start plus shortest turn, since a plain lerp between the angles could go the long
      // way: 350 to 10 becomes 350 to 370, a turn of 20 degrees and not of -340.
      j.to = {j.from.x + DeltaAngle(j.from.x, j.value.x), j.from.y + DeltaAngle(j.from.y, j.value.y),
              j.from.z + DeltaAngle(j.from.z, j.value.z)};
      break;
    case Op::Shake: j.from = Position(g, j.o.local); break;
  }
}

// Puts the value at `frac` of the current pass.
void Apply(Job& j, GameObject& g, float frac) {
  // A backward pass mirrors the fraction before easing, so it retraces the same curve: at frac 0.2
  // it evaluates 0.8.
  float f = Tween::Evaluate(j.o.ease, j.forward ? frac : 1 - frac);
  switch (j.op) {
    case Op::MoveTo:
    case Op::MoveBy: SetPosition(g, j.o.local, Vector3::LerpUnclamped(j.from, j.to, f)); break;
    case Op::Scale: g.transform().setLocalScale(Vector3::LerpUnclamped(j.from, j.to, f)); break;
    case Op::Rotate: {
      Vector3 e = Vector3::LerpUnclamped(j.from, j.to, f);
      if (j.o.local) g.transform().setLocalEulerAngles(e);
      else g.transform().setEulerAngles(e);
      break;
    }
    case Op::Shake: {
      // The last step lands exactly on the start point. Before that the jitter shrinks linearly
      // and ignores the ease: an amount of 0.4 at frac 0.75 allows at most 0.1 each way.
      if (frac >= 1) { SetPosition(g, j.o.local, j.from); break; }
      float k = 1 - frac;
      Vector3 d{Random::Range(-1.0f, 1.0f) * j.value.x * k, Random::Range(-1.0f, 1.0f) * j.value.y * k,
                Random::Range(-1.0f, 1.0f) * j.value.z * k};
      SetPosition(g, j.o.local, j.from + d);
      break;
    }
  }
}

bool Start(Op op, GameObject* obj, Vector3 value, const TweenOptions& o) {
  if (!obj || obj->destroyed()) {
    Log::Warning("Tween: no object");
    return false;
  }
  if (!Finite(value) || !std::isfinite(o.time) || !std::isfinite(o.delay)) {
    Log::Warning("Tween on " + obj->name() + ": a value is not a number");
    return false;
  }
  TweenKind kind = KindOf(op);
  // Marked and not erased, because this may run in a completion handler while UpdateAll walks the
  // list by index.
  for (auto& j : S().jobs)
    if (!j.done && j.kind == kind && j.obj.get() == obj) j.done = true;
  Job j;
  j.obj = Ref<GameObject>(obj);
  j.op = op;
  j.kind = kind;
  j.value = value;
  j.o = o;
  j.o.time = std::max(0.0f, o.time);
  j.delayLeft = std::max(0.0f, o.delay);
  S().jobs.push_back(std::move(j));
  return true;
}

// A null kind matches every kind. A shake still in its delay has captured no start, so its object
// is left where it is.
void Halt(GameObject* obj, const TweenKind* kind) {
  for (auto& j : S().jobs) {
    if (j.done || j.obj.get() != obj || (kind && j.kind != *kind)) continue;
    j.done = true;
    if (j.op == Op::Shake && j.started && obj) SetPosition(*obj, j.o.local, j.from);
  }
}

}  // namespace

bool Tween::MoveTo(GameObject* obj, Vector3 position, const TweenOptions& o) { return Start(Op::MoveTo, obj, position, o); }
bool Tween::MoveBy(GameObject* obj, Vector3 offset, const TweenOptions& o) { return Start(Op::MoveBy, obj, offset, o); }
bool Tween::ScaleTo(GameObject* obj, Vector3 scale, const TweenOptions& o) { return Start(Op::Scale, obj, scale, o); }
bool Tween::RotateTo(GameObject* obj, Vector3 euler, const TweenOptions& o) { return Start(Op::Rotate, obj, euler, o); }
bool Tween::ShakePosition(GameObject* obj, Vector3 amount, const TweenOptions& o) {
  return Start(Op::Shake, obj, amount, o);
}

void Tween::Stop(GameObject* obj) { Halt(obj, nullptr); }
void Tween::Stop(GameObject* obj, TweenKind kind) { Halt(obj, &kind); }

int Tween::Count(GameObject* obj) {
  return static_cast<int>(std::count_if(S().jobs.begin(), S().jobs.end(),
                                        [obj](const Job& j) { return !j.done && j.obj.get() == obj; }));
}

float Tween::Evaluate(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2;
    // Without the cut at 1 the curve would end at 1 - 2^-10, about 0.999, just short of the
    // target.
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
  }
  return t;
}

void Tween::UpdateAll(float deltaTime, float unscaledDeltaTime) {
  // Handlers of the completion messages may start or stop tweens: jobs
  // are only marked done while this runs, and new ones wait for the next
  // frame.
  const size_t n = S().jobs.size();
  for (size_t i = 0; i < n; ++i) {
    // This reference goes stale if a handler appends a job and the vector grows, so nothing may
    // use j once a message has been sent.
    Job& j = S().jobs[i];
    if (j.done) continue;
    GameObject* g = j.obj.get();
    if (!g || g->destroyed()) { j.done = true; continue; }
    if (!g->activeInHierarchy()) continue;
    float step = j.o.ignoreTimeScale ? unscaledDeltaTime : deltaTime;
    if (!std::isfinite(step) || step < 0) step = 0;
    // With 0.1 s of delay left and a step of 0.25 s, the tween itself starts with 0.15 s.
    if (j.delayLeft > 0) {
      j.delayLeft -= step;
      if (j.delayLeft > 0) continue;
      step = -j.delayLeft;  // the rest of the frame goes to the tween
      j.delayLeft = 0;
    }
    if (!j.started) Begin(j, *g);
    j.elapsed += step;
    const float T = j.o.time;
    int completions = 0;
    // A time of zero finishes here whatever the loop mode, which also keeps T out of the divisions
    // below when it is zero.
    if (T <= 0 || (j.o.loop == TweenLoop::None && j.elapsed >= T)) {
      Apply(j, *g, 1);
      j.done = true;
      completions = 1;
    } else {
      if (j.elapsed >= T) {
        // A long frame can span several passes: with T = 1 and 2.3 s elapsed, two passes end, 0.3
        // s remains, and the even count leaves a ping-pong's direction as it was. The cap of 1000
        // limits the messages, not the motion.
        int passes = static_cast<int>(std::floor(j.elapsed / T));
        j.elapsed -= passes * T;
        if (j.o.loop == TweenLoop::PingPong && j.op != Op::Shake && passes % 2 == 1) j.forward = !j.forward;
        completions = std::min(passes, 1000);
      }
      Apply(j, *g, j.elapsed / T);
    }
    if (!j.o.onComplete.empty()) {
      // Copied out of the job because the first handler may invalidate it; target is tested before
      // each send, as a handler can also destroy the object.
      std::string method = j.o.onComplete;
      Ref<GameObject> target = j.obj;
      for (int k = 0; k < completions && target; ++k) target->SendMessage(method);
    }
  }
  std::erase_if(S().jobs, [](const Job& j) { return j.done; });
}

}  // namespace engine
