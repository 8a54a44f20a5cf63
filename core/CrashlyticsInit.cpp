/*
 * Registers CrashlyticsInit by name, with no fields or methods.
 */
#include "core/CrashlyticsInit.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(CrashlyticsInit, engine::Component);
