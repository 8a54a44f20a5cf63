#include "decor/DecorKupatilo.h"

#include "decor/DecorKatalog.inc"
#include "engine/core/ClassRegistry.h"

template class DecorKatalog<DecorSobaKupatilo>;

static const engine::ClassBuilder<DecorKupatilo> kKlasa =
    DecorPolja(engine::ClassBuilder<DecorKupatilo>("DecorKupatilo").Base<engine::Component>());
