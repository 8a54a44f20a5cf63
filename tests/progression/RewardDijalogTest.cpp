// The reward dialogs of the main scene: the amount with its coin or
// diamond, the button sound on any release over the dialog, and where the
// doubled-reward dialog leads at the last level.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/TextMesh.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/ui/Text.h"
#include "mainscene/KontrolaDijaloga.h"
#include "progression/RewardDijalogController.h"
#include "progression/RewardDijalogDoubleReward.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {

using K = Konstante;

// Each test opens a dialog through the navigation hub, lets a frame or two pass, then checks what
// is on screen and how it closes. Closing is driven either by a tap aimed through the HUD camera
// or by the back key. The dialog flags, level and rewards are statics of the program, so a test
// sets the ones it depends on before opening anything.
class RewardDialogs : public GlavnaScenaFixture {
 protected:
  // The number is a position in the hub's dialog list and is not range checked. The tests rely on
  // 4 being the reward dialog, 32 the doubled one and 37 the one that follows it.
  engine::GameObject* Dialog(int n) { return nav()->dijalozi->dijaloziSvi[static_cast<size_t>(n)].get(); }
  // Looks the name up in the shared list of open dialogs, so a test can tell that closing also
  // removed the entry and did not merely hide the object.
  static bool Registered(const std::string& ime) {
    return std::find(K::activeDialogs.begin(), K::activeDialogs.end(), ime) != K::activeDialogs.end();
  }
  engine::Camera& Hud() { return *At("Kamere/HudCamera")->GetComponent<engine::Camera>(); }
};

TEST_F(RewardDialogs, TheAmountComesWithACoinUnlessOnlyTheDiamondTabAsked) {
  struct Case {
    bool coins, diamonds, diamondShown;
  } cases[] = {{false, false, false}, {true, false, false}, {false, true, true}, {true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.coins << c.diamonds);
    // The flags go in before the dialog is set up, because the icon is chosen from them.
    K::coinsShop = c.coins;
    K::diamondsShop = c.diamonds;
    nav()->PodesiRewardDijalog(250);
    Frames(1);
    ASSERT_TRUE(Dialog(4)->activeInHierarchy());
    EXPECT_TRUE(Registered("RewardDijalog"));
    EXPECT_EQ(At("Dijalozi/RewardDijalog/RewardText")->GetComponent<engine::Text>()->text, "+250");
    EXPECT_EQ(Shown("Dijalozi/RewardDijalog/Dijamant"), c.diamondShown);
    EXPECT_EQ(Shown("Dijalozi/RewardDijalog/Novcic"), !c.diamondShown);
    Tap(At("Dijalozi/RewardDijalog/OKDugme"), Hud());
    EXPECT_FALSE(Dialog(4)->activeInHierarchy());
    EXPECT_FALSE(Registered("RewardDijalog"));
  }
}

TEST_F(RewardDialogs, AnyReleaseOverTheDialogClicksButOnlyTheButtonsClose) {
  nav()->PodesiRewardDijalog(10);
  Frames(1);
  // Drops the sounds played by opening, so a non-empty list after the tap can only come from the
  // tap.
  engine::Audio::TakePlayed();
  Tap(At("Dijalozi/RewardDijalog/Novcic"), Hud());
  EXPECT_FALSE(engine::Audio::TakePlayed().empty());
  EXPECT_TRUE(Dialog(4)->activeInHierarchy());
  // The back key counts as one of the ways to close. It is given two frames to take effect, where
  // the tap on the icon left the dialog open.
  engine::Input::Back();
  Frames(2);
  EXPECT_FALSE(Dialog(4)->activeInHierarchy());
}

TEST_F(RewardDialogs, TheDoubledDialogLeadsToTheAfterOutroDialogOnlyThroughItsButtons) {
  RewardDijalogDoubleReward::coins = 120;
  RewardDijalogDoubleReward::diamonds = 4;
  // One level past the last, together with the stored outro key below, sets up the state in which
  // the button leads on to dialog 37.
  K::level = K::maksimalniLevel + 1;
  PlayerPrefs::SetString("odgledaoOutro", "sss");
  for (bool button : {false, true}) {
    SCOPED_TRACE(button);
    nav()->UpaliRewardDoubledDijalog();
    Frames(1);
    ASSERT_TRUE(Dialog(32)->activeInHierarchy());
    EXPECT_EQ(At("Dijalozi/RewardDoubledDijalog/Novcici")->GetComponent<engine::TextMesh>()->text, "120");
    if (button) {
      Tap(At("Dijalozi/RewardDoubledDijalog/xDugmeRewardDijalog"), Hud());
    } else {
      engine::Input::Back();
      Frames(2);
    }
    EXPECT_FALSE(Dialog(32)->activeInHierarchy());
    // Dialog 37 is expected on the button pass only. The back key closes the doubled dialog and
    // leads nowhere.
    EXPECT_EQ(Dialog(37)->activeInHierarchy(), button);
    // The button pass leaves dialog 37 open, so everything is closed before the next pass or the
    // end.
    nav()->UgasiSveDijalogeBezPustanjeAnimcije();
    Frames(1);
  }
}

}  // namespace
