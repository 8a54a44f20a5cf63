#include "startup/firstscene/IntroStandIn.h"

#include "engine/core/ClassRegistry.h"
#include "mainscene/Komunikacija.h"

engine::Routine IntroStandIn::PozoviPostStart() {
  co_await engine::WaitForNextFrame{};
  if (Komunikacija::instance) Komunikacija::instance->PostStart();
}

ENGINE_CLASS(IntroStandIn, engine::Component);
