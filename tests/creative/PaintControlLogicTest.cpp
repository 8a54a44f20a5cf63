// The colouring engine over a page of its own: first and later openings,
// undo steps as files, progress kept, the finished mark, and damaged or
// missing files handled as no file at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/PlayerPrefs.h"
#include "creative/colouring/PaintControlLogic.h"
#include "engine/core/GameObject.h"
#include "engine/picture/Texture2D.h"
#include "tests/core/AssetsFixture.h"

using engine::Color;
using engine::Color32;
namespace fs = std::filesystem;

namespace {

// The tests write 256 for the middle and 511 for the last pixel, so they count on a side of 512.
constexpr int S = PaintControlLogic::kVelicina;

// Files and preferences are the link between one opening of a page and the next, so a test plays a
// later visit by making a second component over the same folder.
class Bojanka : public AssetsFixture {
 protected:
  // The base SetUp comes first because the page is written beneath the assets folder.
  void SetUp() override {
    AssetsFixture::SetUp();
    // White, a black frame round the middle square, a grey (0.8) ring that
    // becomes a line on first opening.
    engine::Texture2D t(S, S);
    for (int y = 0; y < S; ++y)
      for (int x = 0; x < S; ++x) {
        // The larger of the two distances makes the rings square. The inside, d < 100, runs from
        // 157 to 355, which is 199 pixels a side; the frame is four pixels thick.
        const int d = std::max(std::abs(x - 256), std::abs(y - 256));
        t.SetPixel(x, y, d >= 100 && d < 104 ? Color::black() : d == 150 ? Color{0.8f, 0.8f, 0.8f, 1} : Color::white());
      }
    const auto png = t.EncodeToPNG();
    fs::create_directories(assets / "ResourcesColoring/SmallImages");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a test opens the page.
    std::ofstream(assets / "ResourcesColoring/SmallImages/0.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  // Makes a fresh component with no page open; SetUpPaintPlane has to succeed before anything is
  // painted.
  PaintControlLogic* Nova() {
    return engine::GameObject::Create("PaintControlLogic")->AddComponent<PaintControlLogic>();
  }
  // A page opened in bucket mode with its middle square filled.
  PaintControlLogic* Obojena() {
    // No colour is chosen here, so the fill uses the component's initial one.
    auto* p = Nova();
    EXPECT_TRUE(p->SetUpPaintPlane(0));
    p->bucketFunction();
    p->ClickOnPlaneFloodFill(0.5f, 0.5f);
    return p;
  }
  static bool Ima(const std::string& folder, int k) { return fs::exists(PaintControlLogic::Putanja(folder, k)); }
  // The damaged file still begins with a proper PNG signature, so looking at the signature alone
  // would accept it; the decoding itself has to fail.
  static void Osteti(const std::string& folder, int k) {
    std::ofstream(PaintControlLogic::Putanja(folder, k), std::ios::binary) << "\x89PNG\r\n\x1a\n trunc";
  }
};

}  // namespace

TEST_F(Bojanka, AFillIsOneStepThatUndoTakesBack) {
  auto* p = Nova();
  ASSERT_TRUE(p->SetUpPaintPlane(0));
  // "sss" is the value stored for a mark that is set; the finished and progress marks use it too.
  EXPECT_EQ(PlayerPrefs::GetString("SavedOriginal0"), "sss");
  EXPECT_TRUE(Ima("Original", 0));
  EXPECT_TRUE(Ima("Undo", 0));
  // 256 + 150 = 406 lies on the grey ring.
  EXPECT_EQ(p->hitTex->GetPixel32(256 + 150, 256), Color32(0, 0, 0, 255)) << "grey at 0.8 is cleaned to a line";
  const auto prije = p->hitTex->GetPixels32();

  p->bucketFunction();
  p->SetColor({0, 128, 255, 255});
  p->ClickOnPlaneFloodFill(0.5f, 0.5f);
  // Undo file 0 holds the page as opened and file 1 the page after this fill, so the step number
  // names the file that matches the picture.
  EXPECT_EQ(p->korak, 1);
  ASSERT_TRUE(Ima("Undo", 1));
  int promenjeno = 0;
  const auto posle = p->hitTex->GetPixels32();
  for (size_t i = 0; i < posle.size(); ++i) promenjeno += posle[i] != prije[i];
  // 199 * 199 = 39601 pixels. One more would mean the fill touched the frame, one fewer that it
  // missed a corner.
  EXPECT_EQ(promenjeno, 199 * 199) << "exactly the middle square";

  p->undoFunction();
  EXPECT_EQ(p->korak, 0);
  // Undo loads the step before and deletes the file of the step it left.
  EXPECT_FALSE(Ima("Undo", 1));
  EXPECT_EQ(p->hitTex->GetPixels32(), prije);
  p->undoFunction();  // step 0: nothing to go back to
  EXPECT_EQ(p->korak, 0);
  EXPECT_EQ(p->hitTex->GetPixels32(), prije);

  // A tap on a line paints nothing but is still a step.
  p->ClickOnPlaneFloodFill(356.5f / S, 0.5f);
  // 356.5 / 512 points at the middle of pixel 356, where the distance is 100: the innermost column
  // of the frame. The half keeps float rounding from slipping to a neighbouring pixel.
  EXPECT_EQ(p->korak, 1);
  EXPECT_EQ(p->hitTex->GetPixels32(), prije);
}

TEST_F(Bojanka, ProgressIsKeptAndTheLineArtIsNotCleanedTwice) {
  auto* p = Obojena();
  const auto obojena = p->hitTex->GetPixels32();
  p->SaveCurrentProgress();
  EXPECT_EQ(PlayerPrefs::GetString("progres0"), "sss");

  // The second opening must take the saved progress as its picture, while the step count begins
  // again at 0.
  auto* q = Nova();
  ASSERT_TRUE(q->SetUpPaintPlane(0));
  EXPECT_EQ(q->hitTex->GetPixels32(), obojena);
  EXPECT_EQ(q->korak, 0);
  EXPECT_FALSE(Ima("Undo", 1)) << "opening clears the undo folder";
  // The base is the clean line art, so a new colour replaces the old one.
  q->bucketFunction();
  q->SetColor({255, 0, 0, 255});
  q->ClickOnPlaneFloodFill(0.5f, 0.5f);
  // Mixed with the white of the line art, red comes out as exactly (255, 0, 0), with no trace of
  // the first fill.
  EXPECT_EQ(q->hitTex->GetPixel32(256, 256), Color32(255, 0, 0, 255));
}

TEST_F(Bojanka, DamagedOrMissingFilesCountAsNone) {
  // The first opening writes the Original file and its mark, which the cases below then damage or
  // remove.
  ASSERT_TRUE(Nova()->SetUpPaintPlane(0));
  struct Slucaj {
    const char* sta;
    void (*kvar)();
  };
  const Slucaj slucajevi[] = {
      {"truncated progress", [] { PlayerPrefs::SetString("progres0", "sss"); Osteti("Progress", 0); }},
      {"original marked but gone", [] { fs::remove(PaintControlLogic::Putanja("Original", 0)); }},
      {"truncated original", [] { Osteti("Original", 0); }},
  };
  // Nothing is reset between the cases, so each opening must also leave files good enough for the
  // next one to start from.
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.sta);
    s.kvar();
    auto* p = Nova();
    ASSERT_TRUE(p->SetUpPaintPlane(0));
    EXPECT_TRUE(p->original().ispravna());
    // The index is S * y + x, here the grey ring's pixel (406, 256). It counts as a line because
    // the page was read and cleaned afresh.
    EXPECT_EQ(p->original().linije[S * 256 + 256 + 150], 1) << "the page's own lines, cleaned";
    EXPECT_EQ(PlayerPrefs::GetString("SavedOriginal0"), "sss");
    EXPECT_TRUE(Ima("Original", 0));
  }
  // A damaged undo file leaves the picture and the step as they are.
  auto* p = Obojena();
  const auto obojena = p->hitTex->GetPixels32();
  // At step 1 undo goes back to file 0. When that cannot be read, the step must stay at 1, or the
  // number would no longer match the picture on screen.
  Osteti("Undo", 0);
  p->undoFunction();
  EXPECT_EQ(p->korak, 1);
  EXPECT_EQ(p->hitTex->GetPixels32(), obojena);
}

TEST_F(Bojanka, APageWithNoWhiteLeftIsFinishedOnce) {
  auto* p = Obojena();
  // With the middle filled, two white areas remain, parted by the ring that cleaning turned black.
  // 0.1 falls on pixel 51, outside the ring; 136.5 / 512 falls on pixel 136, at distance 120,
  // between frame and ring.
  for (float u : {0.1f, 136.5f / S}) p->ClickOnPlaneFloodFill(u, 0.5f);
  EXPECT_TRUE(p->finished());
  EXPECT_EQ(PlayerPrefs::GetString("CheckFinish0"), "sss");
  // Reset has to drop the stored mark along with the flag, or the next opening could still find
  // the page marked as finished.
  p->resetFunction();
  EXPECT_FALSE(p->finished());
  EXPECT_FALSE(PlayerPrefs::HasKey("CheckFinish0"));
  EXPECT_EQ(p->korak, 0);
}

TEST_F(Bojanka, ABrushStrokeStaysInsideItsAreaAndBakesAsOneStep) {
  for (bool sprej : {false, true}) {
    SCOPED_TRACE(sprej ? "watercolour" : "brush");
    auto* p = Nova();
    ASSERT_TRUE(p->SetUpPaintPlane(0));
    const auto prije = p->hitTex->GetPixels32();
    sprej ? p->WaterFunction() : p->brushFunction();
    p->SetColor({255, 0, 0, 255});
    // Pressed inside the middle square, the finger runs out across its frame.
    p->ClickOnPlaneFloodFill(0.5f, 0.5f);
    // The points are pixels 256, 307, 358 and 409: two inside the square, one on the frame and one
    // beyond the ring.
    for (float u : {0.5f, 0.6f, 0.7f, 0.8f}) p->BrushStroke(u, 0.5f);
    EXPECT_EQ(p->korak, 0) << "the stroke is no step until the finger lifts";
    // The running stroke is read from rtSmall. EndBrushPaint bakes it into hitTex, which is what
    // the checks below read.
    EXPECT_EQ(p->rtSmall->GetPixel32(300, 256).r, 255) << "it shows while it is drawn";
    p->EndBrushPaint();
    EXPECT_EQ(p->korak, 1);
    EXPECT_TRUE(Ima("Undo", 1));
    const Color32 u = p->hitTex->GetPixel32(300, 256);
    EXPECT_EQ(u.r, 255);
    // The baked picture stays opaque even for the see-through wash, since the wash is blended onto
    // the page.
    EXPECT_EQ(u.a, 255);
    if (sprej)
      EXPECT_GT(u.g, 60) << "watercolour is a see-through wash";
    else
      EXPECT_EQ(u, Color32(255, 0, 0, 255));
    // Pixel 380 lies beyond the frame but right under the finger's path, so the area's limit alone
    // keeps it clean.
    EXPECT_EQ(p->hitTex->GetPixel32(380, 256), prije[S * 256 + 380]) << "outside the square nothing changed";
    EXPECT_EQ(p->hitTex->GetPixel32(356, 256), Color32(0, 0, 0, 255)) << "the frame stays a line";
    // Pixel (256, 320) is inside the square but 64 pixels from the stroke, so this checks the
    // brush's width and not the area.
    EXPECT_EQ(p->hitTex->GetPixel32(256, 320), prije[S * 320 + 256]) << "away from the stroke the page is as it was";
    p->undoFunction();
    EXPECT_EQ(p->hitTex->GetPixels32(), prije);
  }
}

TEST_F(Bojanka, APatternFillBakesTheTiledPatternIntoTheArea) {
  auto* p = Nova();
  ASSERT_TRUE(p->SetUpPaintPlane(0));
  // Stripes: one red column in four.
  p->pattern = engine::Texture2D::Create(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) p->pattern->SetPixel32(x, y, x == 0 ? Color32(255, 0, 0, 255) : Color32(255, 255, 255, 255));
  p->PatternFunction();
  p->ClickOnPlaneFloodFill(0.5f, 0.5f);
  EXPECT_EQ(p->korak, 1);
  // Seven tiles across the page, four texels a tile: the first texel's
  // stretch of each tile is red.
  for (int x = 160; x < 352; ++x) {
    // The division is whole-number. For x = 164, 164 * 28 / 512 = 8 and 8 % 4 = 0, so red; for x =
    // 165 it gives 9 and the remainder 1, so white. The range 160 to 351 stays inside the square.
    const bool crveno = (x * PaintLayers::kPonavljanjaX * 4 / S) % 4 == 0;
    EXPECT_EQ(p->hitTex->GetPixel32(x, 256), crveno ? Color32(255, 0, 0, 255) : Color32(255, 255, 255, 255)) << x;
  }
  EXPECT_EQ(p->hitTex->GetPixel32(20, 20), Color32(255, 255, 255, 255)) << "only the area takes the pattern";
}

TEST_F(Bojanka, SharingWritesTheNextFinishedPictureAndAFadedCopy) {
  auto* p = Obojena();
  // Sharing twice must write two pictures, numbered 0 and 1. ImageNumForShare then holds the last
  // number used, not how many there are.
  p->shareFunction();
  p->shareFunction();
  EXPECT_TRUE(Ima("Finished", 0));
  EXPECT_TRUE(Ima("Finished", 1));
  EXPECT_EQ(PlayerPrefs::GetInt("ImageNumForShare"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("finishedTex0"), "sss");
  EXPECT_EQ(PlayerPrefs::GetString("progres0"), "sss");
  EXPECT_TRUE(Ima("ProgressSticker", 0));
  EXPECT_FALSE(PlayerPrefs::HasKey("0")) << "a page without stickers keeps no sticker record";
  const std::string konzola = PlayerPrefs::GetString("PutanjaSlikeZaKonzolu");
  EXPECT_EQ(konzola, PaintControlLogic::Putanja("ImageForConsole", 0));
  // The 2 by 2 size is a placeholder; LoadImage gives the texture the size of the picture it
  // reads.
  engine::Texture2D t(2, 2);
  std::ifstream f(konzola, std::ios::binary);
  std::vector<uint8_t> png((std::istreambuf_iterator<char>(f)), {});
  ASSERT_TRUE(t.LoadImage(png));
  EXPECT_EQ(t.GetPixel32(0, 256).a, 0);
  // The fade is not the same on both sides: column 0 is fully clear, while column 511 still has
  // 1/22 of full alpha.
  EXPECT_EQ(t.GetPixel32(511, 256).a, Color32::ToByte(1.0f / 22));
  EXPECT_EQ(t.GetPixel32(256, 256), Color32(235, 87, 87, 255)) << "the middle keeps its colour";
}
