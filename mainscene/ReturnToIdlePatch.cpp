/*
 * Passes the length of the animator state just entered to the shared KontrolaAnimacija, each
 * behaviour through its own method. They keep no state or timer themselves, and do nothing while
 * there is no instance.
 */
#include "mainscene/ReturnToIdlePatch.h"

#include "engine/anim/Animator.h"
#include "mainscene/KontrolaAnimacija.h"

using engine::AnimatorStateInfo;

void ReturnToIdlePatch::OnStateEnter(engine::Animator&, const AnimatorStateInfo& s, int) {
  if (KontrolaAnimacija::instance) KontrolaAnimacija::instance->VratiUIdlePoPotrebi(s.length);
}

void ReturnAnimDuration::OnStateEnter(engine::Animator&, const AnimatorStateInfo& s, int) {
  if (KontrolaAnimacija::instance) KontrolaAnimacija::instance->VratiSamoDuzinuAnimacije(s.length);
}

// The two styling states are told apart by name: the first only clears the "stajling" parameter,
// the second reports its length, and other states are ignored.
void ReturnAnimDurationDressUp::OnStateEnter(engine::Animator& a, const AnimatorStateInfo& s, int) {
  if (!KontrolaAnimacija::instance) return;
  if (s.IsName("46 Menja Stajling pocetak")) a.SetBool("stajling", false);
  else if (s.IsName("46 Menja Stajling kraj")) KontrolaAnimacija::instance->VratiSamoDuzinuAnimacije(s.length);
}

void UpaliTurpiju::OnStateEnter(engine::Animator&, const AnimatorStateInfo& s, int) {
  if (KontrolaAnimacija::instance) KontrolaAnimacija::instance->UpaliTurpiju(s.length);
}

// Pairs with OnStateEnter, so the file is also put away when the state is left before its length
// has run out.
void UpaliTurpiju::OnStateExit(engine::Animator&, const AnimatorStateInfo&, int) {
  if (KontrolaAnimacija::instance) KontrolaAnimacija::instance->UgasiTurpiju();
}

ENGINE_STATE_BEHAVIOUR(ReturnToIdlePatch);
ENGINE_STATE_BEHAVIOUR(ReturnAnimDuration);
ENGINE_STATE_BEHAVIOUR(ReturnAnimDurationDressUp);
ENGINE_STATE_BEHAVIOUR(UpaliTurpiju);
