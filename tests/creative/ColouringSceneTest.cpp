// The colouring scene's frame: its sound table, the dialog switcher with
// the reset confirmation, and the render camera's viewport.
#include <gtest/gtest.h>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "creative/colouring/CameraRect.h"
#include "creative/colouring/ColoringDialog.h"
#include "creative/colouring/DialogsControl.h"
#include "creative/colouring/SoundControl.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/core/AssetsFixture.h"

using engine::AudioSource;
using engine::GameObject;

namespace {

class ColouringScene : public AssetsFixture {
 protected:
  // Sources go into izvori in the same order as into the table, so s[i] in a test is the source
  // behind PustiZvuk(i).
  SoundControl* Tabela(std::vector<AudioSource*>& izvori) {
    auto* t = GameObject::Create("Sounds")->AddComponent<SoundControl>();
    for (int i = 0; i < 11; ++i) {
      auto* s = GameObject::Create("Zvuk" + std::to_string(i))->AddComponent<AudioSource>();
      s->clip = engine::AudioClip::Create("clip" + std::to_string(i), 8000, 1, 8000);  // one second
      t->Sounds.emplace_back(s);
      izvori.push_back(s);
    }
    // Empties the log of started sounds, so a test's count covers its own calls alone.
    engine::Audio::TakePlayed();
    return t;
  }
};

}  // namespace

TEST_F(ColouringScene, ASoundPlaysOnceWhileItPlaysAndNeverWithTheSoundOff) {
  std::vector<AudioSource*> s;
  auto* t = Tabela(s);
  t->PustiZvuk(1);
  Frames(6);
  // A restart would put the time back to 0, below this value, and the single entry in the log
  // confirms that nothing was started twice.
  const float posle = s[1]->time();
  t->PustiZvuk(1);  // still playing: not restarted
  EXPECT_GE(s[1]->time(), posle);
  EXPECT_GT(s[1]->time(), 0);
  EXPECT_EQ(engine::Audio::TakePlayed().size(), 1u);
  t->ZaustaviZvuk(1);
  EXPECT_FALSE(s[1]->isPlaying());
  // The table ends at index 10, so 99 must be turned away before it is used as an index.
  t->PustiZvuk(99);  // no such entry: nothing

  // Either switch alone silences both PustiZvuk and PustiLoop: first the stored setting at 2, then
  // the master switch with the setting back at 1. The loop starts once both allow it.
  PlayerPrefs::SetInt("MuzikaOn", 2);
  t->PustiZvuk(0);
  t->PustiLoop(4);
  EXPECT_FALSE(s[0]->isPlaying() || s[4]->isPlaying());
  PlayerPrefs::SetInt("MuzikaOn", 1);
  Konstante::MasterSoundSwitch = false;
  t->PustiLoop(4);
  EXPECT_FALSE(s[4]->isPlaying());
  Konstante::MasterSoundSwitch = true;
  t->PustiLoop(4);
  EXPECT_TRUE(s[4]->isPlaying());
}

TEST_F(ColouringScene, TheResetConfirmationClosesTheOtherDialogAndHidesTheCoins) {
  auto* con = GameObject::Create("DialogsControl")->AddComponent<DialogsControl>();
  auto* coins = GameObject::Create("CoinsHolderDugme");
  auto* reset = GameObject::Create("AreYouSureDialog");
  // Both dialogs start inactive, so adding their components neither hides the coins nor marks a
  // dialog as open before the links are set.
  reset->SetActive(false);
  auto* d0 = reset->AddComponent<AreYouSureDialog>();
  d0->coinsHolderDugme = coins;
  d0->dialogCon = con;
  auto* memo = GameObject::Create("LowMemoDialog");
  memo->SetActive(false);
  memo->AddComponent<LowMemoDialog>()->dialogCon = con;
  // The position in this list is the number EnableDialog takes: 0 is the reset confirmation, 1 the
  // memory notice.
  con->dialogs = {reset, memo};

  // The notice has to open the memory dialog while that dialog's own object is still inactive.
  engine::Runtime::LowMemory();  // the platform's notice
  EXPECT_TRUE(memo->activeSelf());
  EXPECT_TRUE(DialogsControl::dialogActive);

  // Closing one dialog while opening another must end with dialogActive true; hiding the first
  // must not leave the flag cleared.
  con->EnableDialog(0);
  EXPECT_FALSE(memo->activeSelf());
  EXPECT_TRUE(reset->activeSelf());
  EXPECT_FALSE(coins->activeSelf());
  EXPECT_TRUE(DialogsControl::dialogActive);

  con->TurnOffAllDialogs();
  EXPECT_FALSE(reset->activeSelf());
  EXPECT_TRUE(coins->activeSelf());
  EXPECT_FALSE(DialogsControl::dialogActive);
}

TEST(CameraRect, AnUprightPhoneFramesThePictureBetweenTheStrips) {
  const auto r = CameraRect::Okvir(9.0f / 16.0f);
  EXPECT_NEAR(r.x, 0.06f, 1e-6);
  EXPECT_NEAR(r.y, 0.27f, 1e-6);
  EXPECT_NEAR(r.width, 0.88f, 1e-6);
  EXPECT_NEAR(r.height, 0.48f, 1e-6);
}
