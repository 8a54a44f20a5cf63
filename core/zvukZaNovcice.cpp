/*
 * Hands two coin sounds to the shared KontrolaZvuka instance by their index. The index is read at
 * the call, so a changed field counts from the next sound; without the instance the event passes
 * silently.
 */
#include "core/zvukZaNovcice.h"

#include "core/KontrolaZvuka.h"
#include "engine/core/ClassRegistry.h"

void zvukZaNovcice::ZvukZaNovcic() {
  if (KontrolaZvuka::kontrolaZvuka) KontrolaZvuka::kontrolaZvuka->PustiZvukInterface(kojiZvuk);
}

void zvukZaNovcice::ZvukZaNovcicPokupljen() {
  if (KontrolaZvuka::kontrolaZvuka) KontrolaZvuka::kontrolaZvuka->PustiZvukInterface(kojiZvukPokupljen);
}

ENGINE_CLASS(zvukZaNovcice, engine::Component)
    .Field(ENGINE_FIELD(zvukZaNovcice, kojiZvuk))
    .Field(ENGINE_FIELD(zvukZaNovcice, kojiZvukPokupljen))
    .Method(ENGINE_METHOD(zvukZaNovcice, ZvukZaNovcic))
    .Method(ENGINE_METHOD(zvukZaNovcice, ZvukZaNovcicPokupljen));
