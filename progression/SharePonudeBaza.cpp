/*
 * Registers the share-offer base as a plain engine component.
 */
#include "progression/SharePonudeBaza.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(SharePonudeBaza, engine::Component);
