/*
 * Registers the screen with the engine; its one action stands in the header.
 */
#include "mainscene/MikrofonEkranPrvaScenaAndroid2.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(MikrofonEkranPrvaScenaAndroid2, MikrofonEkran);
