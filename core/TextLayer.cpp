/*
 * Copies the layer name and order to the renderer on the same object; a later change of either
 * field shows only after another RefreshText.
 */
#include "core/TextLayer.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Renderer.h"

void TextLayer::RefreshText() {
  auto* renderer = gameObject().GetComponent<engine::Renderer>();
  if (!renderer) return;
  renderer->setSortingLayerName(NazivLayera);
  renderer->sortingOrder = sortingOrder;
}

ENGINE_CLASS(TextLayer, engine::Component)
    .Field(ENGINE_FIELD(TextLayer, NazivLayera))
    .Field(ENGINE_FIELD(TextLayer, sortingOrder))
    .Method(ENGINE_METHOD(TextLayer, RefreshText));
