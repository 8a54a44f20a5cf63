#include "core/DugmeSobaZaPregled.h"

#include <string>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "engine/core/ClassRegistry.h"

void DugmeSobaZaPregled::OnEnable() {
  if (!pozadinaDugmeta) return;
  bool pregledan = PlayerPrefs::HasKey("Ordinacija" + std::to_string(Konstante::level));
  pozadinaDugmeta->color = pregledan ? aktivnoBoja : neaktivnoBoja;
}

ENGINE_CLASS(DugmeSobaZaPregled, engine::Component)
    .Field(ENGINE_FIELD(DugmeSobaZaPregled, aktivnoBoja))
    .Field(ENGINE_FIELD(DugmeSobaZaPregled, neaktivnoBoja))
    .Field(ENGINE_FIELD(DugmeSobaZaPregled, pozadinaDugmeta));
