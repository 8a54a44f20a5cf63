/*
 * Registers a component that carries one number and no behaviour.
 */
#include "core/ScaleScript.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(ScaleScript, engine::Component).Field(ENGINE_FIELD(ScaleScript, tempScale));
