// The cross-promotion frame: which sister app's picture it shows in turn,
// and what a tap on it opens.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "mainscene/InGameCrossPromoImages.h"
#include "mainscene/Komunikacija.h"
#include "platform/HostActivity.h"
#include "platform/Settings.h"
#include "platform/WebOpener.h"
#include "tests/core/StoreFixture.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using engine::GameObject;

// A bare frame without a scene: a parent with six empty children, App0 to App5, whose order
// matches the package list. The component is added last, after the pictures it switches between
// exist. The hub is left to each test, through Hub().
class CrossPromo : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    GameObject* okvir = GameObject::Create("CrossPromo");
    for (int i = 0; i < 6; ++i) GameObject::Create("App" + std::to_string(i), &okvir->transform());
    promo = okvir->AddComponent<InGameCrossPromoImages>();
  }
  // The index counts both the package list and the frame's children, so installing 2 concerns the
  // picture App2. An index outside the list throws.
  static void Instaliraj(int index) {
    platform::OfflineHost()->SetInstalled(platform::Settings::Current().crossPromoPackages.at(index), true);
  }
  static void Hub() { GameObject::Create("Komunikacija")->AddComponent<Komunikacija>(); }
  // Returns the index of the picture on show only when exactly one child is active. None or
  // several give -1, so comparing the result with an index also checks that the other five are
  // hidden.
  int Prikazana() const {
    int n = 0, k = -1;
    for (int i = 0; i < 6; ++i)
      if (promo->transform().GetChild(i)->gameObject().activeSelf()) ++n, k = i;
    return n == 1 ? k : -1;
  }
  InGameCrossPromoImages* promo = nullptr;
};

TEST_F(CrossPromo, WithFiveAppsInstalledTheSixthComesUpAndThenAnyOfTheSix) {
  Hub();
  for (int i : {0, 1, 2, 4, 5}) Instaliraj(i);
  engine::Runtime::Step(1.0 / 60);
  EXPECT_EQ(Prikazana(), 3);
  EXPECT_EQ(promo->lastshownIndex, 3);

  // The only one not installed is on show: the next one is random among all six.
  std::set<int> vidjene;
  // Sixty changes give the random choice room to reach all six pictures. The assert in the loop
  // stops at the first change that leaves none or several of them active.
  for (int i = 0; i < 60; ++i) {
    promo->PromeniSliku();
    ASSERT_NE(Prikazana(), -1);
    vidjene.insert(Prikazana());
  }
  EXPECT_EQ(vidjene.size(), 6u);
}

TEST_F(CrossPromo, PicturesChangeEveryFifteenSecondsAndAvoidTheOneOnShow) {
  Hub();
  for (int i : {0, 1, 2}) Instaliraj(i);
  engine::Runtime::Step(1.0 / 60);
  int prva = Prikazana();
  EXPECT_GE(prva, 3);
  // 14 * 60 steps make 14 seconds, short of the change at 15. The next 2 * 60 steps reach 16, past
  // the first change and well before a second one at 30.
  for (int i = 0; i < 14 * 60; ++i) engine::Runtime::Step(1.0 / 60);
  EXPECT_EQ(Prikazana(), prva);
  for (int i = 0; i < 2 * 60; ++i) engine::Runtime::Step(1.0 / 60);
  EXPECT_GE(Prikazana(), 3);
  EXPECT_NE(Prikazana(), prva);
}

TEST_F(CrossPromo, OpeningLaunchesAnInstalledAppElseItsStorePage) {
  Hub();
  Instaliraj(2);
  const auto& paketi = platform::Settings::Current().crossPromoPackages;
  promo->OtvoriAplikaciju(2);
  promo->OtvoriAplikaciju(4);
  promo->OtvoriAplikaciju(-1);  // nothing shown yet
  // Whole lists are compared, so a second launch or page would fail too: index 2 is installed and
  // only launched, index 4 only opens its page, and -1 adds to neither list.
  EXPECT_EQ(platform::OfflineHost()->Launched(), std::vector<std::string>{paketi[2]});
  EXPECT_EQ(platform::OfflineWebOrNull()->Opened(),
            std::vector<std::string>{platform::Settings::Current().storeAppPage + paketi[4]});
}

class CrossPromoInTheLivingRoom : public GlavnaScenaFixture {};

TEST_F(CrossPromoInTheLivingRoom, TheFrameShowsOneSisterAppsPictureAndATapOpensItsStorePage) {
  const std::string okvir = "SobeHUD/HUDDnevnaSoba/CrossPromo";
  ASSERT_TRUE(Shown(okvir));
  auto* promo = At(okvir)->GetComponent<InGameCrossPromoImages>();
  ASSERT_NE(promo, nullptr);
  ASSERT_EQ(promo->transform().childCount(), 6);
  int prikazanih = 0;
  for (int i = 0; i < 6; ++i) {
    GameObject& slika = promo->transform().GetChild(i)->gameObject();
    EXPECT_NE(slika.GetComponent<engine::SpriteRenderer>()->sprite(), nullptr) << i;
    prikazanih += slika.activeSelf() ? 1 : 0;
  }
  EXPECT_EQ(prikazanih, 1);
  ASSERT_GE(promo->lastshownIndex, 0);

  // The tap point is projected from the frame's world position through the component's own camera,
  // so it follows the scene's layout. Press and release each get a frame, since input is read once
  // a frame.
  engine::Vector3 p = promo->cam->WorldToScreenPoint(promo->transform().position());
  engine::Input::PointerDown(p.x, p.y);
  Frames(1);
  engine::Input::PointerUp(p.x, p.y);
  Frames(1);
  // The test does not fix which picture comes up, so the expected page is built from the index the
  // component remembers.
  const auto& paketi = platform::Settings::Current().crossPromoPackages;
  EXPECT_EQ(platform::OfflineWebOrNull()->Opened(),
            std::vector<std::string>{platform::Settings::Current().storeAppPage +
                                     paketi[static_cast<size_t>(promo->lastshownIndex)]});
}

}  // namespace
