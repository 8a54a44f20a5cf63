/*
 * Registers the loader and exposes its scene number as a field.
 */
#include "startup/loaders/LoaderKaSceni.h"

#include "engine/core/ClassRegistry.h"
ENGINE_CLASS(LoaderKaSceni, NapustajuciLoader).Field(ENGINE_FIELD(LoaderKaSceni, kojaScena));
