// The frame around a tap-the-colour run: the double-coins offer, what the
// end screen stores and asks for, the sound switch and the pause screen.
#include <gtest/gtest.h>

#include <string>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "mainscene/Komunikacija.h"
#include "minigames/board/KrajIgrice.h"
#include "minigames/board/MiniGamesSoundButton.h"
#include "minigames/board/PauseScript.h"
#include "minigames/board/ReviveEkranTapTheColor.h"
#include "tests/minigames/board/TapTheColorFixture.h"

namespace {
using K = Konstante;

class Frame : public TapTheColor {
 protected:
  ReviveEkranTapTheColor* Ponuda(const char* ime) { return Objekat(ime)->GetComponent<ReviveEkranTapTheColor>(); }
  // The run's end with `novcici` coins won and a video ready: the offer.
  void KrajSaPonudom(int novcici) {
    Igraj();
    K::imaVideoReklame = true;
    k->brojNovcica = novcici;
    k->brojNovcicaZaPrikaz = novcici;
    k->timer = 0.01f;
    Frames(2);
    ASSERT_TRUE(Prikazan("RevivEkran"));
  }
  void TearDown() override {
    K::imaVideoReklame = false;
    TapTheColor::TearDown();
  }
};

// Refusing the first screen: the missing-bonus screen above 100 coins, the
// end at once otherwise; its cross opens the second screen with any coins.
TEST_F(Frame, OfferThresholds) {
  struct Case {
    int coins;
    const char* button;
    bool second;
    const char* bonus;
  };
  const Case cases[] = {{100, "NoDugme", false, ""}, {101, "NoDugme", true, "+202"}, {1, "XBonusDugme", true, "+2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coins);
    SetUp();
    KrajSaPonudom(c.coins);
    Ponuda("RevivEkran")->KlikNa2DObjekat(c.button);
    Frames(1);
    EXPECT_EQ(Prikazan("RevivEkran2"), c.second);
    EXPECT_EQ(Prikazan("KrajEkran"), !c.second);
    EXPECT_FALSE(Prikazan("RevivEkran"));
    if (c.second) {
      EXPECT_EQ(Objekat("RevivEkran2/Bonus")->GetComponent<engine::TextMesh>()->text, c.bonus);
    }
  }
}

TEST_F(Frame, ADeclinedOfferCreditsTheCoinsOnceAWatchedVideoTwice) {
  struct Case {
    const char* ime;
    bool video;
    int paid;
  };
  for (Case c : {Case{"declined", false, 30}, Case{"watched", true, 60}}) {
    SCOPED_TRACE(c.ime);
    SetUp();
    PlayerPrefs::SetInt("brojKoina", 500);
    KrajSaPonudom(30);
    if (c.video) {
      // The hub's payout for this scene goes to the game by name.
      auto* hub = engine::GameObject::Create("Komunikacija")->AddComponent<Komunikacija>();
      hub->OdgledaoVideoReklame("minigames8");
      EXPECT_TRUE(Komunikacija::miniGamesRewardedVideoWatched);
    } else {
      Ponuda("RevivEkran")->KlikNa2DObjekat("NoDugme");
    }
    Frames(5);
    EXPECT_EQ(PlayerPrefs::GetInt("brojKoina"), 500 + c.paid);
    EXPECT_EQ(k->ukupnoTXT->text, std::to_string(c.paid));
    EXPECT_TRUE(Prikazan("KrajEkran"));
    EXPECT_FALSE(Prikazan("RevivEkran"));
    Komunikacija::miniGamesRewardedVideoWatched = false;
  }
}

TEST_F(Frame, EqualOrLowerScoresKeepTheStoredBest) {
  for (int score : {10, 7, 12}) {
    SCOPED_TRACE(score);
    SetUp();
    PlayerPrefs::SetInt("scoreTapTheColor", 10);
    Igraj();
    k->score = score;
    k->PoginuoSigurno();
    EXPECT_EQ(PlayerPrefs::GetInt("scoreTapTheColor"), std::max(score, 10));
    EXPECT_EQ(k->highScoreKrajTXT->text, std::to_string(std::max(score, 10)));
    EXPECT_EQ(k->scoreKrajTXT->text, std::to_string(score));
  }
  EXPECT_EQ(K::brojacPartijaMiniGames, 1);
}

// No interstitial for the run in which a video was watched; the next run asks again.
TEST_F(Frame, NoInterstitialAfterAWatchedVideoOneOnTheNextRun) {
  auto* hub = engine::GameObject::Create("Komunikacija")->AddComponent<Komunikacija>();
  Igraj();
  Komunikacija::miniGamesRewardedVideoWatched = true;
  hub->StartCoroutine(KrajIgrice::PustiReklame());
  Frames(1);
  EXPECT_EQ(hub->mestoPoslednjeReklame, "");
  EXPECT_FALSE(Komunikacija::miniGamesRewardedVideoWatched);
  hub->StartCoroutine(KrajIgrice::PustiReklame());
  Frames(1);
  EXPECT_EQ(hub->mestoPoslednjeReklame, "Rorad_Avivor");
  // Within 30 s of real time no other is asked for.
  hub->mestoPoslednjeReklame.clear();
  hub->Reklame("level_up");
  EXPECT_EQ(hub->mestoPoslednjeReklame, "");
  hub->vremePoslednjeReklame = engine::Time::unscaledTime() - 30;
  hub->Reklame("level_up");
  EXPECT_EQ(hub->mestoPoslednjeReklame, "Rorad_Avivor");
}

// "MuzikaOn" missing counts as on; two taps come back to the first face.
TEST_F(Frame, TheSoundSwitchTurnsOffAndBackOn) {
  Igraj();
  k->KlikNa2DObjekat("PauzaDugme");
  Frames(1);
  ASSERT_TRUE(MiniGamesSoundButton::soundButtonInstance);
  auto* b = MiniGamesSoundButton::soundButtonInstance->GetComponent<MiniGamesSoundButton>();
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->musicOn && b->musicOff);
  auto lice = [&] { return std::pair{b->musicOn->activeSelf(), b->musicOff->activeSelf()}; };
  EXPECT_EQ(lice(), std::pair(false, true));
  auto* pauza = Objekat("PauzaEkran")->GetComponent<PauseScript>();
  pauza->KlikNa2DObjekat("SoundOnOffDugme");
  EXPECT_EQ(PlayerPrefs::GetInt("MuzikaOn"), 2);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0);
  EXPECT_FALSE(K::muzika);
  EXPECT_EQ(lice(), std::pair(true, false));
  pauza->KlikNa2DObjekat("SoundOnOffDugme");
  EXPECT_EQ(PlayerPrefs::GetInt("MuzikaOn"), 1);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
  EXPECT_TRUE(K::muzika);
  EXPECT_EQ(lice(), std::pair(false, true));
}

// Hiding the pause screen lets tap-the-colour's countdown run again, only in its scene.
TEST_F(Frame, HidingThePauseScreenResumesOnlyTapTheColor) {
  Igraj();
  k->KlikNa2DObjekat("PauzaDugme");
  EXPECT_TRUE(Prikazan("PauzaEkran"));
  EXPECT_FALSE(k->radiTimer);
  Objekat("PauzaEkran")->GetComponent<PauseScript>()->KlikNa2DObjekat("ResumeDugme");
  EXPECT_TRUE(k->radiTimer);
  EXPECT_TRUE(Prikazan("GlavniEkran/HUD"));

  // Another scene with a holder of that name hears nothing.
  std::string error;
  ASSERT_TRUE(engine::SceneManager::LoadNow(2, &error)) << error;
  Frames(2);
  auto* holder = engine::GameObject::Create("HolderTapTheColor")->AddComponent<TapTheColorKontroler>();
  holder->radiTimer = false;
  auto* o = engine::GameObject::Create("Pauza");
  o->AddComponent<PauseScript>();
  o->SetActive(false);
  EXPECT_FALSE(holder->radiTimer);
}

}  // namespace
