/*
 * Registers the fields of both components and runs a button's click listeners; interactable and
 * the active state are read at the click, so a button switched off after the press does not fire.
 */
#include "engine/ui/Button.h"

#include "engine/core/ClassRegistry.h"

namespace engine {

ENGINE_CLASS(Button, Component)
    .Field(ENGINE_FIELD(Button, interactable))
    .Field(ENGINE_FIELD(Button, onClick));

ENGINE_CLASS(EventTrigger, Component)
    .Field(ENGINE_FIELD(EventTrigger, pointerDown))
    .Field(ENGINE_FIELD(EventTrigger, pointerUp))
    .Field(ENGINE_FIELD(EventTrigger, pointerClick))
    .Field(ENGINE_FIELD(EventTrigger, beginDrag))
    .Field(ENGINE_FIELD(EventTrigger, drag))
    .Field(ENGINE_FIELD(EventTrigger, endDrag));

void Button::OnPointerClick(PointerEventData&) {
  if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace engine
