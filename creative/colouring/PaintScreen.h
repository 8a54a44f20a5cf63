#pragma once
// The colouring scene's paint screen around the open picture: a tap on the
// picture ("PaintPlaneCol") fills the area under it; the pens pick the
// colour, the buttons the bucket, the eraser, undo and reset (through the
// are-you-sure dialog); the back button (and the back key) keeps the
// progress and goes back to the library.
//
// STAND-IN, until the paint screen lands: one page of pens from the
// 100-colour palette, no brushes, sprays, patterns, stickers, music button
// or purchases.
#include <string>
#include <vector>

#include "creative/colouring/EkranBojanke.h"
#include "creative/colouring/PaintFill.h"
#include "engine/base/Math.h"
#include "engine/gfx/MeshRenderer.h"

class CommunicationColoringPages;
class DialogsControl;
class PaintControlLogic;
class ScreensControl;
class SoundControl;

class PaintScreen : public EkranBojanke {
 public:
  static constexpr int kPocetnaBoja = 6;

  std::vector<engine::Color> penColors;            // the palette, 100 colours
  std::vector<engine::Ref<engine::GameObject>> pens;  // "Pen" + i; child 0 the swatch, child 1 the mark
  engine::Ref<engine::MeshRenderer> paintPlane;    // draws the open picture
  engine::Ref<PaintControlLogic> paintControl;
  engine::Ref<ScreensControl> screenControl;
  engine::Ref<DialogsControl> dialogCon;
  engine::Ref<SoundControl> soundCtrl;
  engine::Ref<CommunicationColoringPages> com;
  int PenLastOpen = kPocetnaBoja;
  int PenPatternLastOpen = 5;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  engine::Color32 ReturnColor(int i) const;
  void ResetImageFromDialog();
  void ContinueToLibraryScren();

 protected:
  bool CitaDodire() const override;
  void NazadPusten() override;
  void Klik(const std::string& ime, const engine::RaycastHit& hit) override;
  void Pritisnut(engine::GameObject& o, const engine::RaycastHit& hit) override;
  void Drzi(engine::GameObject& o, const engine::RaycastHit* hit) override;
  void Pusten(engine::GameObject& o) override;

 private:
  // The tool the pens paint with; the eraser sits on top of it.
  void Alat(PaintMode m);
  void IzaberiPen(int i);
  void Sacuvaj();

  PaintMode alat_ = PaintMode::Bucket;
  bool cetkom_ = false;  // a stroke under way
};
