#pragma once
// The colouring engine: the open picture, its cleaned line art, the mode and
// colour, the area fill, undo steps kept as files, the finished test and the
// progress kept in the data folder. Files lie under the data folder:
// "/Original", "/Progress", "/Undo", "/ProgressSticker", "/Finished" and
// "/ImageForConsole" + "/Photo" + n + ".png".
//
// `rtSmall` is what the render camera sees (PaintLayers), shown on the
// paint plane; a bake copies it back into both planes.
#include <memory>
#include <string>

#include "creative/colouring/PaintFill.h"
#include "creative/colouring/PaintLayers.h"
#include "engine/core/Component.h"
#include "engine/picture/Texture2D.h"

class PaintControlLogic : public engine::Component {
 public:
  static constexpr int kVelicina = 512;  // small-screen pictures

  engine::Color32 whiteColor{255, 255, 255, 255};
  engine::Color32 blackColor{0, 0, 0, 255};
  engine::Color32 fill_color{235, 87, 87, 255};

  int korak = 0;
  bool canClick = false;
  bool doUndo = false;
  PaintMode mode = PaintMode::Brush;
  std::shared_ptr<engine::Texture2D> hitTex;   // the paint plane
  std::shared_ptr<engine::Texture2D> hitTex2;  // the second plane, behind it
  std::shared_ptr<engine::Texture2D> rtSmall;  // what the render camera sees
  std::shared_ptr<engine::Texture2D> pattern;  // the pattern overlay's picture
  bool patternOverlay = false, bucketOverlay = false;

  // Opens picture n (ScreensControl's number): its saved progress, else
  // its resource; cleans the line art on its first opening.
  bool SetUpPaintPlane(int n);
  // Fills the area under texture coordinate (u, v) and, in bucket, erase
  // and pattern mode, adds an undo step.
  void ClickOnPlaneFloodFill(float u, float v);
  void EndBrushPaint();
  void undoFunction();
  void resetFunction();
  void SaveCurrentProgress();
  void SetColor(engine::Color32 c);
  void bucketFunction();
  void eraseFunction();
  void brushFunction();
  void WaterFunction();
  void PatternFunction();
  void StickerFunction();
  // Pattern picture i ("ResourcesColoring/Paterni/" + i) for the overlay.
  void SetPattern(int i);
  // The finger's stroke in brush and watercolour mode, at texture
  // coordinate (u, v); the stroke ends at EndBrushPaint.
  void BrushStroke(float u, float v);
  // Saves progress, the sticker records and the pictures to share; k of
  // "/Finished" is the first free number.
  void shareFunction();

  bool finished() const { return zavrsena_; }
  int picture() const { return n_; }
  const PaintFill::Podloga& original() const { return osnova_; }

  static std::string Putanja(const std::string& folder, int k);
  static void DeleteUndoImages();
  const PaintLayers& layers() const { return slojevi_; }

 private:
  // A PNG of the data folder decoded at the picture's size, or nullptr.
  static std::shared_ptr<engine::Texture2D> Procitaj(const std::string& putanja);
  static bool Upisi(const std::string& folder, int k, const engine::Texture2D& t);
  static bool Upisi(const std::string& putanja, const engine::Texture2D& t);
  void PostaviLinije(int n);
  // Composes what the render camera sees into rtSmall, over `okvir`.
  void Prikazi(PaintLayers::Okvir okvir);
  void Ispeci();
  void AddToUndo();
  void SacuvajNapredak();
  void SaveStickerPosition(const std::string& kljuc);
  // rtSmall as a 512 x 512 red-green-blue picture, the library's thumbnail.
  std::shared_ptr<engine::Texture2D> Slicica() const;

  int n_ = -1;
  bool zavrsena_ = false;
  PaintFill::Podloga osnova_;
  PaintLayers slojevi_;
};
