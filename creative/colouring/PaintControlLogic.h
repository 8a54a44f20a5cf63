#pragma once
// The colouring engine: the open picture, its cleaned line art, the mode and
// colour, the area fill, undo steps kept as files, the finished test and the
// progress kept in the data folder. Files lie under the data folder:
// "/Original", "/Progress" and "/Undo" + "/Photo" + n + ".png".
//
// STAND-IN, until the colouring scene's render camera lands: a bake is the
// paint plane's own texture (no brush strokes, patterns or stickers are
// drawn into it yet).
#include <memory>
#include <string>

#include "creative/colouring/PaintFill.h"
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
  std::shared_ptr<engine::Texture2D> hitTex;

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
  void bucketFunction() { mode = PaintMode::Bucket; }
  void eraseFunction();
  void brushFunction() { mode = PaintMode::Brush; }

  bool finished() const { return zavrsena_; }
  int picture() const { return n_; }
  const PaintFill::Podloga& original() const { return osnova_; }

  static std::string Putanja(const std::string& folder, int k);
  static void DeleteUndoImages();

 private:
  // A PNG of the data folder decoded at the picture's size, or nullptr.
  static std::shared_ptr<engine::Texture2D> Procitaj(const std::string& putanja);
  static bool Upisi(const std::string& folder, int k, const engine::Texture2D& t);
  void PostaviLinije(int n);
  void Ispeci();
  void AddToUndo();

  int n_ = -1;
  bool zavrsena_ = false;
  PaintFill::Podloga osnova_;
};
