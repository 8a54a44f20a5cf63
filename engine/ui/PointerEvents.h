#pragma once
// What the event system tells interface components about the pointer. A
// component takes an event by also inheriting the matching handler class:
//   class ShopList : public Component, public IBeginDragHandler, public IEndDragHandler {...};
// Press, release and click go to the nearest object, from the one under
// the pointer up through its parents, that has a handler for them; drags
// likewise, so a drag that starts on a button inside a scroll list moves
// the list.
#include "engine/base/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
  Vector2 position;       // screen pixels, origin bottom left
  Vector2 delta;          // moved since the previous frame
  Vector2 pressPosition;  // where the press began
  GameObject* pointerEnter = nullptr;  // the raycast target under the pointer
  GameObject* pointerPress = nullptr;  // what took the press
  GameObject* pointerDrag = nullptr;   // what takes the drag
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Sent on the press to what would take a drag (a scroll list stops gliding).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine
