/*
 * Registers the loader, which changes only the base's target.
 */
#include "startup/loaders/LoaderZaPregled.h"

#include "engine/core/ClassRegistry.h"
ENGINE_CLASS(LoaderZaPregled, NapustajuciLoader);
