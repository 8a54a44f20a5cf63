/*
 * Makes the slowing random per physics step, so equal spins can end on different fields.
 */
#include "progression/wheeloffortunePosebanShop.h"

#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"

float wheeloffortunePosebanShop::Usporenje(float dt) const {
  // Where the base takes off 8, this takes 6.4 to 8.
  return ubrzanje * dt * brzina * engine::Random::Range(0.8f, 1.0f) / 5;
}

ENGINE_CLASS(wheeloffortunePosebanShop, wheeloffortune);
