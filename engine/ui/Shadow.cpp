/*
 * Makes both effects known to the class registry; Outline adds no fields to Shadow's.
 */
#include "engine/ui/Shadow.h"

#include "engine/core/ClassRegistry.h"

namespace engine {

ENGINE_CLASS(Shadow, Component)
    .Field(ENGINE_FIELD(Shadow, effectColor))
    .Field(ENGINE_FIELD(Shadow, effectDistance))
    .Field(ENGINE_FIELD(Shadow, useGraphicAlpha));
ENGINE_CLASS(Outline, Shadow);

}  // namespace engine
