/*
 * Counts water hits on one foam blob and acts on the third alone: hits one and two return early,
 * the third starts the shrink animation and UnistiObjekat, and later ones are ignored so neither
 * starts twice.
 */
#include "care/proveraKolizijePena.h"

#include "engine/anim/Animation.h"
#include "engine/core/ClassRegistry.h"

void proveraKolizijePena::OnParticleCollision(engine::GameObject*) {
  if (++brojKolizija < 3) return;
  // Later hits land while it shrinks; it goes only once.
  if (brojKolizija > 3) return;
  if (auto* a = gameObject().GetComponent<engine::Animation>()) a->Play("PenaReverse");
  StartCoroutine(UnistiObjekat());
}

engine::Routine proveraKolizijePena::UnistiObjekat() {
  // The wait leaves PenaReverse 0.1 seconds on screen before the object goes.
  co_await engine::WaitForSeconds{0.1f};
  engine::Destroy(gameObject());
}

ENGINE_CLASS(proveraKolizijePena, engine::Component)
    .Field(ENGINE_FIELD(proveraKolizijePena, brojKolizija))
    .Method(ENGINE_METHOD(proveraKolizijePena, OnParticleCollision));
