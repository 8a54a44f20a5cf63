/*
 * Casts taps through Physics::Tap and sets a button's look through one helper, whose flag is false
 * for pressed and true for released.
 */
#include "startup/tutorial/ZrakTut.h"

#include "core/ButtonAnimationHelper.h"
#include "core/Konstante.h"
#include "core/Physics.h"
#include "engine/physics/Camera.h"

engine::GameObject* ZrakTut::Pogodak(const engine::Ref<engine::Camera>& kamera, engine::Vector3 tacka) {
  return Physics::Tap(kamera.get(), tacka);
}

engine::GameObject* ZrakTut::Pritisak(const engine::Ref<engine::Camera>& hud, engine::Vector3 tacka) {
  engine::GameObject* pogodak = Pogodak(hud, tacka);
  // A miss answers null and has no button to animate.
  if (pogodak) ButtonAnimationHelper::AnimacijaDugmeta(pogodak, false);
  return pogodak;
}

void ZrakTut::PustenIzgled(engine::GameObject* dugme) { ButtonAnimationHelper::AnimacijaDugmeta(dugme, true); }
