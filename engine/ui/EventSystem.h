#pragma once
// Routes the primary pointer to interface objects. Each frame, after the
// input step samples the pointer, it lays out the canvases and finds the
// top-most raycast target under the pointer: canvases from the front
// (screen overlays over camera canvases, then higher sorting order, then
// later created), and within a canvas later siblings and children over
// earlier ones; a canvas whose taps are off (Canvas::receivesTaps) is
// passed over with the canvases nested in it. It then sends press,
// release, click and drag events (see PointerEvents.h). A click needs the
// release over the object that took the press, and is dropped once the
// pointer drags something else.
//
// Scenes may carry an "EventSystem" component to set "pixelDragThreshold"
// (how far the pointer moves before a press becomes a drag, 10 pixels by
// default); events are routed with or without one.
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

class EventSystem : public Component {
 public:
  int pixelDragThreshold = 10;

  // Whether the pointer is over a raycast target of a shown canvas.
  static bool IsPointerOverGameObject();
  // Raycast targets under a screen point, top-most first.
  static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
  static GameObject* RaycastTop(Vector2 screenPoint);

  // One pointer sample; the frame step passes the input module's.
  struct PointerSample {
    Vector2 position;
    bool down = false;  // went down this frame
    bool held = false;
    bool up = false;    // came up this frame
  };
  static void Process(const PointerSample& sample);
  // The pointer as the last Process saw it.
  static const PointerEventData& pointer();

  // The nearest object from `start` up through its parents with an
  // enabled component of handler class H.
  template <class H>
  static GameObject* GetEventHandler(GameObject* start);
  // Calls `fn` on every enabled component of `target` that is an H; false
  // when there is none (or the object is inactive).
  template <class H, class F>
  static bool Execute(GameObject* target, F fn);

 private:
  static int DragThreshold();
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* start) {
  for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
    GameObject& g = t->gameObject();
    if (!g.activeInHierarchy() || g.destroyed()) continue;
    for (auto& c : g.components())
      if (!c->destroyed() && c->enabled() && ComponentAs<H>(c.get())) return &g;
  }
  return nullptr;
}

template <class H, class F>
bool EventSystem::Execute(GameObject* target, F fn) {
  if (!target || target->destroyed() || !target->activeInHierarchy()) return false;
  bool any = false;
  auto comps = target->components();
  for (auto& c : comps) {
    if (c->destroyed() || !c->isActiveAndEnabled()) continue;
    if (auto* h = ComponentAs<H>(c.get())) {
      fn(*h);
      any = true;
    }
  }
  return any;
}

}  // namespace engine
