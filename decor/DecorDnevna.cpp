#include "decor/DecorDnevna.h"

#include "decor/DecorKatalog.inc"
#include "engine/core/ClassRegistry.h"

template class DecorKatalog<DecorSobaDnevna>;

static const engine::ClassBuilder<DecorDnevna> kKlasa =
    DecorPolja(engine::ClassBuilder<DecorDnevna>("DecorDnevna").Base<engine::Component>());
