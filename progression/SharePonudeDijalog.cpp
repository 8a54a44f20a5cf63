/*
 * Registers this dialog with SharePonudeBaza as its parent class.
 */
#include "progression/SharePonudeDijalog.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(SharePonudeDijalog, SharePonudeBaza);
