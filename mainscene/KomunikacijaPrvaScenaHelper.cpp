#include "mainscene/KomunikacijaPrvaScenaHelper.h"

#include "engine/core/ClassRegistry.h"

void KomunikacijaPrvaScenaHelper::OnDestroy() { instance.Clear(this); }

ENGINE_CLASS(KomunikacijaPrvaScenaHelper, engine::Component)
    .Field(ENGINE_FIELD(KomunikacijaPrvaScenaHelper, mikrofonEkranAndroid))
    .Field(ENGINE_FIELD(KomunikacijaPrvaScenaHelper, mikrofonEkranAndroid2))
    .Field(ENGINE_FIELD(KomunikacijaPrvaScenaHelper, loader));
