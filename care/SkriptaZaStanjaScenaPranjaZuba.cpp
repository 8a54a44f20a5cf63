/*
 * Measures the time spent in an animator state and calls PustiIdle once when the clip's length has
 * passed. OnStateEnter restarts the measurement, and animFinished holds back further calls until
 * the next entry.
 */
#include "care/SkriptaZaStanjaScenaPranjaZuba.h"

#include "care/KontrolaAnimacija_PranjeZuba.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

SkriptaZaStanjaScenaPranjaZuba::SkriptaZaStanjaScenaPranjaZuba() {
  if (auto* o = engine::GameObject::Find("KontrolaAnimacija_PranjeZuba"))
    kontrolaAnimacija_PranjeZuba = o->GetComponent<KontrolaAnimacija_PranjeZuba>();
}

void SkriptaZaStanjaScenaPranjaZuba::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  animFinished = false;
  entryTime = static_cast<float>(engine::Time::time());
}

void SkriptaZaStanjaScenaPranjaZuba::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int) {
  exitTime = static_cast<float>(engine::Time::time());
  durrationOfAnim = info.length;
  // The 0.01 s margin fires slightly early: a 2 s clip ends on the first update at 1.99 s or
  // later.
  if (!animFinished && exitTime - entryTime >= durrationOfAnim - 0.01f) {
    if (kontrolaAnimacija_PranjeZuba) kontrolaAnimacija_PranjeZuba->PustiIdle();
    animFinished = true;
  }
}

ENGINE_STATE_BEHAVIOUR(SkriptaZaStanjaScenaPranjaZuba);
