/*
 * Registers the loader; all steps but the target are inherited.
 */
#include "startup/loaders/LoaderZaStikere.h"

#include "engine/core/ClassRegistry.h"
ENGINE_CLASS(LoaderZaStikere, NapustajuciLoader);
