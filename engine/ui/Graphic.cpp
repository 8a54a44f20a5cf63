/*
 * Tests whether a screen point hits a graphic: it must lie in the graphic's own rectangle and in
 * that of each enabled mask among its ancestors.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_CLASS(Graphic, Component)
    .Field(ENGINE_FIELD(Graphic, color))
    .Field(ENGINE_FIELD(Graphic, raycastTarget));
ENGINE_CLASS(Mask, Component).Field(ENGINE_FIELD(Mask, showMaskGraphic));
ENGINE_CLASS(RectMask2D, Component);

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
  auto* rt = rectTransform();
  return rt ? rt->rootCanvas() : nullptr;
}

bool Graphic::Raycast(Vector2 p) const {
  auto* rt = rectTransform();
  if (!rt || !rt->ContainsScreenPoint(p)) return false;
  // The walk starts at the parent, so a mask on the graphic's own object does not clip it. A mask
  // object without a RectTransform clips nothing.
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    GameObject& g = t->gameObject();
    auto* m = g.GetComponent<Mask>();
    auto* m2 = g.GetComponent<RectMask2D>();
    bool clips = (m && m->enabled()) || (m2 && m2->enabled());
    if (!clips) continue;
    auto* clipRect = g.GetComponent<RectTransform>();
    if (clipRect && !clipRect->ContainsScreenPoint(p)) return false;
  }
  return true;
}

}  // namespace engine
