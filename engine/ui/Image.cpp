/*
 * Registers the picture's scene fields on top of Graphic's; fillAmount() clamps on reading, so a
 * loaded value beyond 0 to 1 still reads within it.
 */
#include "engine/ui/Image.h"

#include "engine/core/ClassRegistry.h"
#include "engine/gfx/TextureResources.h"

namespace engine {

ENGINE_CLASS(Image, Graphic)
    .Field(ENGINE_FIELD(Image, sprite))
    .Field(ENGINE_FIELD(Image, imageType))
    .Field(ENGINE_UNDERSCORE_FIELD(Image, fillAmount))
    .Field(ENGINE_FIELD(Image, fillMethod))
    .Field(ENGINE_FIELD(Image, fillOrigin))
    .Field(ENGINE_FIELD(Image, fillClockwise))
    .Field(ENGINE_FIELD(Image, preserveAspect));

}  // namespace engine
