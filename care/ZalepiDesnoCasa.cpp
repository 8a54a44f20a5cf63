/*
 * Registers the right glass; its fields and behaviour come from the CasaZaAlat template.
 */
#include "care/ZalepiDesnoCasa.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(ZalepiDesnoCasa, engine::Component)
    .Field(ENGINE_FIELD(ZalepiDesnoCasa, GlavnaKamera))
    .Field(ENGINE_FIELD(ZalepiDesnoCasa, xPoz))
    .Field(ENGINE_FIELD(ZalepiDesnoCasa, cetkica));
