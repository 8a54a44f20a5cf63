#pragma once
// An object's state machine: parameters the game sets, states with a
// length, transitions on parameter conditions, animation events and state
// behaviours. The controller is data (AnimatorController.h), named by the
// scene field "controller" ("Animators/Cat" for assets/Animators/Cat.json).
//
// Each frame, in the animation phase, with the scaled frame time:
//   1. a Play asked for since the last evaluation takes effect (the first
//      evaluation enters the default state);
//   2. transitions without exit time are tried, Any State's first, then
//      the current state's, in file order; at most one is taken per frame;
//   3. the state's time advances by dt * speed * state speed and the
//      events it passes call their methods on every component of the
//      object (like SendMessage, with the event's argument);
//   4. if nothing was taken in 2, transitions with exit time are tried;
//      the time past the exit point carries into the new state;
//   5. OnStateUpdate of the current state's behaviours; the state's clip
//      curves, if any, are put onto the object.
// A state entered in 2 has played the whole frame, so a wait of the
// state's length that starts when it is entered finds it over.
// Transitions are instantaneous: the old state's OnStateExit runs, then
// the new state's OnStateEnter.
//
// A disabled animator is frozen: no time, no transitions, no events.
// Switching its object off and on again starts it afresh (default state,
// parameters back to their defaults); while the object is off nothing is
// set (isInitialized() is false).
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;
  // Seconds of one pass at the state's speed.
  float length = 0;
  // Passes played: 0.5 halfway through the first; above 1 once a pass is
  // over (a looping state keeps counting).
  float normalizedTime = 0;
  float speed = 1;  // the state's own speed
  bool loop = false;
  bool IsName(const std::string& n) const { return name == n; }
};

// What a renderer may show of the animator: no skeleton, just where the
// state machine is.
struct AnimatorPose {
  std::string state;
  float normalizedTime = 0;
};

class Animator : public Component {
 public:
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  // Field "controller": path of the controller file below assets/.
  std::string controller;


  // Loads `path` now (a failure leaves the animator without a controller
  // and logs why).
  void SetController(const std::string& path);
  const AnimatorController* runtimeController() const;
  // The object is active and its controller loaded.
  bool isInitialized() const;

  float speed() const { return speed_; }
  void setSpeed(float s);

  // Parameters by exact name. A name the controller does not declare, or
  // of another kind, is ignored (a debug line); getters answer 0/false.
  void SetInteger(const std::string& name, int value);
  void SetFloat(const std::string& name, float value);
  void SetBool(const std::string& name, bool value);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  int GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  bool GetBool(const std::string& name) const;
  // Names compared without case.
  bool HasParameter(const std::string& name) const;
  const std::vector<AnimatorParameter>& parameters() const;

  // Layer 0 is the only layer. Before the first evaluation: the default
  // state at its start.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  bool HasState(int layer, const std::string& name) const;
  // Switches to `state` at the next evaluation, at `normalizedTime`
  // (0 restarts it, with its exit and enter callbacks). With kKeepTime a
  // state that is already current keeps playing; another starts at 0.
  void Play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);
  // Back to the default state and the parameters' defaults.
  void Rebind();
  // One evaluation of `deltaTime` scaled seconds (the frame does this by
  // itself; tests may call it).
  void Update(float deltaTime);
  using Component::Update;
  AnimatorPose pose() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Engine use: the animation phase of a frame.
  static void UpdateAll(float deltaTime);

 private:
  struct Binding {
    std::shared_ptr<const AnimatorController> ctl;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
  };
  struct Slot {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct PendingPlay {
    int state;
    float normalizedTime;
  };

  bool EnsureLoaded();
  void Bind(std::shared_ptr<const AnimatorController> ctl);
  int Param(const std::string& name, AnimatorParameterType a, AnimatorParameterType b, const char* op) const;
  Slot* Writable(const std::string& name, AnimatorParameterType a, AnimatorParameterType b, const char* op);
  AnimatorStateInfo Info(const Binding& b) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  bool ExitReached(const AnimatorTransition& t, double from, double to) const;
  // Takes the first transition that holds; true when one was taken.
  bool TryTransitions(const std::shared_ptr<Binding>& b, bool withExitTime, double from, double to);
  void Enter(const std::shared_ptr<Binding>& b, int state, double time);
  enum class Callback { Enter, Update, Exit };
  void Call(const std::shared_ptr<Binding>& b, Callback which);
  bool Alive(const std::shared_ptr<Binding>& b) const;
  void FireEvents(const std::shared_ptr<Binding>& b, double from, double to, bool includeStart);

  std::shared_ptr<Binding> binding_;
  std::string loadedPath_;
  std::vector<Slot> values_;
  int state_ = 0;
  double time_ = 0;  // seconds into the state's pass at speed 1
  bool enterPending_ = true;
  bool freshStart_ = true;
  std::optional<PendingPlay> pending_;
  bool rebindOnEnable_ = false;
  bool evaluating_ = false;
  long generation_ = 0;
  long evalGeneration_ = 0;
  float speed_ = 1;
};

}  // namespace engine
