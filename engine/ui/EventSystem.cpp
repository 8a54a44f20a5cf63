/*
 * Turns one pointer sample per frame into press, drag, release and click calls on interface
 * objects. The input hook lays out the canvases and hands the sample to Process, which raycasts
 * for the top object and looks up its parents for a handler. What took the press and what takes
 * the drag are held in one shared PointerState from the press to the release. Handlers may destroy
 * objects or change the layout, so both are looked up again through Live after calls that could
 * have done so.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_CLASS(EventSystem, Component).Field(ENGINE_FIELD(EventSystem, pixelDragThreshold));

namespace {

struct PointerState {
  // Handed to every handler by reference. Its press and drag pointers are only copies of the two
  // refs below, renewed by fill before handlers run.
  PointerEventData data;
  Ref<GameObject> press, drag;
  bool tracking = false;  // a press is in progress
};

// The state is a function-local static, built on first use, so it is ready whichever static
// initialiser asks for it first.
PointerState& S() {
  static PointerState s;
  return s;
}

const bool kReset = ProcessState::Register([] { S() = PointerState{}; });

// After the input module's own step (its hook is added first: it loads
// first), and again before drawing so the renderer sees this frame's layout.
const int kInputHook = Runtime::AddHook(FramePhase::Input, [](double) {
  // Layout has to come before the raycast, or the sample would be tested against the rectangles of
  // an earlier frame.
  Canvas::ForceUpdateCanvases();
  Vector3 p = Input::mousePosition();
  EventSystem::Process({{p.x, p.y}, Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)});
});
const int kRenderHook = Runtime::AddHook(FramePhase::Render, [](double) { Canvas::ForceUpdateCanvases(); });

// An object can still be reachable through its ref while marked destroyed, so both cases come back
// as null.
GameObject* Live(const Ref<GameObject>& r) {
  GameObject* g = r.get();
  return g && !g->destroyed() ? g : nullptr;
}

// Every canvas from the graphic up to its root is switched on and takes
// taps: a nested canvas that is off is not shown, so it takes nothing.
bool TapsReach(const Graphic& g, const Canvas& root) {
  for (Transform* t = &g.transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) {
      if (!c->enabled() || !c->receivesTaps) return false;
      if (c == &root) break;
    }
  return true;
}

}  // namespace

int EventSystem::DragThreshold() {
  // The first enabled component decides and the rest are ignored. A negative value counts as 0,
  // which starts a drag on the press sample itself if the object takes drags.
  for (auto* e : GameObject::FindObjectsOfType<EventSystem>())
    if (e->enabled()) return std::max(0, e->pixelDragThreshold);
  return 10;
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 p) {
  std::vector<Graphic*> hits;
  auto canvases = Canvas::RootCanvasesBackToFront();
  // Both loops run backwards over lists ordered back to front, so the first hit is the top-most
  // one. RaycastTop relies on this when it takes hits.front().
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    if (!(*it)->receivesTaps) continue;
    auto graphics = (*it)->gameObject().GetComponentsInChildren<Graphic>();
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
      if ((*g)->raycastTarget && (*g)->enabled() && (*g)->Raycast(p) && TapsReach(**g, **it)) hits.push_back(*g);
  }
  return hits;
}

GameObject* EventSystem::RaycastTop(Vector2 p) {
  auto hits = RaycastAll(p);
  return hits.empty() ? nullptr : &hits.front()->gameObject();
}

bool EventSystem::IsPointerOverGameObject() {
  Vector3 p = Input::mousePosition();
  return RaycastTop({p.x, p.y}) != nullptr;
}

const PointerEventData& EventSystem::pointer() { return S().data; }

void EventSystem::Process(const PointerSample& sample) {
  PointerState& s = S();
  PointerEventData& d = s.data;
  // The delta needs the old position, so it is taken before the position is overwritten.
  d.delta = sample.position - d.position;
  d.position = sample.position;
  GameObject* hit = RaycastTop(sample.position);
  d.pointerEnter = hit;
  auto fill = [&] {
    d.pointerPress = Live(s.press);
    d.pointerDrag = Live(s.drag);
  };
  // A press begins (or ends) with nothing taking it yet.
  auto startOver = [&](bool pressing) {
    s.tracking = pressing;
    s.press = nullptr;
    s.drag = nullptr;
    d.dragging = false;
    d.eligibleForClick = pressing;
    fill();
  };

  if (sample.down) {
    // A finger can land far from where the pointer last was, and that jump must not count as
    // movement.
    d.delta = {};
    d.pressPosition = sample.position;
    startOver(true);
    // An object that handles presses comes first. With none up the parents, the nearest click
    // handler takes the press instead, so an object that only handles clicks can still match at
    // the release.
    GameObject* press = GetEventHandler<IPointerDownHandler>(hit);
    if (press) Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    else press = GetEventHandler<IPointerClickHandler>(hit);
    s.press = press;
    s.drag = GetEventHandler<IDragHandler>(hit);
    fill();
    if (GameObject* drag = Live(s.drag))
      Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
  }

  // A sample may be down and up at once. It then runs through the press, drag and release steps in
  // this one call.
  if (s.tracking && (sample.held || sample.up)) {
    fill();
    if (GameObject* drag = Live(s.drag)) {
      float t = float(DragThreshold());
      // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 100 >=
      // 100 and starts the drag, while (6, 7) gives 85 and does not.
      if (!d.dragging && (sample.position - d.pressPosition).sqrMagnitude() >= t * t) {
        d.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // The drag takes over: what took the press is let go without a click.
        GameObject* press = Live(s.press);
        // An object that takes both press and drag keeps its press, and so still gets its release
        // and possibly a click.
        if (press && press != drag) {
          Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
          s.press = nullptr;
          d.eligibleForClick = false;
          fill();
        }
      }
      // The frame that begins a drag also sends its movement. The drag target is looked up again
      // because OnBeginDrag may have destroyed it.
      if (d.dragging && (d.delta.x != 0 || d.delta.y != 0) && Live(s.drag))
        Execute<IDragHandler>(Live(s.drag), [&](IDragHandler& h) { h.OnDrag(d); });
    }
  }

  if (s.tracking && sample.up) {
    fill();
    GameObject* press = Live(s.press);
    if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    press = Live(s.press);
    // The raycast is repeated because the handlers above may have moved or removed what was under
    // the pointer.
    if (press && d.eligibleForClick && press == GetEventHandler<IPointerClickHandler>(RaycastTop(sample.position))) {
      ++d.clickCount;
      Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging)
      if (GameObject* drag = Live(s.drag)) Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    // Cleared last, so the release, click and end-drag handlers still see the press, the drag and
    // the dragging flag.
    startOver(false);
  }
}

}  // namespace engine
