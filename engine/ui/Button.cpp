#include "engine/ui/Button.h"

#include "engine/core/ClassRegistry.h"

namespace engine {

ENGINE_CLASS(Button, Component)
    .Field("interactable", &Button::interactable)
    .Field("onClick", &Button::onClick);

ENGINE_CLASS(EventTrigger, Component)
    .Field("pointerDown", &EventTrigger::pointerDown)
    .Field("pointerUp", &EventTrigger::pointerUp)
    .Field("pointerClick", &EventTrigger::pointerClick)
    .Field("beginDrag", &EventTrigger::beginDrag)
    .Field("drag", &EventTrigger::drag)
    .Field("endDrag", &EventTrigger::endDrag);

void Button::OnPointerClick(PointerEventData&) {
  if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace engine
