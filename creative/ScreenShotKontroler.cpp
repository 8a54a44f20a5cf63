/*
 * Passes photo and gallery requests on to the screen navigator. Both go through Navigator, which
 * prefers the bound reference and falls back to the shared instance; with neither, the request
 * does nothing.
 */
#include "creative/ScreenShotKontroler.h"

#include "engine/core/ClassRegistry.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"

KontrolaProtokaKrozEkrane* ScreenShotKontroler::Navigator() const {
  return kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get();
}

void ScreenShotKontroler::Slikaj() {
  if (auto* n = Navigator()) n->UgasiSveBubblove();
}

void ScreenShotKontroler::Galerija() {
  if (auto* n = Navigator()) n->UpaliPraznaGalerijaDijalog();
}

ENGINE_CLASS(ScreenShotKontroler, engine::Component)
    .Field(ENGINE_FIELD(ScreenShotKontroler, kontrolaProtoka))
    .Method(ENGINE_METHOD(ScreenShotKontroler, Slikaj))
    .Method(ENGINE_METHOD(ScreenShotKontroler, Galerija));
