/*
 * Turns touches on the colouring screen into calls on the paint engine and keeps the chosen tool
 * and pen. In brush and watercolour mode a press fills and starts a stroke, holding extends it and
 * the release ends it; in the other modes the picture reacts to a click. Buttons and pens are told
 * apart by object name in Klik, and tools other than the eraser are switched through Alat.
 */
#include "creative/colouring/PaintScreen.h"

#include "creative/colouring/CommunicationColoringPages.h"
#include "creative/colouring/DialogsControl.h"
#include "creative/colouring/PaintControlLogic.h"
#include "creative/colouring/ScreensControl.h"
#include "creative/colouring/SoundControl.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Material.h"

namespace {

constexpr size_t kPocetakBroja = 3;  // "Pen" + i

engine::GameObject* Dete(engine::GameObject* o, int i) {
  if (!o || i >= o->transform().childCount()) return nullptr;
  return &o->transform().GetChild(i)->gameObject();
}

}  // namespace

// An index outside penColors gives white, so there may be more pens than colours.
engine::Color32 PaintScreen::ReturnColor(int i) const {
  return i >= 0 && static_cast<size_t>(i) < penColors.size() ? engine::Color32::From(penColors[static_cast<size_t>(i)])
                                                             : engine::Color32{255, 255, 255, 255};
}

void PaintScreen::Awake() {
  for (size_t i = 0; i < pens.size(); ++i)
    if (auto* r = Dete(pens[i], 0) ? Dete(pens[i], 0)->GetComponent<engine::MeshRenderer>() : nullptr)
      if (auto m = r->material()) m->setColor(ReturnColor(static_cast<int>(i)).ToColor());
}

// References already set are kept and only empty ones looked up. Each enabling returns to the
// bucket but keeps the last pen.
void PaintScreen::OnEnable() {
  if (!com) com = CommunicationColoringPages::Nadji();
  if (!soundCtrl) soundCtrl = SoundControl::Nadji();
  Alat(PaintMode::Bucket);
}

void PaintScreen::Update() {
  // The engine opens a picture into a new texture; the plane follows it.
  if (paintPlane && paintControl && paintControl->rtSmall) {
    auto m = paintPlane->material();
    // Compared first, so the material is touched only when the engine's texture object has
    // changed.
    if (m && m->mainTexture() != paintControl->rtSmall) m->setMainTexture(paintControl->rtSmall);
  }
  EkranBojanke::Update();
}

void PaintScreen::Alat(PaintMode m) {
  // Remembered so that picking a pen can bring this tool back after the eraser.
  alat_ = m;
  if (PaintControlLogic* p = paintControl) {
    p->SetColor(ReturnColor(PenLastOpen));
    switch (m) {
      case PaintMode::Brush: p->brushFunction(); break;
      case PaintMode::WaterColor: p->WaterFunction(); break;
      case PaintMode::Pattern:
        p->SetPattern(PenPatternLastOpen);
        p->PatternFunction();
        break;
      default: p->bucketFunction(); break;
    }
  }
  // Also shows the pen's mark again, which the eraser hides.
  IzaberiPen(PenLastOpen);
}

// Sends the colour and shows the mark, the second child, of pen i alone; an index that fits no pen
// hides them all.
void PaintScreen::IzaberiPen(int i) {
  PenLastOpen = i;
  if (paintControl) paintControl->SetColor(ReturnColor(i));
  for (size_t k = 0; k < pens.size(); ++k)
    if (auto* oznaka = Dete(pens[k], 1)) oznaka->SetActive(static_cast<int>(k) == i);
}

bool PaintScreen::CitaDodire() const { return !DialogsControl::dialogActive; }

void PaintScreen::NazadPusten() {
  if (!DialogsControl::dialogActive) Sacuvaj();
}

// Progress is saved before the screen changes; ContinueToLibraryScren by itself leaves without
// saving.
void PaintScreen::Sacuvaj() {
  if (paintControl) paintControl->SaveCurrentProgress();
  ContinueToLibraryScren();
}

void PaintScreen::ContinueToLibraryScren() {
  if (screenControl) screenControl->EnableScreen(0);
}

void PaintScreen::ResetImageFromDialog() {
  if (paintControl) paintControl->resetFunction();
}

namespace {

// False without an engine too, so Pritisnut needs no null test of its own.
bool Cetkom(const PaintControlLogic* p) {
  return p && (p->mode == PaintMode::Brush || p->mode == PaintMode::WaterColor);
}

}  // namespace

void PaintScreen::Pritisnut(engine::GameObject& o, const engine::RaycastHit& hit) {
  PaintControlLogic* p = paintControl;
  if (o.name() != "PaintPlaneCol" || !Cetkom(p) || !p->canClick) return;
  // The press cuts its area out; the stroke shows only through it.
  p->ClickOnPlaneFloodFill(hit.textureCoord.x, hit.textureCoord.y);
  p->BrushStroke(hit.textureCoord.x, hit.textureCoord.y);
  // Set only when a press was accepted on the picture, so holding or releasing after any other
  // press does nothing.
  cetkom_ = true;
}

void PaintScreen::Drzi(engine::GameObject& /*o*/, const engine::RaycastHit* hit) {
  // With no hit under the finger the stroke is not extended but stays open until the release.
  if (cetkom_ && hit && paintControl) paintControl->BrushStroke(hit->textureCoord.x, hit->textureCoord.y);
}

void PaintScreen::Pusten(engine::GameObject& /*o*/) {
  if (!cetkom_) return;
  cetkom_ = false;
  if (paintControl) paintControl->EndBrushPaint();
}

void PaintScreen::Klik(const std::string& ime, const engine::RaycastHit& hit) {
  if (ime.find("Button") != std::string::npos && soundCtrl) soundCtrl->PustiZvuk(0);
  PaintControlLogic* p = paintControl;
  if (ime == "PaintPlaneCol") {
    // In brush and watercolour mode the press has already filled the area, so the click must not
    // fill it again.
    if (!p || !p->canClick || Cetkom(p)) return;
    p->ClickOnPlaneFloodFill(hit.textureCoord.x, hit.textureCoord.y);
    if (soundCtrl) soundCtrl->PustiZvuk(p->mode == PaintMode::Erase ? 3 : 1);
  } else if (ime.rfind("Pen", 0) == 0 && ime.size() > kPocetakBroja) {
    // "Pen12" gives 12; a bare "Pen" fails the size test above.
    const int i = std::atoi(ime.c_str() + kPocetakBroja);
    // Stored before Alat runs, since Alat reads the colour from PenLastOpen.
    PenLastOpen = i;
    if (p && p->mode == PaintMode::Erase) {
      Alat(alat_);  // a colour puts the eraser away
    } else {
      IzaberiPen(i);
    }
  } else if (ime == "BucketButton") {
    Alat(PaintMode::Bucket);
  } else if (ime == "BrushButton") {
    Alat(PaintMode::Brush);
  } else if (ime == "WatterColorButton") {
    Alat(PaintMode::WaterColor);
  } else if (ime == "PatternButton") {
    Alat(PaintMode::Pattern);
  } else if (ime == "EraseButton") {
    // Bypasses Alat on purpose of state: alat_ keeps the tool in use before, and PenLastOpen its
    // pen, while no pen is marked.
    if (p) p->eraseFunction();
    for (auto& pen : pens)
      if (auto* oznaka = Dete(pen, 1)) oznaka->SetActive(false);
  } else if (ime == "UndoButton") {
    if (p) p->undoFunction();
  } else if (ime == "ResetButton") {
    // Only opens the dialog; the picture is reset in ResetImageFromDialog.
    if (dialogCon) dialogCon->EnableDialog(0);
  } else if (ime == "BackButton") {
    Sacuvaj();
  }
}

ENGINE_CLASS(PaintScreen, engine::Component)
    .Field(ENGINE_FIELD(PaintScreen, HudCamera))
    .Field(ENGINE_FIELD(PaintScreen, penColors))
    .Field(ENGINE_FIELD(PaintScreen, pens))
    .Field(ENGINE_FIELD(PaintScreen, paintPlane))
    .Field(ENGINE_FIELD(PaintScreen, paintControl))
    .Field(ENGINE_FIELD(PaintScreen, screenControl))
    .Field(ENGINE_FIELD(PaintScreen, dialogCon))
    .Field(ENGINE_FIELD(PaintScreen, soundCtrl))
    .Field(ENGINE_FIELD(PaintScreen, com))
    .Method(ENGINE_METHOD(PaintScreen, ResetImageFromDialog))
    .Method(ENGINE_METHOD(PaintScreen, ContinueToLibraryScren));
