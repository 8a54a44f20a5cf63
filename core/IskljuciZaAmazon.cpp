/*
 * Registers the three switch components; only the last has a field for scenes to fill.
 */
#include "core/IskljuciZaAmazon.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(IskljuciAkoNijeAmazon, engine::Component);
ENGINE_CLASS(IskljuciZaAmazon, engine::Component);
ENGINE_CLASS(IskljuciZaAmazonSaUslovom, engine::Component)
    .Field(ENGINE_FIELD(IskljuciZaAmazonSaUslovom, testObjekat));
