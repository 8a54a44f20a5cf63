#include "engine/ui/Shadow.h"

#include "engine/core/ClassRegistry.h"

namespace engine {

ENGINE_CLASS(Shadow, Component)
    .Field("effectColor", &Shadow::effectColor)
    .Field("effectDistance", &Shadow::effectDistance)
    .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
ENGINE_CLASS(Outline, Shadow);

}  // namespace engine
