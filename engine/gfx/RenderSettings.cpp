/*
 * Hooks the ambient light into the process reset and the static registry during static
 * initialisation, so no caller has to.
 */
#include "engine/gfx/RenderSettings.h"

#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"

namespace engine {
namespace {
const bool kReset = ProcessState::Register([] { RenderSettings::ambientLight = RenderSettings::kDefaultAmbientLight; });
}  // namespace

ENGINE_STATICS(RenderSettings).Static("ambientLight", &RenderSettings::ambientLight);

}  // namespace engine
