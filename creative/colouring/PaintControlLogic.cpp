/*
 * Carries one colouring page from opening to saving and sharing. SetUpPaintPlane loads the picture
 * into hitTex and prepares osnova_, the base for fills. Strokes gather in slojevi_; Prikazi
 * composes them with hitTex into rtSmall, and Ispeci bakes that result back into hitTex and clears
 * the layers. A finished action then raises korak and writes the baked page to the "Undo" folder,
 * so the file numbered korak holds the page as it stands. Marks in Kljuc tell which saved pictures
 * to look for on disk.
 */
#include "creative/colouring/PaintControlLogic.h"

#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "creative/colouring/SoundControl.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/gfx/TextureResources.h"
#include "engine/picture/TextureScale.h"
#include "engine/store/Files.h"

using engine::Files;
using engine::Texture2D;
using engine::TextureFormat;

namespace {

std::string Broj(int n) { return std::to_string(n); }

std::string Folder(const std::string& ime) { return engine::DataFolder::PathText() + "/" + ime; }

// A picture of the page's size, point-sampled and clamped as the planes are.
std::shared_ptr<Texture2D> Ravna(TextureFormat f = TextureFormat::RGBA32) {
  auto t = Texture2D::Create(PaintControlLogic::kVelicina, PaintControlLogic::kVelicina, f);
  t->setFilterMode(engine::FilterMode::Point);
  t->setWrapMode(engine::WrapMode::Clamp);
  return t;
}

// The game's mark in the bottom right corner, on the shared picture only.
void Potpisi(Texture2D& t) {
  auto znak = engine::TextureResources::Load("Sprites/Bojanke/Vodeni");
  if (!znak) return;
  // Leaves 8 pixels to the right edge: a mark 200 wide on a picture 1024 wide starts at x = 816.
  const int x0 = t.width() - znak->width() - 8, y0 = 8;
  for (int y = 0; y < znak->height(); ++y)
    for (int x = 0; x < znak->width(); ++x) {
      const engine::Color32 z = znak->GetPixel32(x, y);
      // A mark larger than the picture makes x0 negative or runs over the top, so those pixels are
      // skipped.
      if (z.a == 0 || x0 + x < 0 || y0 + y >= t.height()) continue;
      const engine::Color32 d = t.GetPixel32(x0 + x, y0 + y);
      // Blends by the mark's alpha, with 127 added to round to the nearest: 200 over 100 at alpha
      // 128 gives (25600 + 12700 + 127) / 255 = 150.
      const auto mesaj = [&](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>((a * z.a + b * (255 - z.a) + 127) / 255);
      };
      t.SetPixel32(x0 + x, y0 + y, {mesaj(z.r, d.r), mesaj(z.g, d.g), mesaj(z.b, d.b), 255});
    }
}

// Stops both loops, since the mode may have changed after the stroke began and no longer tell
// which one is playing.
void ZaustaviPotez() {
  if (auto* z = SoundControl::Nadji()) {
    z->ZaustaviLoop(10);
    z->ZaustaviLoop(9);
  }
}

}  // namespace

// Putanja("Undo", 3) ends in "/Undo/Photo3.png".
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
  Files::CreateFolder(Folder(folder));
  return Upisi(Putanja(folder, k), t);
}

// An empty encoding counts as a failure and leaves a file already at the path untouched.
bool PaintControlLogic::Upisi(const std::string& putanja, const Texture2D& t) {
  const auto png = t.EncodeToPNG();
  return !png.empty() && Files::WriteAllBytes(putanja, png);
}

// Opens picture n and returns whether it can be painted. canClick is lowered first and raised at
// the very end, so the early return leaves it off as well.
bool PaintControlLogic::SetUpPaintPlane(int n) {
  engine::Log::Debug("Otvara sliku " + Broj(n));
  canClick = false;
  n_ = n;
  zavrsena_ = false;
  std::shared_ptr<Texture2D> t;
  // Progress that cannot be read gives null here, and the page opens from the stock picture
  // instead.
  if (Kljuc::progres(n).Has()) t = Procitaj(Putanja("Progress", n));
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
  hitTex2 = Ravna();
  if (auto prazna = engine::TextureResources::Load("ResourcesColoring/testPraznaSmall");
      prazna && prazna->width() == kVelicina && prazna->height() == kVelicina)
    hitTex2->SetPixels32(prazna->pixels());
  else
    hitTex2->SetPixels32(std::vector<engine::Color32>(static_cast<size_t>(kVelicina) * kVelicina, {0, 0, 0, 0}));
  hitTex2->Apply();
  if (!rtSmall) rtSmall = Ravna();
  slojevi_.Velicina(kVelicina, kVelicina);
  // Must come before Ispeci: on a first opening it cleans the lines in hitTex, and the cleaned
  // page has to become undo step 0. It also stores hitTex2 while that is still the blank picture.
  PostaviLinije(n);
  korak = 0;
  // Undo names carry no picture number, so steps left by another page would pass for steps of this
  // one.
  DeleteUndoImages();
  Ispeci();
  AddToUndo();
  canClick = osnova_.ispravna();
  return canClick;
}

// Takes the fill base from the kept original where there is one, because hitTex may already hold
// painted progress. On a first opening it cleans hitTex itself and keeps the result as that
// original, which resetFunction reads later.
void PaintControlLogic::PostaviLinije(int n) {
  if (Kljuc::SavedOriginal(n).Has()) {
    if (auto o = Procitaj(Putanja("Original", n))) {
      osnova_ = PaintFill::Podloga::Od(o->GetPixels(), kVelicina, kVelicina);
      return;
    }
    // The mark without its file (or with a damaged one): open it as the
    // first time, so no other picture's lines are left behind.
    Kljuc::SavedOriginal(n).Delete();
  }
  auto boje = hitTex->GetPixels();
  PaintFill::OcistiLinije(boje, 0.85f);
  hitTex->SetPixels(boje);
  hitTex->Apply();
  osnova_ = PaintFill::Podloga::Od(std::move(boje), kVelicina, kVelicina);
  // The mark follows the files: a failed write leaves the next opening a first one.
  Files::CreateFolder(Folder("Test"));
  if (Upisi("Original", n, *hitTex) && Upisi(Folder("Test") + "/Photo.png", *hitTex2))
    Kljuc::SavedOriginal(n).Set("sss");
}

// Erasing relies on fill_color being whiteColor, so picking a colour has to leave that mode; the
// mode stays None until a tool is chosen.
void PaintControlLogic::SetColor(engine::Color32 c) {
  fill_color = c;
  if (mode == PaintMode::Erase) mode = PaintMode::None;
}

void PaintControlLogic::bucketFunction() {
  mode = PaintMode::Bucket;
  bucketOverlay = true;
}

// Erasing is a flood fill with whiteColor and takes the same path as the bucket in
// ClickOnPlaneFloodFill.
void PaintControlLogic::eraseFunction() {
  mode = PaintMode::Erase;
  fill_color = whiteColor;
  bucketOverlay = true;
}

void PaintControlLogic::brushFunction() {
  mode = PaintMode::Brush;
  patternOverlay = bucketOverlay = false;
}

void PaintControlLogic::WaterFunction() {
  mode = PaintMode::WaterColor;
  patternOverlay = bucketOverlay = false;
}

void PaintControlLogic::PatternFunction() {
  mode = PaintMode::Pattern;
  patternOverlay = true;
}

void PaintControlLogic::StickerFunction() {
  mode = PaintMode::Sticker;
  patternOverlay = bucketOverlay = false;
}

void PaintControlLogic::SetPattern(int i) {
  auto t = engine::TextureResources::Load("ResourcesColoring/Paterni/" + Broj(i));
  if (!t) {
    engine::Log::Warning("colouring: no pattern " + Broj(i));
    return;
  }
  // Replaced after a successful load, so an unknown index keeps the pattern in use.
  pattern = t;
}

// Composes the given part of the page into rtSmall and leaves hitTex as it is, so it can run for
// each dab. A hitTex whose size differs from the layers' is refused.
void PaintControlLogic::Prikazi(PaintLayers::Okvir okvir) {
  if (!hitTex || !rtSmall || hitTex->width() != slojevi_.W() || hitTex->height() != slojevi_.H()) return;
  PaintLayers::Ulaz u;
  u.slika = hitTex->pixels();
  if (hitTex2) u.ispod = hitTex2->pixels();
  u.sara = patternOverlay ? pattern.get() : nullptr;
  u.bojaVidljiva = bucketOverlay;
  u.boja = fill_color;
  std::span<engine::Color32> izlaz(rtSmall->mutableData(), static_cast<size_t>(slojevi_.W()) * slojevi_.H());
  slojevi_.Slozi(u, okvir, izlaz);
  rtSmall->Apply();
}

void PaintControlLogic::BrushStroke(float u, float v) {
  if (!hitTex || (mode != PaintMode::Brush && mode != PaintMode::WaterColor)) return;
  int x = 0, y = 0;
  PaintFill::Piksel(u, v, slojevi_.W(), slojevi_.H(), x, y);
  const bool sprej = mode == PaintMode::WaterColor;
  // Asked before Povuci adds the dab, so the sound loop starts with the first dab of a stroke and
  // not again with the following ones.
  if (!slojevi_.uPotezu())
    if (auto* z = SoundControl::Nadji()) z->PustiLoop(sprej ? 10 : 9);
  // The dab's centre follows the finger within the pixel it is on.
  const float fx = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(slojevi_.W());
  const float fy = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(slojevi_.H());
  // Composes again just the frame that Povuci returns, while fills and baking go over the whole
  // page with Sve.
  Prikazi(slojevi_.Povuci(fx, fy, sprej ? PaintLayers::kSprej : PaintLayers::kOlovka, fill_color));
}

void PaintControlLogic::ClickOnPlaneFloodFill(float u, float v) {
  if (!hitTex || !osnova_.ispravna()) return;
  int x = 0, y = 0;
  PaintFill::Piksel(u, v, hitTex->width(), hitTex->height(), x, y);
  // Bucket, eraser and pattern fills are complete steps: they are baked and get an undo file at
  // once. In the other modes the fill gets blackColor with alpha 0 and the page is merely redrawn,
  // so korak stays as it is.
  const bool prekriva = mode == PaintMode::Bucket || mode == PaintMode::Erase || mode == PaintMode::Pattern;
  const engine::Color boja =
      prekriva ? fill_color.ToColor()
               : engine::Color{float(blackColor.r), float(blackColor.g), float(blackColor.b), 0};
  if (hitTex->width() == osnova_.W && hitTex->height() == osnova_.H) {
    std::span<engine::Color32> px(hitTex->mutableData(), static_cast<size_t>(osnova_.W) * osnova_.H);
    PaintFill::Popuni(px, osnova_, x, y, mode, boja);
  }
  hitTex->Apply();
  if (prekriva) {
    // Bake, raise korak, then write, in this order, so the new file shows the page after the
    // action. On a fresh page Photo0 is the opening state and Photo1 the first fill.
    Ispeci();
    ++korak;
    AddToUndo();
  } else {
    Prikazi(slojevi_.Sve());
  }
}

// Meant to be called once at the end of a stroke, as each call adds an undo step whether or not a
// dab was laid.
void PaintControlLogic::EndBrushPaint() {
  ZaustaviPotez();
  Ispeci();
  ++korak;
  AddToUndo();
}

// Makes the composed page the new ground for painting. It also lowers doUndo and checks for a
// finished picture, so opening, undo and reset end with it too.
void PaintControlLogic::Ispeci() {
  if (!hitTex) return;
  Prikazi(slojevi_.Sve());
  if (rtSmall && rtSmall->width() == hitTex->width() && rtSmall->height() == hitTex->height()) {
    hitTex->SetPixels32(rtSmall->pixels());
    hitTex->Apply();
    if (hitTex2) {
      hitTex2->SetPixels32(rtSmall->pixels());
      hitTex2->Apply();
    }
  }
  // Drops the overlay that does not belong to the current mode.
  if (mode == PaintMode::Pattern)
    bucketOverlay = false;
  else
    patternOverlay = false;
  // The layers are cleared after their content has been copied into hitTex; earlier, the stroke
  // would be lost.
  slojevi_.Obrisi();
  doUndo = false;
  const bool bio = zavrsena_;
  zavrsena_ = PaintFill::Zavrsena(hitTex->pixels());
  // The mark is written on the change from unfinished to finished, and not again if it is already
  // there.
  if (zavrsena_ && !bio && n_ >= 0 && !Kljuc::CheckFinish(n_).Has())
    Kljuc::CheckFinish(n_).Set("sss");
}

void PaintControlLogic::AddToUndo() {
  if (hitTex) Upisi("Undo", korak, *hitTex);
}

// Goes back by loading the step before the current one: at korak 3 it reads Photo2, deletes Photo3
// and ends at 2. At korak 0 there is nothing earlier, and an unreadable file leaves both the
// picture and korak alone.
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
  // Runs in the failed cases too, because it lowers doUndo; without it one failed undo would block
  // the following ones.
  Ispeci();
}

// Returns to the lines kept by PostaviLinije. The undo files go as well and the clean page becomes
// step 0, so a reset cannot be undone.
void PaintControlLogic::resetFunction() {
  if (!hitTex) return;
  if (auto o = Procitaj(Putanja("Original", n_))) {
    hitTex->SetPixels32(o->pixels());
    hitTex->Apply();
  }
  if (n_ >= 0) Kljuc::CheckFinish(n_).Delete();
  // Lowered before Ispeci, which judges the page anew and compares the result with this flag.
  zavrsena_ = false;
  DeleteUndoImages();
  korak = 0;
  Ispeci();
  AddToUndo();
}

// The callers check hitTex and n_ first. The mark is set after a successful write, since
// SetUpPaintPlane uses it to decide whether to look for the file.
void PaintControlLogic::SacuvajNapredak() {
  if (Upisi("Progress", n_, *hitTex)) Kljuc::progres(n_).Set("sss");
}

void PaintControlLogic::SaveStickerPosition(const std::string& kljuc) {
  // Stickers are not placed on pages yet: a page has none, so its record goes.
  Kljuc::nalepniceStrane(kljuc).Delete();
}

std::shared_ptr<Texture2D> PaintControlLogic::Slicica() const {
  auto t = Ravna(TextureFormat::RGB24);
  t->SetPixels32(rtSmall->pixels());
  t->Apply();
  // A page that already measures 512 by 512 skips the scaling.
  if (t->width() == 512 && t->height() == 512) return t;
  return engine::TextureScale::Bilinear(*t, 512, 512);
}

void PaintControlLogic::SaveCurrentProgress() {
  if (!hitTex || !rtSmall || n_ < 0) return;
  SaveStickerPosition(Broj(n_));
  SacuvajNapredak();
  Prikazi(slojevi_.Sve());
  if (auto t = Slicica()) Upisi("ProgressSticker", n_, *t);
}

void PaintControlLogic::shareFunction() {
  if (!hitTex || !rtSmall || n_ < 0) return;
  SacuvajNapredak();
  SaveStickerPosition(Broj(n_));
  SaveStickerPosition(Broj(n_) + "Share");
  Prikazi(slojevi_.Sve());
  for (const char* f : {"Finished", "ProgressSticker", "ImageForConsole"}) Files::CreateFolder(Folder(f));
  // Takes the first free number: with Photo0 and Photo1 on disk the new picture is Photo2, and a
  // gap is filled before the end is used.
  int k = 0;
  while (Files::Exists(Putanja("Finished", k))) ++k;
  // The mark is drawn on a copy, as the thumbnail and the console picture below are still made
  // from rtSmall.
  auto gotova = Ravna(TextureFormat::RGB24);
  gotova->SetPixels32(rtSmall->pixels());
  Potpisi(*gotova);
  gotova->Apply();
  if (Upisi("Finished", k, *gotova)) Kljuc::ImageNumForShare.Set(k);
  auto sl = Slicica();
  auto konzola = engine::TextureScale::Bilinear(*rtSmall, 512, 512);
  if (konzola) {
    auto px = konzola->GetPixels32();
    PaintFill::IzbledeIvicu(px);
    konzola->SetPixels32(px);
    if (Upisi("ImageForConsole", n_, *konzola))
      Kljuc::PutanjaSlikeZaKonzolu.Set(Putanja("ImageForConsole", n_));
  }
  if (sl) Upisi("ProgressSticker", n_, *sl);
  Kljuc::finishedTex(n_).Set("sss");
}

ENGINE_CLASS(PaintControlLogic, engine::Component)
    .Method(ENGINE_METHOD(PaintControlLogic, bucketFunction))
    .Method(ENGINE_METHOD(PaintControlLogic, eraseFunction))
    .Method(ENGINE_METHOD(PaintControlLogic, brushFunction))
    .Method(ENGINE_METHOD(PaintControlLogic, WaterFunction))
    .Method(ENGINE_METHOD(PaintControlLogic, PatternFunction))
    .Method(ENGINE_METHOD(PaintControlLogic, StickerFunction))
    .Method(ENGINE_METHOD(PaintControlLogic, shareFunction))
    .Method(ENGINE_METHOD(PaintControlLogic, EndBrushPaint))
    .Method(ENGINE_METHOD(PaintControlLogic, undoFunction))
    .Method(ENGINE_METHOD(PaintControlLogic, resetFunction))
    .Method(ENGINE_METHOD(PaintControlLogic, SaveCurrentProgress));
