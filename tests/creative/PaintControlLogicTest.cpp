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

constexpr int S = PaintControlLogic::kVelicina;

class Bojanka : public AssetsFixture {
 protected:
  void SetUp() override {
    AssetsFixture::SetUp();
    // White, a black frame round the middle square, a grey (0.8) ring that
    // becomes a line on first opening.
    engine::Texture2D t(S, S);
    for (int y = 0; y < S; ++y)
      for (int x = 0; x < S; ++x) {
        const int d = std::max(std::abs(x - 256), std::abs(y - 256));
        t.SetPixel(x, y, d >= 100 && d < 104 ? Color::black() : d == 150 ? Color{0.8f, 0.8f, 0.8f, 1} : Color::white());
      }
    const auto png = t.EncodeToPNG();
    fs::create_directories(assets / "ResourcesColoring/SmallImages");
    std::ofstream(assets / "ResourcesColoring/SmallImages/0.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  PaintControlLogic* Nova() {
    return engine::GameObject::Create("PaintControlLogic")->AddComponent<PaintControlLogic>();
  }
  // A page opened in bucket mode with its middle square filled.
  PaintControlLogic* Obojena() {
    auto* p = Nova();
    EXPECT_TRUE(p->SetUpPaintPlane(0));
    p->bucketFunction();
    p->ClickOnPlaneFloodFill(0.5f, 0.5f);
    return p;
  }
  static bool Ima(const std::string& folder, int k) { return fs::exists(PaintControlLogic::Putanja(folder, k)); }
  static void Osteti(const std::string& folder, int k) {
    std::ofstream(PaintControlLogic::Putanja(folder, k), std::ios::binary) << "\x89PNG\r\n\x1a\n trunc";
  }
};

}  // namespace

TEST_F(Bojanka, AFillIsOneStepThatUndoTakesBack) {
  auto* p = Nova();
  ASSERT_TRUE(p->SetUpPaintPlane(0));
  EXPECT_EQ(PlayerPrefs::GetString("SavedOriginal0"), "sss");
  EXPECT_TRUE(Ima("Original", 0));
  EXPECT_TRUE(Ima("Undo", 0));
  EXPECT_EQ(p->hitTex->GetPixel32(256 + 150, 256), Color32(0, 0, 0, 255)) << "grey at 0.8 is cleaned to a line";
  const auto prije = p->hitTex->GetPixels32();

  p->bucketFunction();
  p->SetColor({0, 128, 255, 255});
  p->ClickOnPlaneFloodFill(0.5f, 0.5f);
  EXPECT_EQ(p->korak, 1);
  ASSERT_TRUE(Ima("Undo", 1));
  int promenjeno = 0;
  const auto posle = p->hitTex->GetPixels32();
  for (size_t i = 0; i < posle.size(); ++i) promenjeno += posle[i] != prije[i];
  EXPECT_EQ(promenjeno, 199 * 199) << "exactly the middle square";

  p->undoFunction();
  EXPECT_EQ(p->korak, 0);
  EXPECT_FALSE(Ima("Undo", 1));
  EXPECT_EQ(p->hitTex->GetPixels32(), prije);
  p->undoFunction();  // step 0: nothing to go back to
  EXPECT_EQ(p->korak, 0);
  EXPECT_EQ(p->hitTex->GetPixels32(), prije);

  // A tap on a line paints nothing but is still a step.
  p->ClickOnPlaneFloodFill(356.5f / S, 0.5f);
  EXPECT_EQ(p->korak, 1);
  EXPECT_EQ(p->hitTex->GetPixels32(), prije);
}

TEST_F(Bojanka, ProgressIsKeptAndTheLineArtIsNotCleanedTwice) {
  auto* p = Obojena();
  const auto obojena = p->hitTex->GetPixels32();
  p->SaveCurrentProgress();
  EXPECT_EQ(PlayerPrefs::GetString("progres0"), "sss");

  auto* q = Nova();
  ASSERT_TRUE(q->SetUpPaintPlane(0));
  EXPECT_EQ(q->hitTex->GetPixels32(), obojena);
  EXPECT_EQ(q->korak, 0);
  EXPECT_FALSE(Ima("Undo", 1)) << "opening clears the undo folder";
  // The base is the clean line art, so a new colour replaces the old one.
  q->bucketFunction();
  q->SetColor({255, 0, 0, 255});
  q->ClickOnPlaneFloodFill(0.5f, 0.5f);
  EXPECT_EQ(q->hitTex->GetPixel32(256, 256), Color32(255, 0, 0, 255));
}

TEST_F(Bojanka, DamagedOrMissingFilesCountAsNone) {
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
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.sta);
    s.kvar();
    auto* p = Nova();
    ASSERT_TRUE(p->SetUpPaintPlane(0));
    EXPECT_TRUE(p->original().ispravna());
    EXPECT_EQ(p->original().linije[S * 256 + 256 + 150], 1) << "the page's own lines, cleaned";
    EXPECT_EQ(PlayerPrefs::GetString("SavedOriginal0"), "sss");
    EXPECT_TRUE(Ima("Original", 0));
  }
  // A damaged undo file leaves the picture and the step as they are.
  auto* p = Obojena();
  const auto obojena = p->hitTex->GetPixels32();
  Osteti("Undo", 0);
  p->undoFunction();
  EXPECT_EQ(p->korak, 1);
  EXPECT_EQ(p->hitTex->GetPixels32(), obojena);
}

TEST_F(Bojanka, APageWithNoWhiteLeftIsFinishedOnce) {
  auto* p = Obojena();
  for (float u : {0.1f, 136.5f / S}) p->ClickOnPlaneFloodFill(u, 0.5f);
  EXPECT_TRUE(p->finished());
  EXPECT_EQ(PlayerPrefs::GetString("CheckFinish0"), "sss");
  p->resetFunction();
  EXPECT_FALSE(p->finished());
  EXPECT_FALSE(PlayerPrefs::HasKey("CheckFinish0"));
  EXPECT_EQ(p->korak, 0);
}
