/*
 * Frees assets that nothing uses any more as soon as its object is enabled.
 */
#include "core/SaveLoadScenaSplashLogo.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Resources.h"

void SaveLoadScenaSplashLogo::OnEnable() { engine::Resources::UnloadUnusedAssets(); }

ENGINE_CLASS(SaveLoadScenaSplashLogo, engine::Component);
