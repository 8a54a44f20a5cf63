/*
 * Sets the button's pressed flag to the inverse of `on`, so false stores true. A null button, or
 * one without an animator or the parameter, is left alone.
 */
#include "core/ButtonAnimationHelper.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/values/Text.h"

void ButtonAnimationHelper::AnimacijaDugmeta(engine::GameObject* dugme, bool on) {
  if (!dugme) return;
  auto* animator = dugme->GetComponent<engine::Animator>();
  if (!animator || !animator->HasParameter("dugmePritisnuto")) return;
  // The state machine may spell the name its own way.
  for (const auto& p : animator->parameters())
    if (p.type == engine::AnimatorParameterType::Bool && engine::Text::EqualsIgnoreCase(p.name, "dugmePritisnuto"))
      animator->SetBool(p.name, !on);
}
