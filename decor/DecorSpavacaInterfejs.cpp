/*
 * Connects the bedroom screen to the navigator, which it finds through
 * KontrolaProtokaKrozEkrane::instance, and asks it to open the bedroom; the screen's five buttons
 * are registered here too.
 */
#include "decor/DecorSpavacaInterfejs.h"

#include "decor/DecorInterfejs.inc"
#include "engine/core/ClassRegistry.h"

template class DecorInterfejs<DecorSpavaca>;

// Reads the instance on each call and keeps no pointer, so a replaced navigator is picked up.
KontrolaProtokaKrozEkrane* DecorSpavacaInterfejs::Navigator() const { return KontrolaProtokaKrozEkrane::instance.get(); }

void DecorSpavacaInterfejs::OtvoriSobu(KontrolaProtokaKrozEkrane& n) { n.UpaliSobuSpavacu(); }

static const engine::ClassBuilder<DecorSpavacaInterfejs> kKlasa =
    DecorInterfejsPolja(engine::ClassBuilder<DecorSpavacaInterfejs>("DecorSpavacaInterfejs").Base<engine::Component>())
        .Field(ENGINE_FIELD(DecorSpavacaInterfejs, btn_Lampe_Dugme))
        .Field(ENGINE_FIELD(DecorSpavacaInterfejs, btn_Kreveti_Dugme))
        .Field(ENGINE_FIELD(DecorSpavacaInterfejs, btn_Zid_Dugme))
        .Field(ENGINE_FIELD(DecorSpavacaInterfejs, btn_Posteljine_Dugme))
        .Field(ENGINE_FIELD(DecorSpavacaInterfejs, btn_Slike_Dugme));
