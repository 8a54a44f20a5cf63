/*
 * Registers the special shop's dialog with SharePonudeBaza as parent.
 */
#include "progression/SharePonudeDijalogPosebanShop.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(SharePonudeDijalogPosebanShop, SharePonudeBaza);
