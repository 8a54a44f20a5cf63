#pragma once
// Behaviours on the cat's animator states that tell her driver how long
// the entered state lasts: back to an idle after it (ReturnToIdlePatch),
// only the length (ReturnAnimDuration; in the dress-up room the next
// dress-up idle waits for it), the styling states of the dress-up room
// (ReturnAnimDurationDressUp), and the nail file shown while the state
// plays (UpaliTurpiju).
#include "engine/anim/StateMachineBehaviour.h"

class ReturnToIdlePatch : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& s, int) override;
};

class ReturnAnimDuration : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& s, int) override;
};

class ReturnAnimDurationDressUp : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& a, const engine::AnimatorStateInfo& s, int) override;
};

class UpaliTurpiju : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& s, int) override;
  void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& s, int) override;
};
