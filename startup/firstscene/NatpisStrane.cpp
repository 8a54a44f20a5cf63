/*
 * Reads blend shape 0 of the parent's skinned mesh every frame and deactivates the caption at the
 * first weight above zero; nothing here activates it again.
 */
#include "startup/firstscene/NatpisStrane.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/SkinnedMeshRenderer.h"

void NatpisStrane::Update() {
  engine::Transform* strana = transform().parent();
  auto* r = strana ? strana->gameObject().GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
  if (r && r->blendShapeCount() > 0 && r->GetBlendShapeWeight(0) > 0) gameObject().SetActive(false);
}

ENGINE_CLASS(NatpisStrane, engine::Component);
