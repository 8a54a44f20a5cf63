/*
 * Registers the loader, which keeps the base's steps and target unchanged.
 */
#include "startup/loaders/LoaderMiniIgre.h"

#include "engine/core/ClassRegistry.h"
ENGINE_CLASS(LoaderMiniIgre, NapustajuciLoader);
