#include "decor/DecorSpavaca.h"

#include "decor/DecorKatalog.inc"
#include "engine/core/ClassRegistry.h"

template class DecorKatalog<DecorSobaSpavaca>;

static const engine::ClassBuilder<DecorSpavaca> kKlasa =
    DecorPolja(engine::ClassBuilder<DecorSpavaca>("DecorSpavaca").Base<engine::Component>()).Field(ENGINE_FIELD(DecorSpavaca, sheetShadowColor));
