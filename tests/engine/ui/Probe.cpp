/*
 * Registers Probe's methods with the engine, so calls can find them by name.
 */
#include "UiFixture.h"

namespace uitest {
ENGINE_CLASS(Probe, engine::Component)
    .Method(ENGINE_METHOD(Probe, Hit))
    .Method(ENGINE_METHOD(Probe, HitWith))
    .Method(ENGINE_METHOD(Probe, Moved));
}  // namespace uitest
