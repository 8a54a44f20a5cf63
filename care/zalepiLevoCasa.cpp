/*
 * Registers zalepiLevoCasa with three fields, none declared by itself but inherited through
 * CasaZaAlat.
 */
#include "care/zalepiLevoCasa.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(zalepiLevoCasa, engine::Component)
    .Field(ENGINE_FIELD(zalepiLevoCasa, GlavnaKamera))
    .Field(ENGINE_FIELD(zalepiLevoCasa, xPoz))
    .Field(ENGINE_FIELD(zalepiLevoCasa, cetkica));
