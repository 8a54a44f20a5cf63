// The camera's fit to tall screens and the canvases that follow it.
#include <gtest/gtest.h>

#include "core/FixIphoneXCamera.h"
#include "core/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/core/StoreFixture.h"

namespace {
using engine::GameObject;

// Builds cameras and canvases for a given screen and reads back what the fitting components made
// of them. The screen size is global, so it is put back to the default after each test.
class ScreenFit : public StoreFixture {
 protected:
  void TearDown() override {
    engine::Screen::Set(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    StoreFixture::TearDown();
  }
  static engine::Rect Fit(int w, int h) {
    // The screen is set before the component is added, because the fit is done on adding: the rect
    // is read back with no frame in between.
    engine::Screen::Set(w, h);
    GameObject* o = GameObject::Create("Main Camera");
    auto* kamera = o->AddComponent<engine::Camera>();
    o->AddComponent<FixIphoneXCamera>();
    return kamera->rect;
  }
  static engine::CanvasScaler* Canvas(float w, float h) {
    GameObject* o = GameObject::Create("Canvas");
    // The object stays inactive while the scaler is filled in, so FixIphoneXCanvas wakes to the
    // finished values. The match starts at 1 so that a change to 0 can be seen.
    o->SetActive(false);
    auto* skaler = o->AddComponent<engine::CanvasScaler>();
    skaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    skaler->referenceResolution = {w, h};
    skaler->matchWidthOrHeight = 1;
    o->AddComponent<FixIphoneXCanvas>();
    o->SetActive(true);
    return skaler;
  }
};

TEST_F(ScreenFit, TheAspectTable) {
  struct Slucaj {
    int w, h;
    bool letterbox;
    float y, visina;
  };
  // A width of 1080 at 9:16 needs a height of 1920. On 2340 that is 1920 / 2340 = 0.8205 of the
  // screen, and half of the rest, 0.0897, lies below the picture.
  for (Slucaj s : {Slucaj{1080, 1920, false, 0, 1}, Slucaj{1080, 2340, true, 0.0897f, 0.8205f},
                   Slucaj{1536, 2048, false, 0, 1}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    // A key left from an earlier run must be removed when the screen needs no letterbox.
    PlayerPrefs::SetString("pomerioKameru", "ostalo od ranije");
    engine::Rect r = Fit(s.w, s.h);
    EXPECT_EQ(FixIphoneXCamera::pomerioKameru, s.letterbox);
    EXPECT_EQ(PlayerPrefs::HasKey("pomerioKameru"), s.letterbox);
    EXPECT_NEAR(r.y, s.y, 1e-4);
    EXPECT_NEAR(r.height, s.visina, 1e-4);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.width, 1);
    // The first fit holds for the whole run, so each size needs a fresh start.
    Reopen();
  }
}

TEST_F(ScreenFit, LaterScenesUseTheFirstFitsSizeAndCanvasesMatchTheWidth) {
  Fit(1080, 2340);
  // On its own this size would give a height of 1, as in the table above. Getting 0.8205 shows
  // that the first fit is reused.
  engine::Rect later = Fit(1080, 1920);  // a scene loaded later in the run
  EXPECT_NEAR(later.height, 0.8205f, 1e-4);

  // 1920 is less than twice 1080: already 9:16, it only matches the width.
  engine::CanvasScaler* uspravan = Canvas(1080, 1920);
  EXPECT_EQ(uspravan->referenceResolution, engine::Vector2(1080, 1920));
  EXPECT_EQ(uspravan->matchWidthOrHeight, 0);
  // 2400 is more than twice 1000, so this canvas is left as it was, match included.
  engine::CanvasScaler* visok = Canvas(1000, 2400);
  EXPECT_EQ(visok->referenceResolution, engine::Vector2(1000, 2400));
  EXPECT_EQ(visok->matchWidthOrHeight, 1);
  engine::CanvasScaler* polozen = Canvas(1920, 1080);
  // A landscape reference keeps its height and gets a 9:16 width: 1080 * 9 / 16 = 607.5.
  EXPECT_NEAR(polozen->referenceResolution.x, 607.5f, 1e-3);
  EXPECT_EQ(polozen->referenceResolution.y, 1080);
  EXPECT_EQ(polozen->matchWidthOrHeight, 0);
}

}  // namespace
