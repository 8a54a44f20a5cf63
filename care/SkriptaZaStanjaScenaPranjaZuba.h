#pragma once
// On the teeth-brushing scene cat's animator states whose clip ends in her
// idle: when the clip has played once, the scene's twin driver idles her.
#include "engine/anim/StateMachineBehaviour.h"

class KontrolaAnimacija_PranjeZuba;

class SkriptaZaStanjaScenaPranjaZuba : public engine::StateMachineBehaviour {
 public:
  KontrolaAnimacija_PranjeZuba* kontrolaAnimacija_PranjeZuba = nullptr;
  float entryTime = 0, exitTime = 0, durrationOfAnim = 0;
  bool animFinished = false;

  SkriptaZaStanjaScenaPranjaZuba();
  void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override;
  void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int) override;
};
