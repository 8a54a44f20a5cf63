#pragma once
// An animator's state machine as data: parameters, states and the
// transitions between them (one layer).
//
// File assets/<path>.json (e.g. "Animators/Cat"):
//   {
//     "parameters": [
//       {"name": "BrojAnimacije", "type": "int", "default": -1},
//       {"name": "Iskosena", "type": "float", "default": 0},
//       {"name": "stajling", "type": "bool", "default": false},
//       {"name": "pokreni", "type": "trigger"}
//     ],
//     "defaultState": "Idle",            optional; default the first state
//     "states": [
//       {"name": "Idle", "length": 2.0, "loop": true, "speed": 1,
//        "events": [{"time": 0.5, "method": "PustiZvukAnimacija", "arg": 3}],
//        "behaviours": ["ReturnToIdlePatch"],
//        "clip": "Animations/Cat/Idle"}
//     ],
//     "transitions": [
//       {"from": "Any State", "to": "14 Jede",
//        "conditions": [{"parameter": "BrojAnimacije", "mode": "Equals", "value": 14}]},
//       {"from": "14 Jede", "to": "Idle", "hasExitTime": true, "exitTime": 1.0, "duration": 0}
//     ]
//   }
// States: "length" is the seconds of one pass at speed 1 (default: the
// clip's length, else 1); "loop" (default false), "speed" (default 1),
// "events" and "behaviours" (state behaviour class names) are optional;
// "clip" names a clip file (AnimationClip.h) whose curves move the object
// while the state plays and whose events join the state's own.
// "pose": {"clip": ..., "parameter": ...} (optional) poses the object from a
// float parameter while the state plays: that clip is sampled at the
// parameter's value in seconds (held to the clip), after the state's own
// clip, so its curves win (the cat's mouth from "OtvorenaUsta").
// Conditions: int Equals | NotEquals | Greater | Less with "value";
// float Greater | Less with "value"; bool True | False (default True);
// trigger Set (the default; the transition that uses it consumes it).
// Transitions: "from" a state name or "Any State"; all conditions must
// hold; "hasExitTime" waits until the state's normalised time reaches
// "exitTime" (default 1). "duration" is accepted and ignored: every
// transition is instantaneous. A transition from "Any State" never
// restarts the state it would lead to while that state plays unless
// "canTransitionToSelf" is true. A transition with neither conditions nor
// exit time from Any State or back to its own state would fire in every
// frame, and the file is refused.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorCondition {
  enum class Mode { True, False, Greater, Less, Equals, NotEquals, Set };
  int parameter = -1;  // index into the parameters
  Mode mode = Mode::Set;
  float value = 0;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  float duration = 0;
  bool canTransitionToSelf = false;
};

struct AnimatorStateData {
  std::string name;
  float length = 1;
  bool loop = false;
  float speed = 1;
  std::vector<std::string> behaviours;
  // Posed over the clip: sampled at the float parameter's value in seconds.
  std::shared_ptr<const AnimationClip> poseClip;
  int poseParameter = -1;

  // The state's clip (null for none), and the clip's events with the
  // state's own, by time. A clip named beside an explicit "length" is read
  // when first asked for, so that a controller of many states reads at
  // load only the clips it needs the length of; one that cannot be read
  // then plays as none, with an error line.
  const std::shared_ptr<const AnimationClip>& clip() const {
    ReadClip();
    return clip_;
  }
  const std::vector<AnimationEvent>& events() const {
    ReadClip();
    return events_;
  }

 private:
  friend class AnimatorController;
  void ReadClip() const;
  void JoinClipEvents() const;

  mutable std::shared_ptr<const AnimationClip> clip_;
  mutable std::string clipPath_;  // named and not read yet
  mutable std::vector<AnimationEvent> events_;
};

class AnimatorController {
 public:
  std::string path;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorStateData> states;
  std::vector<AnimatorTransition> transitions;
  int defaultState = 0;

  int FindState(const std::string& name) const;
  int FindParameter(const std::string& name) const;

  // From the data form above; null with the reason in `error`.
  // (The clips of states that give their length wait; see AnimatorStateData.)
  static std::shared_ptr<const AnimatorController> FromJson(JsonIn doc, const std::string& path,
                                                            std::string& error);
  // assets/<path>.json, kept until unused assets are released.
  static std::shared_ptr<const AnimatorController> Load(const std::string& path, std::string* error = nullptr);

 private:
  static bool ReadState(JsonIn s, const AnimatorController& ctl, AnimatorStateData& out,
                        std::string& error);
};

}  // namespace engine
