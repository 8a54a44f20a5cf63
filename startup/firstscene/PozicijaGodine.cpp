/*
 * Passes the label's world height to its animator every frame and, while that height is within 0.4
 * of zero, has the parent's SliderZvuk run its check.
 */
#include "startup/firstscene/PozicijaGodine.h"

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "startup/firstscene/SliderZvuk.h"

void PozicijaGodine::Update() {
  float y = transform().position().y;
  if (auto* a = gameObject().GetComponent<engine::Animator>()) a->SetFloat("Blend", y);
  // True on every frame spent in the band; ProveriSlider's own distance test prevents repeated
  // ticks.
  if (y > -0.4f && y < 0.4f && transform().parent())
    if (auto* tik = transform().parent()->gameObject().GetComponent<SliderZvuk>()) tik->ProveriSlider();
  if (logujPoziciju) engine::Log::Debug(std::to_string(y));
}

ENGINE_CLASS(PozicijaGodine, engine::Component).Field(ENGINE_FIELD(PozicijaGodine, logujPoziciju));
