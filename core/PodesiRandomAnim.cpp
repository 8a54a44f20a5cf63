/*
 * Draws one number per enabling and uses it as the index of the animation, its wait and its sound.
 * OnEnable sets the animator and starts PustiZvuk, which waits and then plays.
 */
#include "core/PodesiRandomAnim.h"

#include "core/Konstante.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"

void PodesiRandomAnim::OnEnable() {
  int k = engine::Random::Range(0, 4);
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetInteger("brojkaAnimacija", k);
  // A scene with fewer waits or sounds than animations plays no sound for the rest.
  if (static_cast<size_t>(k) < cekanja.size()) StartCoroutine(PustiZvuk(k));
}

engine::Routine PodesiRandomAnim::PustiZvuk(int k) {
  co_await engine::WaitForSeconds{cekanja[static_cast<size_t>(k)]};
  // Tested after the wait, so switching the sound off meanwhile silences it; a missing or empty
  // sound entry is skipped.
  if (static_cast<size_t>(k) < zvuciAnim.size() && zvuciAnim[static_cast<size_t>(k)] && Konstante::MasterSoundSwitch)
    zvuciAnim[static_cast<size_t>(k)]->Play();
}

ENGINE_CLASS(PodesiRandomAnim, engine::Component)
    .Field(ENGINE_FIELD(PodesiRandomAnim, zvuciAnim))
    .Field(ENGINE_FIELD(PodesiRandomAnim, cekanja));
