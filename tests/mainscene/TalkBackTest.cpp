// The talk-back loop over the real main scene: recorded samples played
// into the microphone stand-in, the frames run on the virtual clock. A
// cycle starts as the idle chooser starts it (row 0, then the listening
// gate), so the cat's own rows and waits run around it as in the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/PermissionsController.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/MicControlC.h"
#include "mainscene/slusanjeIsmaranje.h"
#include "platform/Permissions.h"
#include "progression/MisijeGlavnaKontrola.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using K = Konstante;
const std::string kAvatar = "Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela/Avatar";
const std::string kSlusanje = "Sobe3D/TrideSve/Macka/Slusanje";
const std::string kUzorci = "tests/mainscene/data/talkback/";

// What the host does each frame: the microphone stand-in moves first, the
// listener mixes last.
const bool kHooks = [] {
  engine::Runtime::AddHook(engine::FramePhase::Begin, [](double dt) { engine::Microphone::Advance(dt); });
  engine::Runtime::AddHook(engine::FramePhase::End, [](double dt) { engine::Audio::Advance(dt); });
  return true;
}();

// One cycle as it went, in seconds from the idle that opened it.
struct Tok {
  double slusa = -1;   // row 56 began
  double prica = -1;   // row 57 began
  double gotovo = -1;  // the listening object went off
  int pustanja = 0;    // plays of the captured clip through the listening source
  int pustanjaUzorka = 0;  // of those, heard (the mixer open)
  float najviseUsta = 0;   // the animator's "OtvorenaUsta"
  float najviseOtvorena = 0;  // how far her mouth opened on the model
  bool snimao = false;  // the microphone captured at some point
};

class TalkBack : public GlavnaScenaFixture {
 protected:
  void SetUp() override {
    GlavnaScenaFixture::SetUp();
    (void)kHooks;
    engine::GameObject::Create("PermissionsController")->AddComponent<PermissionsController>();
    engine::GameObject::Create("Komunikacija")->AddComponent<Komunikacija>();
    platform::OfflinePermissionsOrNull()->SetGranted("android.permission.RECORD_AUDIO", true);
    K::smorenJe = K::gladanJe = K::pishkiMuSe = K::umoranJe = K::prljavJe = K::prljaviZubi = false;
    Frames(1);
  }
  static engine::GameObject* slusanje() { return At(kSlusanje); }
  static MicControlC* mic() { return slusanje()->GetComponent<MicControlC>(); }
  static slusanjeIsmaranje* talk() { return slusanje()->GetComponent<slusanjeIsmaranje>(); }
  static engine::Animator& animator() { return *At(kAvatar)->GetComponent<engine::Animator>(); }

  // The idle chooser's standard idle that listens (row 0, then the gate).
  void Otvori(const std::string& uzorak) {
    if (!uzorak.empty()) {
      ASSERT_TRUE(engine::Microphone::SetSourceFile(kUzorci + uzorak));
    }
    engine::Audio::TakePlayed();
    // From another row, so that her idle state starts afresh with its wait.
    cat()->PustiAnimacijuBre(77);
    Frames(1);
    cat()->prviPutNemojDaSlusas = false;
    cat()->brojIdleStandardan = 0;
    cat()->brojIdleSlusanje = 0;
    cat()->blokirajSlusanje = false;
    cat()->PustiIdle("test");
    ASSERT_TRUE(slusanje()->activeSelf());
  }
  // Frames until the listening object is off (or `most` seconds), noting
  // when each part of the cycle began; `usput` runs each frame.
  Tok Prati(double most = 20, const std::function<void(double)>& usput = {}) {
    Tok tok;
    const double t0 = engine::Time::time();
    while (engine::Time::time() - t0 < most) {
      Frames(1);
      double t = engine::Time::time() - t0;
      if (tok.slusa < 0 && cat()->trenutnaAnimacija == 56) tok.slusa = t;
      if (tok.prica < 0 && cat()->trenutnaAnimacija == 57) tok.prica = t;
      tok.snimao = tok.snimao || engine::Microphone::IsRecording("");
      if (talk()->Prica) {
        tok.najviseUsta = std::max(tok.najviseUsta, animator().GetFloat("OtvorenaUsta"));
        tok.najviseOtvorena = std::max(tok.najviseOtvorena, At(kAvatar + "/Glava/Usta")->transform().localScale().y);
      }
      for (const auto& p : engine::Audio::TakePlayed())
        if (p.source == kSlusanje && p.clip == "Microphone") {
          ++tok.pustanja;
          float db = 0;
          if (mic()->mixer && mic()->mixer->GetFloat("PricanjeVolume", db) && db > -80) ++tok.pustanjaUzorka;
        }
      if (usput) usput(t);
      if (!slusanje()->activeSelf()) {
        tok.gotovo = t;
        break;
      }
    }
    return tok;
  }
};

}  // namespace

TEST_F(TalkBack, NothingHeardEndsTheCycleAfterThreeAndAHalfSecondsWithoutAnIdle) {
  struct Case {
    const char* name;
    const char* uzorak;
    void (*postavi)();
    bool snima;
  };
  struct NoDevice : engine::MicrophoneBackend {
    std::vector<engine::MicrophoneDevice> Devices() override { return {}; }
    bool Open(const std::string&, int) override { return true; }
    void Close(const std::string&) override {}
  };
  // Opens, and never delivers a sample.
  struct Mute : NoDevice {
    std::vector<engine::MicrophoneDevice> Devices() override { return {{"Headset", 0, 0}}; }
  };
  const Case cases[] = {
      {"silence", "tisina.wav", [] {}, true},
      {"the game's sound at 0", "rec.wav", [] { engine::Audio::SetVolume(0); }, false},
      {"the game's sound below full", "rec.wav", [] { engine::Audio::SetVolume(0.9f); }, false},
      {"no microphone", "", [] { engine::Microphone::SetBackend(std::make_shared<NoDevice>()); }, false},
      {"a microphone that stays silent", "", [] { engine::Microphone::SetBackend(std::make_shared<Mute>()); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Audio::SetVolume(1);
    engine::Microphone::SetBackend(nullptr);
    c.postavi();
    Otvori(c.uzorak);
    Tok tok = Prati();
    EXPECT_NEAR(tok.gotovo, 3.5, 0.1);
    EXPECT_EQ(tok.slusa, -1);
    EXPECT_EQ(tok.pustanjaUzorka, 0);
    EXPECT_EQ(tok.snimao, c.snima);
    EXPECT_FALSE(mic()->started);
    // She stays in the idle that opened the cycle: none was asked for.
    EXPECT_EQ(cat()->trenutnaAnimacija, 0);
    EXPECT_EQ(cat()->brojIdleStandardan, 1);
    Seconds(1);  // her idle runs out through the driver's own wait
  }
}

TEST_F(TalkBack, AShortWordIsRepeatedForAboutTwoSecondsInHerTalkingRowAtARaisedPitch) {
  Otvori("rec.wav");
  Tok tok = Prati();
  // Heard 0.4 s into the capture, which starts 0.5 s after the cycle.
  EXPECT_NEAR(tok.slusa, 0.9, 0.1);
  EXPECT_NEAR(tok.prica - tok.slusa, 2.0, 0.1);  // one window hears the word, the next is silent
  EXPECT_NEAR(tok.gotovo - tok.prica, 2.0, 0.1);
  EXPECT_EQ(tok.pustanja, 2);  // once silenced while capturing, once heard
  EXPECT_EQ(tok.pustanjaUzorka, 1);
  EXPECT_FLOAT_EQ(mic()->mixer->pitch(), 1.5f);
  EXPECT_GT(tok.najviseUsta, 0.3f);  // her mouth followed the take
  EXPECT_GT(tok.najviseOtvorena, 0.25f);
  EXPECT_EQ(animator().GetFloat("OtvorenaUsta"), 0);
  EXPECT_FALSE(talk()->Prica);
  // The loop then asks for an idle, which never listens again at once.
  EXPECT_EQ(cat()->trenutnaAnimacija, 0);
  EXPECT_EQ(cat()->brojIdleStandardan, 1);
  EXPECT_FALSE(slusanje()->activeSelf());
}

TEST_F(TalkBack, ContinuousSpeechIsCutAtSevenSecondsAndPlayedBackOnce) {
  Otvori("govor.wav");
  Tok tok = Prati();
  EXPECT_NEAR(tok.slusa, 0.8, 0.1);
  EXPECT_NEAR(tok.prica - tok.slusa, 7.0, 0.1);
  EXPECT_NEAR(tok.gotovo - tok.prica, 7.0, 0.1);
  EXPECT_EQ(tok.pustanjaUzorka, 1);
  EXPECT_LT(mic()->brojacProvere, 10);  // a window a second: the safety count never ends it
}

TEST_F(TalkBack, EachTakeCreditsTheTwoTalkingMissionsOnce) {
  using M = MisijeGlavnaKontrola;
  auto* misije = engine::GameObject::Create("Misije")->AddComponent<M>();
  for (const char* uzorak : {"rec.wav", "govor.wav", "tisina.wav", "rec.wav"}) {
    SCOPED_TRACE(uzorak);
    Otvori(uzorak);
    Prati();
  }
  const M::Izvestaj devet{M::Mission9_Make_your_pet_repeat_what_you_say_10_times, 1, 0};
  const M::Izvestaj dvadesetJedan{M::Mission21_Make_your_pet_repeat_what_you_say_5_times, 1, 0};
  // Three takes: the silent cycle repeats nothing.
  EXPECT_EQ(misije->izvestaji, (std::vector<M::Izvestaj>{devet, dvadesetJedan, devet, dvadesetJedan, devet,
                                                        dvadesetJedan}));
}

TEST_F(TalkBack, AHeadTapDuringPlayBackEndsTheCycleAtOnce) {
  Otvori("rec.wav");
  double ugasen = -1;
  Tok tok = Prati(20, [&](double t) {
    if (talk()->Prica && ugasen < 0 && t > 3.5) {
      ugasen = t;
      cat()->KlikNaGlavu();
    }
  });
  ASSERT_GT(ugasen, 0);
  EXPECT_NEAR(tok.gotovo, ugasen, 1e-9);
  auto* izvor = slusanje()->GetComponent<engine::AudioSource>();
  EXPECT_FALSE(izvor->isPlaying());
  EXPECT_FALSE(engine::Microphone::IsRecording(""));
  float db = 0;
  ASSERT_TRUE(mic()->mixer->GetFloat("PricanjeVolume", db));
  EXPECT_EQ(db, -80);
  // She falls over from the tap; the loop asks for no idle of its own.
  Frames(2);
  EXPECT_EQ(cat()->trenutnaAnimacija, 30);
  EXPECT_FALSE(slusanje()->activeSelf());
}

TEST_F(TalkBack, ACoughInTheFirstHalfSecondIsNotHeard) {
  // rec.wav's word starts 0.4 s into the file; the microphone starts only
  // after half a second, so the word is heard as from the capture's start.
  Otvori("rec.wav");
  Frames(20);  // a third of a second in: nothing captured yet
  EXPECT_FALSE(engine::Microphone::IsRecording(""));
  EXPECT_FALSE(mic()->slusha);
}

TEST_F(TalkBack, RecordingsOfOtherShapesAreHeardAndBrokenOnesAreRefused) {
  for (const char* uzorak : {"rec-stereo-48k.wav", "rec-8k.wav", "rec-prekinut.wav"}) {
    SCOPED_TRACE(uzorak);
    Otvori(uzorak);
    Tok tok = Prati();
    EXPECT_NEAR(tok.slusa, 0.9, 0.1);
    EXPECT_EQ(tok.pustanjaUzorka, 1);
  }
  for (const char* uzorak : {"odsecen.wav", "tekst.wav", "nema.wav"}) {
    SCOPED_TRACE(uzorak);
    EXPECT_FALSE(engine::Microphone::SetSourceFile(kUzorci + uzorak));
    Otvori("");
    Tok tok = Prati();
    EXPECT_NEAR(tok.gotovo, 3.5, 0.1);  // silence instead
    EXPECT_EQ(tok.pustanjaUzorka, 0);
  }
}

TEST_F(TalkBack, PausingTheGameEndsARecordingCycle) {
  Otvori("govor.wav");
  Seconds(2);
  ASSERT_TRUE(mic()->snima);
  engine::Runtime::ApplicationPause(true);
  EXPECT_FALSE(slusanje()->activeSelf());
  EXPECT_FALSE(engine::Microphone::IsRecording(""));
  EXPECT_FALSE(mic()->snima);
  engine::Runtime::ApplicationPause(false);
  Frames(2);
  EXPECT_FALSE(slusanje()->activeSelf());
}
