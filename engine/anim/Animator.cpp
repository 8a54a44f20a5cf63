/*
 * Runs a state machine for one object: parameters set by name decide which transition is taken,
 * and the current state's time, events, behaviours and clips follow from it. The controller path
 * is loaded on demand into a shared binding, and Rebind puts values and state back to their
 * defaults. Each Update applies a waiting Play, tries transitions, moves time and calls events,
 * tries exit-time transitions, then calls behaviours and poses. Handlers may change the animator
 * from within, so the step tests Alive after calling out and ends once the binding or generation_
 * has moved on.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/AnimSupport.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/DocumentsAhead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

ENGINE_CLASS(Animator, Component).Field(ENGINE_FIELD(Animator, controller), &DocumentsAhead::JsonField);

namespace {

// One hook for the module, so the order within a frame is fixed: state
// machines, then clips, then tweens.
const int kHook = Runtime::AddHook(FramePhase::Animate, [](double realDelta) {
  float dt = Time::deltaTime();
  Animator::UpdateAll(dt);
  Animation::UpdateAll(dt);
  Tween::UpdateAll(dt, static_cast<float>(realDelta));
});

bool SameTextNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

const char* KindName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}

}  // namespace


void Animator::UpdateAll(float deltaTime) {
  animsupport::ForEachLive<Animator>([deltaTime](Animator& c) { c.Update(deltaTime); });
}

void Animator::Awake() { EnsureLoaded(); }

void Animator::OnEnable() {
  if (rebindOnEnable_) {
    rebindOnEnable_ = false;
    Rebind();
  }
  EnsureLoaded();
}

void Animator::OnDisable() {
  // Only the object going off resets; a disabled component keeps its pose.
  if (!gameObject().activeInHierarchy()) rebindOnEnable_ = true;
}

bool Animator::EnsureLoaded() {
  if (controller.empty()) {
    if (binding_) {
      binding_.reset();
      values_.clear();
      loadedPath_.clear();
      ++generation_;
    }
    return false;
  }
  if (controller == loadedPath_) return binding_ != nullptr;
  // Stored before the load, so a path that fails is neither loaded nor logged again until it
  // changes or SetController clears this.
  loadedPath_ = controller;
  auto ctl = AnimatorController::Load(controller);  // logs why it failed
  if (!ctl) {
    binding_.reset();
    values_.clear();
    ++generation_;
    return false;
  }
  Bind(std::move(ctl));
  return true;
}

void Animator::Bind(std::shared_ptr<const AnimatorController> ctl) {
  auto b = std::make_shared<Binding>();
  b->behaviours.resize(ctl->states.size());
  for (size_t i = 0; i < ctl->states.size(); ++i)
    for (const auto& cls : ctl->states[i].behaviours) {
      if (auto beh = StateMachineBehaviour::Create(cls)) b->behaviours[i].push_back(std::move(beh));
      else Log::Warning("Animator " + ctl->path + ": state " + ctl->states[i].name + " names an unknown behaviour " + cls);
    }
  b->ctl = std::move(ctl);
  // A running Update holds the old binding through its own pointer, so replacing it here does not
  // free what is in use.
  binding_ = std::move(b);
  Rebind();
}

void Animator::SetController(const std::string& path) {
  controller = path;
  loadedPath_.clear();
  EnsureLoaded();
}

const AnimatorController* Animator::runtimeController() const {
  const_cast<Animator*>(this)->EnsureLoaded();
  return binding_ ? binding_->ctl.get() : nullptr;
}

bool Animator::isInitialized() const {
  return runtimeController() && gameObject().activeInHierarchy() && !destroyed();
}

void Animator::setSpeed(float s) { speed_ = std::isfinite(s) ? s : 1.0f; }

void Animator::Rebind() {
  if (!binding_) return;
  const auto& ctl = *binding_->ctl;
  // One slot per parameter, at the same index. All three kinds are filled, and the parameter's
  // type decides which one the getters and setters use.
  values_.assign(ctl.parameters.size(), Slot{});
  for (size_t i = 0; i < ctl.parameters.size(); ++i) {
    values_[i].f = ctl.parameters[i].defaultFloat;
    values_[i].i = ctl.parameters[i].defaultInt;
    values_[i].b = ctl.parameters[i].defaultBool;
  }
  state_ = ctl.defaultState;
  time_ = 0;
  // The enter callbacks wait for the next Update, so Rebind itself runs no handlers.
  enterPending_ = true;
  freshStart_ = true;
  pending_.reset();
  ++generation_;
}

// ------------------------------------------------------------- parameters

int Animator::Param(const std::string& name, AnimatorParameterType a, AnimatorParameterType b, const char* op) const {
  const AnimatorController* ctl = runtimeController();
  if (!ctl) {
    Log::Debug(std::string("Animator.") + op + " " + name + " on " + gameObject().name() + ": no controller");
    return -1;
  }
  int i = ctl->FindParameter(name);
  if (i < 0) {
    Log::Debug(std::string("Animator.") + op + ": " + gameObject().name() + " has no parameter " + name);
    return -1;
  }
  auto type = ctl->parameters[i].type;
  // Callers that accept one kind pass it twice; SetBool and GetBool also accept a Trigger.
  if (type != a && type != b) {
    Log::Debug(std::string("Animator.") + op + ": parameter " + name + " is a " + KindName(type));
    return -1;
  }
  return i;
}

namespace {
constexpr auto kInt = AnimatorParameterType::Int;
constexpr auto kFloat = AnimatorParameterType::Float;
constexpr auto kBool = AnimatorParameterType::Bool;
constexpr auto kTrigger = AnimatorParameterType::Trigger;
}  // namespace

Animator::Slot* Animator::Writable(const std::string& name, AnimatorParameterType a, AnimatorParameterType b,
                                  const char* op) {
  int i = Param(name, a, b, op);
  if (i < 0) return nullptr;
  // Reading works on an inactive object, writing does not. The returned pointer is good until
  // Rebind refills values_.
  if (!isInitialized()) {
    Log::Debug(std::string("Animator.") + op + " " + name + ": " + gameObject().name() + " is not active");
    return nullptr;
  }
  return &values_[i];
}

void Animator::SetInteger(const std::string& name, int value) {
  if (Slot* s = Writable(name, kInt, kInt, "SetInteger")) s->i = value;
}
void Animator::SetFloat(const std::string& name, float value) {
  if (Slot* s = Writable(name, kFloat, kFloat, "SetFloat")) s->f = std::isfinite(value) ? value : 0.0f;
}
void Animator::SetBool(const std::string& name, bool value) {
  if (Slot* s = Writable(name, kBool, kTrigger, "SetBool")) s->b = value;
}
void Animator::SetTrigger(const std::string& name) {
  if (Slot* s = Writable(name, kTrigger, kTrigger, "SetTrigger")) s->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
  if (Slot* s = Writable(name, kTrigger, kTrigger, "ResetTrigger")) s->b = false;
}

int Animator::GetInteger(const std::string& name) const {
  int i = Param(name, kInt, kInt, "GetInteger");
  return i < 0 ? 0 : values_[i].i;
}
float Animator::GetFloat(const std::string& name) const {
  int i = Param(name, kFloat, kFloat, "GetFloat");
  return i < 0 ? 0.0f : values_[i].f;
}
bool Animator::GetBool(const std::string& name) const {
  int i = Param(name, kBool, kTrigger, "GetBool");
  return i < 0 ? false : values_[i].b;
}

bool Animator::HasParameter(const std::string& name) const {
  for (const auto& p : parameters())
    if (SameTextNoCase(p.name, name)) return true;
  return false;
}

const std::vector<AnimatorParameter>& Animator::parameters() const {
  static const std::vector<AnimatorParameter> kNone;
  const AnimatorController* ctl = runtimeController();
  return ctl ? ctl->parameters : kNone;
}

// ------------------------------------------------------------------ states

AnimatorStateInfo Animator::Info(const Binding& b) const {
  const auto& s = b.ctl->states[state_];
  AnimatorStateInfo info;
  info.name = s.name;
  // A length of 2 at speed -2 is reported as 1 second; speed 0 leaves the length as it is rather
  // than dividing by 0.
  info.length = s.speed != 0 ? s.length / std::fabs(s.speed) : s.length;
  // time_ already includes the speed, so it is divided by the unscaled length. Loops are not
  // wrapped: two and a half passes read 2.5.
  info.normalizedTime = static_cast<float>(time_ / s.length);
  info.speed = s.speed;
  info.loop = s.loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer != 0) Log::Debug("Animator: only layer 0 exists; reading it");
  if (!runtimeController()) return {};
  return Info(*binding_);
}

bool Animator::HasState(int layer, const std::string& name) const {
  const AnimatorController* ctl = runtimeController();
  return (layer == 0 || layer == -1) && ctl && ctl->FindState(name) >= 0;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  const AnimatorController* ctl = runtimeController();
  if (!ctl) {
    Log::Debug("Animator.Play " + state + " on " + gameObject().name() + ": no controller");
    return;
  }
  int s = ctl->FindState(state);
  if (s < 0 || (layer != -1 && layer != 0)) {
    Log::Warning("Animator.Play: " + gameObject().name() + " has no state " + state + " on layer " + std::to_string(layer));
    return;
  }
  if (!std::isfinite(normalizedTime) && normalizedTime != kKeepTime) normalizedTime = 0;
  // Applied at the next Update, so a handler can call Play without changing the state under the
  // running step. A second call before then replaces the first.
  pending_ = PendingPlay{s, normalizedTime};
}

AnimatorPose Animator::pose() const {
  auto info = GetCurrentAnimatorStateInfo(0);
  return {info.name, info.normalizedTime};
}

// -------------------------------------------------------------- evaluation

bool Animator::Alive(const std::shared_ptr<Binding>& b) const {
  // Meaningful during Update, which sets evalGeneration_ at its start.
  return binding_ == b && generation_ == evalGeneration_ && !destroyed() && enabled() &&
         gameObject().activeInHierarchy();
}

void Animator::Call(const std::shared_ptr<Binding>& b, Callback which) {
  auto& list = b->behaviours[state_];
  if (list.empty()) return;
  AnimatorStateInfo info = Info(*b);
  for (auto& beh : list) {
    switch (which) {
      case Callback::Enter: beh->OnStateEnter(*this, info, 0); break;
      case Callback::Update: beh->OnStateUpdate(*this, info, 0); break;
      case Callback::Exit: beh->OnStateExit(*this, info, 0); break;
    }
    // The remaining behaviours are skipped once a handler has rebound the animator or switched it
    // off.
    if (!Alive(b)) return;
  }
}

void Animator::Enter(const std::shared_ptr<Binding>& b, int state, double time) {
  // state_ and time_ change after the exit callbacks, so these still see the old state and its
  // info.
  Call(b, Callback::Exit);
  if (!Alive(b)) return;
  state_ = state;
  time_ = time;
  freshStart_ = true;
  Call(b, Callback::Enter);
}

void Animator::FireEvents(const std::shared_ptr<Binding>& b, double from, double to, bool includeStart) {
  const auto& s = b->ctl->states[state_];
  const auto& events = s.events();
  if (events.empty()) return;
  std::vector<AnimationEvent> crossed;
  if (s.loop) {
    timeline::Crossed(events, s.length, ClipWrapMode::Loop, from, to, includeStart, crossed);
  } else {
    double L = s.length;
    // A state that does not loop keeps counting past its end. With length 1, 1.2 to 1.4 becomes 1
    // to 1, so the end's events are not called again.
    timeline::Crossed(events, s.length, ClipWrapMode::Once, std::clamp(from, 0.0, L), std::clamp(to, 0.0, L),
                      includeStart, crossed);
  }
  timeline::Fire(gameObject(), crossed, [this, b] { return Alive(b); });
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  using M = AnimatorCondition::Mode;
  for (const auto& c : t.conditions) {
    const Slot& v = values_[c.parameter];
    bool isInt = binding_->ctl->parameters[c.parameter].type == AnimatorParameterType::Int;
    float x = isInt ? static_cast<float>(v.i) : v.f;
    bool ok = true;
    switch (c.mode) {
      case M::True:
      case M::Set: ok = v.b; break;
      case M::False: ok = !v.b; break;
      case M::Greater: ok = x > c.value; break;
      case M::Less: ok = x < c.value; break;
      case M::Equals: ok = v.i == static_cast<int>(c.value); break;
      case M::NotEquals: ok = v.i != static_cast<int>(c.value); break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::ExitReached(const AnimatorTransition& t, double from, double to) const {
  const auto& s = binding_->ctl->states[state_];
  double nf = from / s.length, nt = to / s.length, e = t.exitTime;
  if (nt < e) return false;
  // Without a loop the exit point stays reached, so the conditions may come true later. In a loop
  // with exitTime 0.75, the step 0.7 to 0.8 passes it as the floor goes from -1 to 0, 0.8 to 0.9
  // does not, and 1.7 to 1.8 does again. A step that starts exactly at 0.75 counts too.
  if (!s.loop) return true;
  // A looping state leaves at each pass's exit point, not at any moment
  // after it.
  return std::floor(nt - e) > std::floor(nf - e) || nf == e;
}

bool Animator::TryTransitions(const std::shared_ptr<Binding>& b, bool withExitTime, double from, double to) {
  const auto& ctl = *b->ctl;
  // Transitions from any state come first, then those of the current state; within a pass the
  // first in the list that qualifies wins.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : ctl.transitions) {
      if (t.hasExitTime != withExitTime) continue;
      bool any = t.from == AnimatorTransition::kAnyState;
      if (pass == 0 ? !any : t.from != state_) continue;
      if (any && t.to == state_ && !t.canTransitionToSelf) continue;
      if (withExitTime && !ExitReached(t, from, to)) continue;
      if (!ConditionsHold(t)) continue;
      // Triggers are used up once the whole transition holds, so one that fails on another
      // condition leaves them set. This comes before Enter, so a handler can set the same trigger
      // again for a later step.
      for (const auto& c : t.conditions)
        if (c.mode == AnimatorCondition::Mode::Set) values_[c.parameter].b = false;
      double carry = 0;
      if (withExitTime) {
        const auto& old = ctl.states[state_];
        const auto& next = ctl.states[t.to];
        double nt = to / old.length;
        // In a loop this is the latest exit point passed: nt 2.8 with exitTime 0.75 gives 2.75.
        double exitAt = old.loop ? std::floor(nt - t.exitTime) + t.exitTime : t.exitTime;
        // Time beyond the exit point is handed to the next state. Length 1, exitTime 0.75 and a
        // step from 0.7 to 0.8 leave 0.05; a next state at twice the speed starts at 0.1. The size
        // of the step caps this, since a condition may come true long after the exit point.
        double past = std::min((nt - exitAt) * old.length, std::fabs(to - from));
        if (past > 0 && old.speed != 0) carry = past * next.speed / old.speed;
        if (carry < 0) carry = 0;
      }
      Enter(b, t.to, carry);
      if (carry > 0 && Alive(b)) {
        // The carried stretch counts as played, so its events are called now, those at 0 included.
        // Clearing freshStart_ afterwards keeps an event lying exactly at carry from being called
        // again by the next Update.
        FireEvents(b, 0, carry, true);
        freshStart_ = false;
      }
      return true;
    }
  }
  return false;
}

void Animator::Update(float deltaTime) {
  // evaluating_ turns away an Update called from a handler of this same step.
  if (evaluating_ || !enabled() || destroyed() || !gameObject().activeInHierarchy() || !EnsureLoaded()) return;
  if (!std::isfinite(deltaTime) || deltaTime < 0) deltaTime = 0;
  // Keeps the binding, and the references into it, alive even if a handler loads another
  // controller.
  auto b = binding_;
  evalGeneration_ = generation_;
  evaluating_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{evaluating_};

  if (pending_) {
    PendingPlay p = *pending_;
    pending_.reset();
    bool keep = p.normalizedTime == kKeepTime && p.state == state_ && !enterPending_;
    if (!keep) {
      // A state whose enter callbacks have not run yet gets no exit callbacks.
      if (!enterPending_) {
        Call(b, Callback::Exit);
        if (!Alive(b)) return;
      }
      const auto& s = b->ctl->states[p.state];
      state_ = p.state;
      time_ = p.normalizedTime == kKeepTime ? 0.0 : static_cast<double>(p.normalizedTime) * s.length;
      freshStart_ = true;
      enterPending_ = true;
    }
  }
  if (enterPending_) {
    // Cleared before the call, so a Rebind inside a handler can set it again and have it last.
    enterPending_ = false;
    Call(b, Callback::Enter);
    if (!Alive(b)) return;
  }

  // Tried before time moves, so a state entered here gets the whole of deltaTime in this step.
  bool took = TryTransitions(b, false, time_, time_);
  if (!Alive(b)) return;

  const auto& s = b->ctl->states[state_];
  double from = time_;
  double to = from + static_cast<double>(deltaTime) * speed_ * s.speed;
  // Time may run past the length, which lets exit times above 1 be reached, but it stops at 0 on
  // the way back.
  if (!s.loop && to < 0) to = 0;
  time_ = to;
  bool fresh = freshStart_;
  freshStart_ = false;
  FireEvents(b, from, to, fresh && to >= from);
  if (!Alive(b)) return;

  if (!took) {
    TryTransitions(b, true, from, to);
    if (!Alive(b)) return;
  }

  Call(b, Callback::Update);
  if (!Alive(b)) return;
  // Read again, since a transition may have changed state_. The pose comes last, so the events and
  // behaviours of this step have run before it.
  const auto& now = b->ctl->states[state_];
  if (const auto& clip = now.clip())
    clip->SampleAnimation(gameObject(), static_cast<float>(timeline::Wrap(
                                                time_, now.length, now.loop ? ClipWrapMode::Loop : ClipWrapMode::Once)));
  // Sampled after the state's own clip, so it wins where both move the same part. The parameter's
  // value serves as clip seconds in place of time_.
  if (now.poseClip && now.poseParameter >= 0 && static_cast<size_t>(now.poseParameter) < values_.size()) {
    float at = values_[static_cast<size_t>(now.poseParameter)].f;
    now.poseClip->SampleAnimation(gameObject(), std::isfinite(at) ? std::clamp(at, 0.0f, now.poseClip->length()) : 0.0f);
  }
}

}  // namespace engine
