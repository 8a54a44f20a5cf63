/*
 * Registers GasiDugmice and exposes `dugmici` for scenes to set.
 */
#include "core/GasiDugmice.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(GasiDugmice, engine::Component).Field(ENGINE_FIELD(GasiDugmice, dugmici));
