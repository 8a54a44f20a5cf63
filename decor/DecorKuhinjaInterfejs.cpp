/*
 * Puts the kitchen object back at its local origin, opens the kitchen through the navigator, and
 * registers the screen's buttons and room reference alongside what DecorInterfejsPolja adds.
 */
#include "decor/DecorKuhinjaInterfejs.h"

#include "decor/DecorInterfejs.inc"
#include "engine/core/ClassRegistry.h"

template class DecorInterfejs<DecorKuhinja>;

void DecorKuhinjaInterfejs::ReturnObjects() {
  // The position is local, so the room returns to its parent's origin wherever that parent stands;
  // an empty reference is skipped.
  if (kuhinjaSoba3D) kuhinjaSoba3D->transform().setLocalPosition({0, 0, 0});
}

void DecorKuhinjaInterfejs::OtvoriSobu(KontrolaProtokaKrozEkrane& n) { n.UpaliSobuKuhinju(); }

static const engine::ClassBuilder<DecorKuhinjaInterfejs> kKlasa =
    DecorInterfejsPolja(engine::ClassBuilder<DecorKuhinjaInterfejs>("DecorKuhinjaInterfejs").Base<engine::Component>())
        .Field(ENGINE_FIELD(DecorKuhinjaInterfejs, btn_KuhElementi_Dugme))
        .Field(ENGINE_FIELD(DecorKuhinjaInterfejs, btn_Frizideri_Dugme))
        .Field(ENGINE_FIELD(DecorKuhinjaInterfejs, btn_Prozor_Dugme))
        .Field(ENGINE_FIELD(DecorKuhinjaInterfejs, btn_Zid_Dugme))
        .Field(ENGINE_FIELD(DecorKuhinjaInterfejs, btn_Stolnjak_Dugme))
        .Field(ENGINE_FIELD(DecorKuhinjaInterfejs, kuhinjaSoba3D));
