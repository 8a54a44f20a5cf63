// The rooms' rewarded-video button: shown with a loaded video, the buttons
// under it restacked, and its tap leading to the pre-video dialog.
#include <gtest/gtest.h>

#include <string>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "services/ads/AdsManager.h"
#include "services/ads/DugmeZaVideoReklame.h"
#include "tests/core/StoreFixture.h"
#include "tests/services/ServiceFrames.h"

namespace {
using engine::GameObject;
using K = Konstante;
using S = BaseAd::AdState;

void Frames(int n) { ServiceFrames(n); }

// Builds a small HUD by hand with the component and two other buttons, without loading the main
// scene. Ad state changes are raised on the ads manager's event, and the tests read the button's
// visibility and the heights of the other two. Taps go straight to the click handler, and a stored
// key shows whether the dialog was opened. The pointers are null until Make has run.
class VideoButton : public StoreFixture {
 protected:
  GameObject* holder = nullptr;
  GameObject* button = nullptr;
  GameObject* stacked[2] = {};
  DugmeZaVideoReklame* b = nullptr;

  // The button at local y 0.5 with two buttons stacked under it.
  void Make(bool test = false) {
    auto* hud = GameObject::Create("HUD");
    auto child = [](GameObject* parent, const char* name, engine::Vector3 at) {
      GameObject* o = GameObject::Create(name);
      o->transform().SetParent(&parent->transform(), false);
      o->transform().setLocalPosition(at);
      return o;
    };
    holder = child(hud, "DugmeZaVideoReklame", {2, 0.5f, 0});
    // Kept inactive while the component is added and its fields are filled, so that it first
    // becomes active with its button and list in place.
    holder->SetActive(false);
    button = child(holder, DugmeZaVideoReklame::kDugme, {0, 0, 0});
    // Both buttons start at height 7, far from any expected slot, so a correct height can only
    // come from the restacking. The second also gets its own x and z, to show that these are left
    // alone.
    stacked[0] = child(hud, "OptionsDugme", {2, 7, 0});
    stacked[1] = child(hud, "CrossPromo", {2.1f, 7, 0.5f});
    b = holder->AddComponent<DugmeZaVideoReklame>();
    b->dugmeZaVideo = button;
    b->ostaliDugmici = {stacked[0], stacked[1]};
    b->test = test;
    holder->SetActive(true);
    Frames(1);
  }
  float Y(int k) const { return stacked[k]->transform().localPosition().y; }
};

TEST_F(VideoButton, ShowsWithALoadedVideoAndRestacksTheButtonsUnderIt) {
  Make();
  EXPECT_FALSE(button->activeSelf());
  // With the video button hidden the first button takes its place at 0.5, and the next sits one
  // step of 0.923 lower, at -0.423.
  EXPECT_FLOAT_EQ(Y(0), 0.5f);
  EXPECT_FLOAT_EQ(Y(1), 0.5f - 0.923f);
  EXPECT_FLOAT_EQ(stacked[1]->transform().localPosition().x, 2.1f);
  EXPECT_FLOAT_EQ(stacked[1]->transform().localPosition().z, 0.5f);

  struct Step { const GameAdInfo* slot; S state; bool shown; };
  // Of the states tried for the rewarded slot only Loaded shows the button. The interstitial
  // closing in between changes nothing.
  for (Step s : {Step{&GameAds::RewardedVideo(), S::Loaded, true}, {&GameAds::InterstitialAd(), S::Closed, true},
                 {&GameAds::RewardedVideo(), S::PresentedToUser, false}, {&GameAds::RewardedVideo(), S::Closed, false},
                 {&GameAds::RewardedVideo(), S::Loaded, true}}) {
    AdsManager::AdStateChangedClassEvent().Raise(*s.slot, s.state);
    EXPECT_EQ(button->activeSelf(), s.shown);
    // A visible button pushes the stack down one step: the first goes to 0.5 - 0.923 = -0.423 and
    // the second to 0.5 - 1.846 = -1.346.
    EXPECT_FLOAT_EQ(Y(0), s.shown ? 0.5f - 0.923f : 0.5f);
    EXPECT_FLOAT_EQ(Y(1), s.shown ? 0.5f - 1.846f : 0.5f - 0.923f);
  }

  // Switched on again, it follows the hub's flag.
  holder->SetActive(false);
  // The last event said Loaded, so a hidden button after switching on proves that the flag is read
  // afresh and the earlier event is not remembered.
  K::imaVideoReklame = false;
  holder->SetActive(true);
  EXPECT_FALSE(button->activeSelf());
}

TEST_F(VideoButton, InTestModeItShowsWhateverTheVideoDoes) {
  Make(true);
  EXPECT_TRUE(button->activeSelf());
  AdsManager::AdStateChangedClassEvent().Raise(GameAds::RewardedVideo(), S::NotLoaded);
  EXPECT_TRUE(button->activeSelf());
  // The stack keeps the room for the button as well, two steps down for the second one.
  EXPECT_FLOAT_EQ(Y(1), 0.5f - 1.846f);
}

TEST_F(VideoButton, ATapOpensThePreVideoDialogOnlyWhenNothingElseIsOpenAndTheVideoIsStillThere) {
  Make();
  struct Case { const char* name; const char* tapped; bool dialog, asleep, video, opens; };
  // An open dialog blocks the tap unless she is asleep. In the last case the tap itself is valid,
  // but the video is gone by the time the dialog would open.
  for (Case c : {Case{"free", DugmeZaVideoReklame::kDugme, false, false, true, true},
                 {"another button", "OptionsDugme", false, false, true, false},
                 {"a dialog open", DugmeZaVideoReklame::kDugme, true, false, true, false},
                 {"a dialog open, she sleeps", DugmeZaVideoReklame::kDugme, true, true, true, true},
                 {"the video just went", DugmeZaVideoReklame::kDugme, false, false, false, false}}) {
    SCOPED_TRACE(c.name);
    // The stored key is the evidence of opening, so one left by an earlier case has to go first.
    PlayerPrefs::DeleteKey("prikazanDijalogZaVideoReklamu2");
    K::dialogActive = c.dialog;
    K::spavaAvatar = c.asleep;
    K::imaVideoReklame = true;
    b->KlikNa2DObjekat(c.tapped);
    // The video may go while the tap is handled.
    K::imaVideoReklame = c.video;
    Frames(12);
    EXPECT_EQ(PlayerPrefs::HasKey("prikazanDijalogZaVideoReklamu2"), c.opens);
    // The click lock must be released whether or not the dialog opened, or the button would stay
    // dead after a refused tap.
    EXPECT_FALSE(b->blokirajKlik);
  }
}

}  // namespace
