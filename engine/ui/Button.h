#pragma once
// A button: a click (press and release over it) runs onClick while it is
// interactable. Code adds listeners (a lambda may carry an argument):
//   button->onClick.AddListener([this, entry] { OpenLevel(entry); });
// and scenes set calls per object (see UiEvent.h).
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  bool interactable = true;
  UiEvent<> onClick;

  // Held down by the pointer (the pressed look).
  bool isPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData&) override { pressed_ = interactable; }
  void OnPointerUp(PointerEventData&) override { pressed_ = false; }
  void OnPointerClick(PointerEventData&) override;
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

// Calls set per object for each pointer event that reaches its object
// (a scroll list's drag start and end, a press on a picture).
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  UiEvent<> pointerDown, pointerUp, pointerClick, beginDrag, drag, endDrag;

  void OnPointerDown(PointerEventData&) override { pointerDown.Invoke(); }
  void OnPointerUp(PointerEventData&) override { pointerUp.Invoke(); }
  void OnPointerClick(PointerEventData&) override { pointerClick.Invoke(); }
  void OnBeginDrag(PointerEventData&) override { beginDrag.Invoke(); }
  void OnDrag(PointerEventData&) override { drag.Invoke(); }
  void OnEndDrag(PointerEventData&) override { endDrag.Invoke(); }
};

}  // namespace engine
