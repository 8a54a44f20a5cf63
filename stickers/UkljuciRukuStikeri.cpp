/*
 * Hides its hand on request; UkljuciRukuPregled reaches the method by name through SendMessage, so
 * both names must match.
 */
#include "stickers/UkljuciRukuStikeri.h"

#include "engine/core/ClassRegistry.h"

void UkljuciRukuStikeri::DeaktivirajRukuStikeri() {
  if (ruka) ruka->SetActive(false);
}

ENGINE_CLASS(UkljuciRukuStikeri, engine::Component)
    .Field(ENGINE_FIELD(UkljuciRukuStikeri, ruka))
    .Method(ENGINE_METHOD(UkljuciRukuStikeri, DeaktivirajRukuStikeri));
