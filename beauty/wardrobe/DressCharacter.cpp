#include "beauty/wardrobe/DressCharacter.h"

#include "core/Konstante.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/SkinnedMeshRenderer.h"

void DressCharacter::PodesiBlendShapeove() {
  for (auto* deo : gameObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>())
    deo->SetBlendShapeWeight("Belly", Konstante::BellyBlendShapeWeight);
}

void DressCharacter::SetNewElementsBadgeMainInterface() {
  if (notifikacija) notifikacija->SetActive(false);
}

ENGINE_CLASS(DressCharacter, engine::Component)
    .Field(ENGINE_FIELD(DressCharacter, notifikacija))
    .Method(ENGINE_METHOD(DressCharacter, PodesiBlendShapeove))
    .Method(ENGINE_METHOD(DressCharacter, SetNewElementsBadgeMainInterface));
