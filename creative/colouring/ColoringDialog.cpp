/*
 * Ties the dialogs' shared state to their being switched on and off: OnEnable raises dialogActive
 * and looks up helpers that are not bound, OnDisable lowers it. A release reaches Klik, which
 * plays the click and passes the name to the dialog's Radi, where it is matched by a part of the
 * name.
 */
#include "creative/colouring/ColoringDialog.h"

#include "creative/colouring/CommunicationColoringPages.h"
#include "creative/colouring/DialogsControl.h"
#include "creative/colouring/PaintScreen.h"
#include "creative/colouring/SoundControl.h"
#include "engine/core/ClassRegistry.h"

namespace {
bool Ima(const std::string& ime, const char* deo) { return ime.find(deo) != std::string::npos; }
void Prikazi(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void ColoringDialog::OnEnable() {
  DialogsControl::dialogActive = true;
  if (!com) com = CommunicationColoringPages::Nadji();
  if (!soundCtrl) soundCtrl = SoundControl::Nadji();
}

void ColoringDialog::OnDisable() { DialogsControl::dialogActive = false; }

// Closing goes through the switcher when there is one, because that also lets the lists scroll
// again. Without it the dialog switches off its own object.
void ColoringDialog::Zatvori() {
  if (dialogCon) dialogCon->TurnOffAllDialogs();
  else gameObject().SetActive(false);
}

void ColoringDialog::Klik(const std::string& ime, const engine::RaycastHit&) {
  if (Ima(ime, "Button") && soundCtrl) soundCtrl->PustiZvuk(0);
  Radi(ime);
}

void AreYouSureDialog::OnEnable() {
  ColoringDialog::OnEnable();
  Prikazi(coinsHolderDugme, false);
  Prikazi(mainCam, false);
}

// Brings back what OnEnable hid, whether the dialog was closed by a button or by the back key.
void AreYouSureDialog::OnDisable() {
  ColoringDialog::OnDisable();
  Prikazi(coinsHolderDugme, true);
  Prikazi(mainCam, true);
}

void AreYouSureDialog::Radi(const std::string& ime) {
  if (Ima(ime, "CloseButton") || Ima(ime, "NoButton")) {
    Zatvori();
  } else if (Ima(ime, "YesButton")) {
    // Closing comes first and does not depend on the paint screen, so a missing one still leaves
    // the dialog closed.
    Zatvori();
    if (paintScreen) paintScreen->ResetImageFromDialog();
  }
}

void LowMemoDialog::Radi(const std::string& ime) {
  if (Ima(ime, "CloseButton") || Ima(ime, "OkButton")) Zatvori();
}

ENGINE_CLASS(ColoringDialog, engine::Component)
    .Field(ENGINE_FIELD(ColoringDialog, HudCamera))
    .Field(ENGINE_FIELD(ColoringDialog, com))
    .Field(ENGINE_FIELD(ColoringDialog, dialogCon))
    .Field(ENGINE_FIELD(ColoringDialog, soundCtrl));

ENGINE_CLASS(AreYouSureDialog, ColoringDialog)
    .Field(ENGINE_FIELD(AreYouSureDialog, paintScreen))
    .Field(ENGINE_FIELD(AreYouSureDialog, coinsHolderDugme))
    .Field(ENGINE_FIELD(AreYouSureDialog, mainCam));

ENGINE_CLASS(LowMemoDialog, ColoringDialog);
