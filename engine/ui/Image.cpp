#include "engine/ui/Image.h"

#include "engine/core/ClassRegistry.h"
#include "engine/gfx/TextureResources.h"

namespace engine {

ENGINE_CLASS(Image, Graphic)
    .Field("sprite", &Image::sprite)
    .Field("type", &Image::type)
    .Field("fillAmount", &Image::fillAmount_)
    .Field("fillMethod", &Image::fillMethod)
    .Field("fillOrigin", &Image::fillOrigin)
    .Field("fillClockwise", &Image::fillClockwise)
    .Field("preserveAspect", &Image::preserveAspect);

}  // namespace engine
