/*
 * Copies the target's world position on each Update, leaving rotation and scale alone; without a
 * target nothing moves.
 */
#include "core/PratiDrugiTransform.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"

void PratiDrugiTransform::Update() {
  if (targetTrans) transform().setPosition(targetTrans->transform().position());
}

ENGINE_CLASS(PratiDrugiTransform, engine::Component).Field(ENGINE_FIELD(PratiDrugiTransform, targetTrans));
