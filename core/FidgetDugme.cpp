/*
 * Registers the two marker components, neither with fields or methods.
 */
#include "core/FidgetDugme.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(FidgetDugme, engine::Component);
ENGINE_CLASS(FreeShopDugme, engine::Component);
