/*
 * Shows one dialog of the list at a time and holds the scroll lists still behind it. EnableDialog
 * clears what is on, stops the lists and then switches the chosen dialog on; TurnOffAllDialogs
 * hides the dialogs and frees the lists. While enabled, the component answers the low-memory
 * signal with its own dialog.
 */
#include "creative/colouring/DialogsControl.h"

#include "creative/colouring/CommunicationColoringPages.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Runtime.h"

void DialogsControl::OnEnable() {
  engine::Runtime::lowMemory().Add(this, [this] { LowMemoryDialog(""); });
}

// The handler captures this, so it must be removed before the object goes away.
void DialogsControl::OnDisable() { engine::Runtime::lowMemory().Remove(this); }

void DialogsControl::Ugasi() {
  for (auto& d : dialogs)
    if (d) d->SetActive(false);
}

void DialogsControl::EnableDialog(int index) {
  Ugasi();
  for (auto& r : rectScrol)
    if (r) {
      r->StopMovement();
      r->setEnabled(false);
    }
  // The sign is tested before the cast, since -1 would become a huge size_t.
  if (index >= 0 && static_cast<size_t>(index) < dialogs.size() && dialogs[static_cast<size_t>(index)])
    dialogs[static_cast<size_t>(index)]->SetActive(true);
}

void DialogsControl::TurnOffAllDialogs() {
  Ugasi();
  for (auto& r : rectScrol)
    if (r) r->setEnabled(true);
}

ENGINE_CLASS(DialogsControl, engine::Component)
    .Field(ENGINE_FIELD(DialogsControl, dialogs))
    .Field(ENGINE_FIELD(DialogsControl, rectScrol))
    .Field(ENGINE_FIELD(DialogsControl, com))
    .Method(ENGINE_METHOD(DialogsControl, EnableDialog))
    .Method(ENGINE_METHOD(DialogsControl, LowMemoryDialog))
    .Method(ENGINE_METHOD(DialogsControl, TurnOffAllDialogs))
    .Static("dialogActive", &DialogsControl::dialogActive);
