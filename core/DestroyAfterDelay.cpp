/*
 * Starts a timed routine on enable that destroys the object; `vreme` is read once, as the wait
 * begins.
 */
#include "core/DestroyAfterDelay.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"

void DestroyAfterDelay::OnEnable() { StartCoroutine(Unisti()); }

engine::Routine DestroyAfterDelay::Unisti() {
  co_await engine::WaitForSeconds{vreme};
  engine::Destroy(&gameObject());
}

ENGINE_CLASS(DestroyAfterDelay, engine::Component).Field(ENGINE_FIELD(DestroyAfterDelay, vreme));
