#include "UiFixture.h"

namespace uitest {
ENGINE_CLASS(Probe, engine::Component)
    .Method("Hit", &Probe::Hit)
    .Method("HitWith", &Probe::HitWith)
    .Method("Moved", &Probe::Moved);
}  // namespace uitest
