/*
 * Passes an animation event on to the scene's sound controller with the stored index; without a
 * controller it does nothing.
 */
#include "core/PustiZvukAnim.h"

#include "core/KontrolaZvuka.h"
#include "engine/core/ClassRegistry.h"

void PustiZvukAnim::PustiZvukAnimacija() {
  if (KontrolaZvuka::kontrolaZvuka) KontrolaZvuka::kontrolaZvuka->PustiZvukInterface(zvuk);
}

ENGINE_CLASS(PustiZvukAnim, engine::Component)
    .Field(ENGINE_FIELD(PustiZvukAnim, zvuk))
    .Method(ENGINE_METHOD(PustiZvukAnim, PustiZvukAnimacija));
