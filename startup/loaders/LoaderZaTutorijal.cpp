/*
 * Registers the loader, whose empty splash message also silences that log line.
 */
#include "startup/loaders/LoaderZaTutorijal.h"

#include "engine/core/ClassRegistry.h"
ENGINE_CLASS(LoaderZaTutorijal, NapustajuciLoader);
