#include "mainscene/KomunikacijaPrvaScenaHelper.h"

#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"

namespace {
const bool kReset = engine::ProcessState::Register([] { KomunikacijaPrvaScenaHelper::instance = nullptr; });
}  // namespace

void KomunikacijaPrvaScenaHelper::OnDestroy() {
  if (instance == this) instance = nullptr;
}

ENGINE_CLASS(KomunikacijaPrvaScenaHelper, engine::Component)
    .Field("mikrofonEkranAndroid", &KomunikacijaPrvaScenaHelper::mikrofonEkranAndroid)
    .Field("mikrofonEkranAndroid2", &KomunikacijaPrvaScenaHelper::mikrofonEkranAndroid2)
    .Field("loader", &KomunikacijaPrvaScenaHelper::loader);
