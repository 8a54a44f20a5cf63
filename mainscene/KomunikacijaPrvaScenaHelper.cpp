#include "mainscene/KomunikacijaPrvaScenaHelper.h"

#include "engine/core/ClassRegistry.h"

void KomunikacijaPrvaScenaHelper::OnDestroy() { instance.Clear(this); }

ENGINE_CLASS(KomunikacijaPrvaScenaHelper, engine::Component)
    .Field("mikrofonEkranAndroid", &KomunikacijaPrvaScenaHelper::mikrofonEkranAndroid)
    .Field("mikrofonEkranAndroid2", &KomunikacijaPrvaScenaHelper::mikrofonEkranAndroid2)
    .Field("loader", &KomunikacijaPrvaScenaHelper::loader);
