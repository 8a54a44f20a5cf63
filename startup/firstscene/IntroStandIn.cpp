#include "startup/firstscene/IntroStandIn.h"

#include "engine/core/ClassRegistry.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/KomunikacijaPrvaScenaHelper.h"

namespace {
// A microphone screen of the first scene is up and the loader still off.
bool CekaMikrofon() {
  auto* h = KomunikacijaPrvaScenaHelper::instance.get();
  if (!h || (h->loader && h->loader->activeSelf())) return false;
  for (engine::GameObject* ekran : {h->mikrofonEkranAndroid.get(), h->mikrofonEkranAndroid2.get()})
    if (ekran && ekran->activeInHierarchy()) return true;
  return false;
}
}  // namespace

engine::Routine IntroStandIn::PozoviPostStart() {
  co_await engine::WaitForNextFrame{};
  co_await engine::WaitWhile{CekaMikrofon};
  if (Komunikacija::instance) Komunikacija::instance->PostStart();
}

ENGINE_CLASS(IntroStandIn, engine::Component);
