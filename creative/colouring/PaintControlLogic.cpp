#include "creative/colouring/PaintControlLogic.h"

#include "core/PlayerPrefs.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/gfx/TextureResources.h"
#include "engine/store/Files.h"

using engine::Files;
using engine::Texture2D;

namespace {

std::string Broj(int n) { return std::to_string(n); }

}  // namespace

std::string PaintControlLogic::Putanja(const std::string& folder, int k) {
  return engine::DataFolder::PathText() + "/" + folder + "/Photo" + Broj(k) + ".png";
}

void PaintControlLogic::DeleteUndoImages() {
  const std::string f = engine::DataFolder::PathText() + "/Undo";
  if (Files::FolderExists(f)) Files::DeleteFolder(f);
}

std::shared_ptr<Texture2D> PaintControlLogic::Procitaj(const std::string& putanja) {
  if (!Files::Exists(putanja)) return nullptr;
  auto t = Texture2D::Create(kVelicina, kVelicina);
  // A damaged, truncated or wrongly sized file is not a picture of ours.
  if (!t->LoadImage(Files::ReadAllBytes(putanja)) || t->width() != kVelicina || t->height() != kVelicina) {
    engine::Log::Warning("colouring: " + putanja + " is not a " + Broj(kVelicina) + "-pixel picture");
    return nullptr;
  }
  return t;
}

bool PaintControlLogic::Upisi(const std::string& folder, int k, const Texture2D& t) {
  Files::CreateFolder(engine::DataFolder::PathText() + "/" + folder);
  const auto png = t.EncodeToPNG();
  return !png.empty() && Files::WriteAllBytes(Putanja(folder, k), png);
}

bool PaintControlLogic::SetUpPaintPlane(int n) {
  engine::Log::Debug("Otvara sliku " + Broj(n));
  canClick = false;
  n_ = n;
  zavrsena_ = false;
  std::shared_ptr<Texture2D> t;
  if (PlayerPrefs::HasKey("progres" + Broj(n))) t = Procitaj(Putanja("Progress", n));
  if (t) {
    engine::Log::Debug("Palim profres " + Broj(n));
  } else {
    engine::Log::Debug("Palim original " + Broj(n));
    auto izvor = engine::TextureResources::Load("ResourcesColoring/SmallImages/" + Broj(n));
    if (!izvor || izvor->width() != kVelicina || izvor->height() != kVelicina) return false;
    // The resource is shared; the page paints into its own copy.
    t = std::make_shared<Texture2D>(*izvor);
  }
  t->setFilterMode(engine::FilterMode::Point);
  t->setWrapMode(engine::WrapMode::Clamp);
  hitTex = t;
  PostaviLinije(n);
  korak = 0;
  DeleteUndoImages();
  Ispeci();
  AddToUndo();
  canClick = osnova_.ispravna();
  return canClick;
}

void PaintControlLogic::PostaviLinije(int n) {
  if (PlayerPrefs::HasKey("SavedOriginal" + Broj(n))) {
    if (auto o = Procitaj(Putanja("Original", n))) {
      osnova_ = PaintFill::Podloga::Od(o->GetPixels(), kVelicina, kVelicina);
      return;
    }
    // The mark without its file (or with a damaged one): open it as the
    // first time, so no other picture's lines are left behind.
    PlayerPrefs::DeleteKey("SavedOriginal" + Broj(n));
  }
  auto boje = hitTex->GetPixels();
  PaintFill::OcistiLinije(boje, 0.85f);
  hitTex->SetPixels(boje);
  hitTex->Apply();
  osnova_ = PaintFill::Podloga::Od(std::move(boje), kVelicina, kVelicina);
  // The mark follows the file: a failed write leaves the next opening a first one.
  if (Upisi("Original", n, *hitTex)) PlayerPrefs::SetString("SavedOriginal" + Broj(n), "sss");
}

void PaintControlLogic::SetColor(engine::Color32 c) {
  fill_color = c;
  if (mode == PaintMode::Erase) mode = PaintMode::None;
}

void PaintControlLogic::eraseFunction() {
  mode = PaintMode::Erase;
  fill_color = whiteColor;
}

void PaintControlLogic::ClickOnPlaneFloodFill(float u, float v) {
  if (!hitTex || !osnova_.ispravna()) return;
  int x = 0, y = 0;
  PaintFill::Piksel(u, v, hitTex->width(), hitTex->height(), x, y);
  const bool prekriva = mode == PaintMode::Bucket || mode == PaintMode::Erase || mode == PaintMode::Pattern;
  const engine::Color boja =
      prekriva ? fill_color.ToColor()
               : engine::Color{float(blackColor.r), float(blackColor.g), float(blackColor.b), 0};
  if (hitTex->width() == osnova_.W && hitTex->height() == osnova_.H) {
    std::span<engine::Color32> px(hitTex->mutableData(), static_cast<size_t>(osnova_.W) * osnova_.H);
    PaintFill::Popuni(px, osnova_, x, y, mode, boja);
  }
  hitTex->Apply();
  if (prekriva) EndBrushPaint();
}

void PaintControlLogic::EndBrushPaint() {
  Ispeci();
  ++korak;
  AddToUndo();
}

void PaintControlLogic::Ispeci() {
  if (!hitTex) return;
  doUndo = false;
  const bool bio = zavrsena_;
  zavrsena_ = PaintFill::Zavrsena(hitTex->pixels());
  if (zavrsena_ && !bio && n_ >= 0 && !PlayerPrefs::HasKey("CheckFinish" + Broj(n_)))
    PlayerPrefs::SetString("CheckFinish" + Broj(n_), "sss");
}

void PaintControlLogic::AddToUndo() {
  if (hitTex) Upisi("Undo", korak, *hitTex);
}

void PaintControlLogic::undoFunction() {
  if (doUndo || !hitTex) return;
  doUndo = true;
  if (korak - 1 < 0) {
    engine::Log::Debug("Nije Nasao taj korak " + Broj(korak - 1));
    korak = 0;
  } else if (auto t = Procitaj(Putanja("Undo", korak - 1))) {
    hitTex->SetPixels32(t->pixels());
    hitTex->Apply();
    Files::DeleteFile(Putanja("Undo", korak));
    --korak;
  }
  Ispeci();
}

void PaintControlLogic::resetFunction() {
  if (!hitTex) return;
  if (auto o = Procitaj(Putanja("Original", n_))) {
    hitTex->SetPixels32(o->pixels());
    hitTex->Apply();
  }
  if (n_ >= 0) PlayerPrefs::DeleteKey("CheckFinish" + Broj(n_));
  zavrsena_ = false;
  DeleteUndoImages();
  korak = 0;
  Ispeci();
  AddToUndo();
}

void PaintControlLogic::SaveCurrentProgress() {
  if (!hitTex || n_ < 0) return;
  if (Upisi("Progress", n_, *hitTex)) PlayerPrefs::SetString("progres" + Broj(n_), "sss");
}

ENGINE_CLASS(PaintControlLogic, engine::Component)
    .Method(ENGINE_METHOD(PaintControlLogic, bucketFunction))
    .Method(ENGINE_METHOD(PaintControlLogic, eraseFunction))
    .Method(ENGINE_METHOD(PaintControlLogic, brushFunction))
    .Method(ENGINE_METHOD(PaintControlLogic, EndBrushPaint))
    .Method(ENGINE_METHOD(PaintControlLogic, undoFunction))
    .Method(ENGINE_METHOD(PaintControlLogic, resetFunction))
    .Method(ENGINE_METHOD(PaintControlLogic, SaveCurrentProgress));
