/*
 * Colours the button by whether a check is recorded for the current level.
 */
#include "core/DugmeSobaZaPregled.h"

#include <string>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/core/ClassRegistry.h"

void DugmeSobaZaPregled::OnEnable() { SetujBojuDugmetaZaPregled(); }

void DugmeSobaZaPregled::SetujBojuDugmetaZaPregled() {
  if (!pozadinaDugmeta) return;
  // Only the key's presence counts, not its value. The key depends on the level, so a level
  // without a record of its own turns the button back to the inactive colour.
  bool pregledan = Kljuc::Ordinacija(Konstante::level).Has();
  pozadinaDugmeta->color = pregledan ? aktivnoBoja : neaktivnoBoja;
}

ENGINE_CLASS(DugmeSobaZaPregled, engine::Component)
    .Field(ENGINE_FIELD(DugmeSobaZaPregled, aktivnoBoja))
    .Field(ENGINE_FIELD(DugmeSobaZaPregled, neaktivnoBoja))
    .Field(ENGINE_FIELD(DugmeSobaZaPregled, pozadinaDugmeta))
    .Method(ENGINE_METHOD(DugmeSobaZaPregled, SetujBojuDugmetaZaPregled));
