#include "decor/DecorKuhinja.h"

#include "decor/DecorKatalog.inc"
#include "engine/core/ClassRegistry.h"

template class DecorKatalog<DecorSobaKuhinja>;

static const engine::ClassBuilder<DecorKuhinja> kKlasa =
    DecorPolja(engine::ClassBuilder<DecorKuhinja>("DecorKuhinja").Base<engine::Component>());
