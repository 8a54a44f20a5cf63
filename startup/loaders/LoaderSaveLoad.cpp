/*
 * Registers the loader, whose Start replaces the base's and loads nothing.
 */
#include "startup/loaders/LoaderSaveLoad.h"

#include "engine/core/ClassRegistry.h"
ENGINE_CLASS(LoaderSaveLoad, NapustajuciLoader);
