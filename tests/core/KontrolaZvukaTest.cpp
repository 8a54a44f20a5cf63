// The scene's sound table: stop rules, the master switch, delayed plays,
// fade-outs and the small sound components, checked through what played.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/Konstante.h"
#include "core/KontrolaZvuka.h"
#include "core/PustiZvukAnim.h"
#include "core/SoundsOnAwakeZakrpa.h"
#include "core/zvukZaNovcice.h"
#include "core/zvukZaNovciceFidget.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Json.h"
#include "tests/core/AssetsFixture.h"

using engine::Audio;
using engine::AudioSource;

namespace {

// Moves the game and the sound forward together at 60 frames a second. Audio has its own clock, so
// stepping the runtime alone would let no clip run on. Sixty frames make one second.
void Frames(int n) {
  for (int i = 0; i < n; ++i) {
    engine::Runtime::Step(1.0 / 60);
    Audio::Advance(1.0 / 60);
  }
}

// Names the sources started since the last call, in order. Taking the record also empties it, so a
// test calls this, or TakePlayed, to discard what its preparation played.
std::vector<std::string> Played() {
  std::vector<std::string> names;
  for (const auto& p : Audio::TakePlayed()) names.push_back(p.source);
  return names;
}

// Builds a table of 141 entries, of which only a few have a source, and gives entries 3 and 4
// their stop rules. Tests play entries through the table and then look at which sources run and
// which were started.
class KontrolaZvukaTest : public ::testing::Test {
 protected:
  KontrolaZvuka* table = nullptr;
  std::vector<AudioSource*> sources;  // by entry; null for an empty entry

  void SetUp() override {
    table = engine::GameObject::Create("Zvuci")->AddComponent<KontrolaZvuka>();
    // 141 entries make 140 the last valid index, the one that the stop-all rule spares.
    table->sviZvuci.resize(141);
    sources.assign(141, nullptr);
    // Indices such as 5 and 7 stay without a source on purpose: the tests use them as empty
    // entries.
    for (int i : {0, 1, 2, 3, 4, 9, 140}) Source(i, 3.0f);
    auto& all = table->sviZvuci[3];
    all.zaustaviOstaleZvuke = true;
    auto& one = table->sviZvuci[4];
    one.zaustaviJedanZvuk = true;
    one.kojiZvukZaustaviti = 1;
    Audio::TakePlayed();
    engine::Log::Clear();
  }

  // Entry i: a source of its own with a silent clip of `seconds`.
  AudioSource* Source(int i, float seconds) {
    auto* src = engine::GameObject::Create("Zvuk" + std::to_string(i))->AddComponent<AudioSource>();
    // The length is given in samples: 3 seconds at 8000 a second is 24000. The fade and delay
    // tests count their frames against this length.
    src->clip = engine::AudioClip::Create("clip" + std::to_string(i), static_cast<int>(seconds * 8000), 1, 8000);
    table->sviZvuci[static_cast<size_t>(i)].clip = src;
    sources[static_cast<size_t>(i)] = src;
    return src;
  }
  std::set<int> Playing() const {
    std::set<int> on;
    // Asks the sources themselves and not the table, so a sound the table has lost track of would
    // still be seen.
    for (size_t i = 0; i < sources.size(); ++i)
      if (sources[i] && sources[i]->isPlaying()) on.insert(static_cast<int>(i));
    return on;
  }
};

TEST_F(KontrolaZvukaTest, StopRulesBeforeAnEntryPlays) {
  struct Case {
    const char* rule;
    std::vector<int> before;
    int play;
    std::set<int> after;
  } cases[] = {
      {"plain entry stops nothing", {1, 2}, 9, {1, 2, 9}},
      {"stop all: every entry but 140", {1, 2, 140}, 3, {3, 140}},
      {"stop one: its kojiZvukZaustaviti", {1, 2}, 4, {2, 4}},
  };
  for (const auto& c : cases) {
    table->ZaustaviSveZvuke();
    // ZaustaviSveZvuke leaves 140 running, so it is stopped by hand, or it would still be playing
    // in the next case.
    sources[140]->Stop();
    for (int i : c.before) table->PustiZvuk(i);
    // Drops the plays of the preparation, so that only the entry under test is left in the record.
    Audio::TakePlayed();
    table->PustiZvukInterface(c.play);
    EXPECT_EQ(Playing(), c.after) << c.rule;
    EXPECT_EQ(Played(), std::vector<std::string>{"Zvuk" + std::to_string(c.play)}) << c.rule;
  }
  // The direct stop call spares 140 just as the stop-all rule of an entry does.
  table->PustiZvuk(140);
  table->ZaustaviSveZvuke();
  EXPECT_EQ(Playing(), std::set<int>{140});
}

TEST_F(KontrolaZvukaTest, MasterSwitchOffSilencesPlaysButNotStopsOrFades) {
  table->PustiZvuk(1);
  table->PustiZvuk(2);
  Audio::TakePlayed();
  // Switched off only after 1 and 2 are running, so the test can tell a blocked start from a sound
  // being stopped.
  Konstante::MasterSoundSwitch = false;

  table->PustiZvuk(9);
  table->PustiZvukInterface(0);
  table->PustiLoop(140);
  // The delay of 0.1 seconds is 6 frames, so the 20 frames below carry it well past its time.
  table->PustiZvukSaKasnjenjemFunkcija(9, 0.1f);
  table->PustiZvuk(4);  // its stop rule still applies
  Frames(20);
  EXPECT_TRUE(Played().empty());
  // Entry 4 was not heard, but its rule stopped 1. Sound 2, which nobody stopped, plays on with
  // the switch off.
  EXPECT_EQ(Playing(), std::set<int>{2});

  table->FadeOutZvuk(2);
  // The clip lasts 3 seconds and its fade a third of that, 60 frames, so 70 frames see it
  // finished.
  Frames(70);
  EXPECT_EQ(Playing(), std::set<int>{});
  EXPECT_FLOAT_EQ(sources[2]->volume, 1.0f);
}

TEST_F(KontrolaZvukaTest, MissingEntriesPlayNothingAndStoppingOneIsLogged) {
  // One below the range, an empty entry, one just past the end, and one far beyond it.
  for (int i : {-1, 5, 141, 1000}) table->PustiZvuk(i);
  table->PustiLoop(5);
  table->FadeOutZvuk(5);
  EXPECT_TRUE(Played().empty());
  // A fade that cannot begin leaves no trace: the index of the last fade keeps its -1.
  EXPECT_EQ(table->zadnjiZvukZaFadeOut, -1);

  // Unlike a play, a stop of a missing sound is reported, with its index, whether the index is out
  // of range or the entry is empty.
  table->ZaustaviJedanZvuk(1000);
  EXPECT_TRUE(engine::Log::Contains("!!!!!!!!!!!!! Nije dodat zvuk:  1000"));
  table->ZaustaviJedanZvuk(5);
  EXPECT_TRUE(engine::Log::Contains("!!!!!!!!!!!!! Nije dodat zvuk:  5"));

  // A stop rule naming an empty entry is logged; the entry still plays.
  table->sviZvuci[4].kojiZvukZaustaviti = 7;
  // The log already holds lines from the stops above, so it is cleared before the rule's own
  // message is looked for.
  engine::Log::Clear();
  table->PustiZvuk(4);
  EXPECT_TRUE(engine::Log::Contains("Nije dodat zvuk:  7"));
  EXPECT_EQ(Played(), std::vector<std::string>{"Zvuk4"});
}

TEST_F(KontrolaZvukaTest, StoppingTheDelayedPlayCancelsOnlyTheLastOne) {
  table->PustiZvukSaKasnjenjemFunkcija(1, 0.5f);
  // Started second but due first, at frame 15 against frame 30, so cancelling the last one started
  // is not the same as cancelling the later one due.
  table->PustiZvukSaKasnjenjemFunkcija(2, 0.25f);
  table->StopirajKorutinu();
  table->StopirajKorutinu();  // nothing left to cancel
  Frames(20);
  EXPECT_TRUE(Played().empty());  // a third of a second: the first waits on
  // Now 40 frames have passed, beyond the 30 of the first play, which the two cancels did not
  // touch.
  Frames(20);
  EXPECT_EQ(Played(), std::vector<std::string>{"Zvuk1"});
  // Another half second makes sure that the cancelled play was not merely late.
  Frames(30);
  EXPECT_TRUE(Played().empty());

  // Game time: a paused game holds the delayed play back.
  engine::Time::setTimeScale(0);
  table->PustiZvukSaKasnjenjemFunkcija(9, 0.1f);
  // Half a second of frames is five times the delay, yet with the time scale at 0 none of it
  // counts.
  Frames(30);
  EXPECT_TRUE(Played().empty());
  engine::Time::setTimeScale(1);
  // Ten frames are 0.17 seconds of game time, enough for the full delay of 0.1 to run after the
  // pause.
  Frames(10);
  EXPECT_EQ(Played(), std::vector<std::string>{"Zvuk9"});
}

TEST_F(KontrolaZvukaTest, FadeOutLastsAThirdOfTheClipThenStopsAndRestoresTheVolume) {
  // A starting volume other than 1 shows that the fade restores the source's own level and not a
  // fixed one.
  sources[1]->volume = 0.6f;
  table->PustiZvuk(1);
  table->FadeOutZvuk(1);
  EXPECT_EQ(table->zadnjiZvukZaFadeOut, 1);
  Frames(30);  // half a second of the one-second fade
  EXPECT_TRUE(sources[1]->isPlaying());
  // Halfway through, 0.6 has come down to 0.3. Each frame takes off 0.01, so the tolerance allows
  // for about three frames.
  EXPECT_NEAR(sources[1]->volume, 0.3f, 0.03f);
  // 65 frames in all, a little past the 60 of the fade.
  Frames(35);
  EXPECT_FALSE(sources[1]->isPlaying());
  EXPECT_FLOAT_EQ(sources[1]->volume, 0.6f);
}

TEST_F(KontrolaZvukaTest, LoopingAFadingEntryCancelsTheFadeAndKeepsItPlaying) {
  table->PustiLoop(1);
  Frames(5);
  table->FadeOutZvuk(1);
  // A third of the one-second fade, so the volume has dropped but the sound still runs.
  Frames(20);
  ASSERT_LT(sources[1]->volume, 1.0f);
  Audio::TakePlayed();
  table->PustiLoop(1);
  EXPECT_FLOAT_EQ(sources[1]->volume, 1.0f);
  EXPECT_TRUE(Played().empty());  // already playing: not started again
  // Takes the count to 80 frames since the fade began. A fade still at work would have stopped the
  // sound at 60.
  Frames(60);
  EXPECT_TRUE(sources[1]->isPlaying());
  EXPECT_FLOAT_EQ(sources[1]->volume, 1.0f);
}

TEST_F(KontrolaZvukaTest, TheNewestTableIsTheScenesUnlessItSkipsRegistration) {
  EXPECT_EQ(KontrolaZvuka::kontrolaZvuka.get(), table);
  auto* second = engine::GameObject::Create("Drugi");
  // The object is inactive while the component is added, so the skip flag is set before the table
  // wakes and would register itself.
  second->SetActive(false);
  second->AddComponent<KontrolaZvuka>()->preskociInicijalizaciju = true;
  second->SetActive(true);
  EXPECT_EQ(KontrolaZvuka::kontrolaZvuka.get(), table);
  auto* third = engine::GameObject::Create("Treci")->AddComponent<KontrolaZvuka>();
  EXPECT_EQ(KontrolaZvuka::kontrolaZvuka.get(), third);
  engine::Destroy(&third->gameObject());
  // Destroying takes effect with the frame. Afterwards the scene has no table: the older one,
  // though still there, does not take the place back.
  Frames(1);
  EXPECT_FALSE(KontrolaZvuka::kontrolaZvuka);
}

TEST_F(KontrolaZvukaTest, SmallSoundComponentsPlayThroughTheTableAndTheSwitch) {
  auto* coins = engine::GameObject::Create("Coins")->AddComponent<zvukZaNovcice>();
  // With nothing set, this component plays entry 9. The other method plays the entry named in
  // kojiZvukPokupljen.
  coins->ZvukZaNovcic();
  coins->kojiZvukPokupljen = 2;
  coins->ZvukZaNovcicPokupljen();
  auto* anim = engine::GameObject::Create("Anim")->AddComponent<PustiZvukAnim>();
  anim->zvuk = 1;
  anim->PustiZvukAnimacija();
  EXPECT_EQ(Played(), (std::vector<std::string>{"Zvuk9", "Zvuk2", "Zvuk1"}));

  auto* fidget = engine::GameObject::Create("Fidget")->AddComponent<zvukZaNovciceFidget>();
  // This component holds its source directly and not a table index, but it still obeys the master
  // switch, as shown below.
  fidget->zvuk = sources[0];
  fidget->ZvukZaNovcicPokupljen();
  EXPECT_EQ(Played(), std::vector<std::string>{"Zvuk0"});

  auto* patch = engine::GameObject::Create("Patch");
  patch->SetActive(false);
  patch->AddComponent<AudioSource>()->clip = engine::AudioClip::Create("pop", 800, 1, 8000);
  patch->AddComponent<SoundsOnAwakeZakrpa>();
  // Switched off before the object is activated, because the sound would start at that very
  // moment.
  Konstante::MasterSoundSwitch = false;
  patch->SetActive(true);
  fidget->ZvukZaNovcic();
  EXPECT_TRUE(Played().empty());
  Konstante::MasterSoundSwitch = true;
  // Turning the object off and on again plays the sound, so it belongs to each activation and is
  // not used up by the silent first one.
  patch->SetActive(false);
  patch->SetActive(true);
  EXPECT_EQ(Played(), std::vector<std::string>{"Patch"});
}

// A scene's table from its file, over the game's own click and coin clips.
class SoundSceneTest : public AssetsFixture {};

TEST_F(SoundSceneTest, SceneFileTableOverTheShippedClips) {
  std::ifstream table(previousAssets / "Sounds/table.json");
  ASSERT_TRUE(table);
  auto named = nlohmann::json::parse(table, nullptr, false)["sounds"];
  // Both names must be there before their files are read in the next line.
  ASSERT_TRUE(named.contains("click") && named.contains("coin"));
  std::string click = named["click"]["file"], coin = named["coin"]["file"];
  std::filesystem::create_directories(assets / "Sounds");
  // The names in the table carry no extension, so ".wav" is added for the copy. Copies left in the
  // folder are overwritten.
  for (const auto& file : {click, coin})
    std::filesystem::copy_file(previousAssets / (file + ".wav"), assets / (file + ".wav"),
                               std::filesystem::copy_options::overwrite_existing);
  // Entries name their sources by object path, and those objects are children of the table's own
  // object. The clip names from the table file are pasted into the text between the raw strings.
  Write("scenes/Zvuci.json", R"({"name": "Zvuci", "objects": [
    {"name": "Zvuci", "components": [{"type": "KontrolaZvuka", "sviZvuci": [
        {"ime_animacije": "klik", "clip": "Zvuci/Klik"},
        {"ime_animacije": "novcic", "clip": "Zvuci/Novcic", "zaustaviOstaleZvuke": true}]}],
     "children": [
        {"name": "Klik", "components": [{"type": "AudioSource", "clip": ")" + click + R"("}]},
        {"name": "Novcic", "components": [{"type": "AudioSource", "clip": ")" + coin + R"("}]}]}]})");
  engine::SceneManager::SetBuildList({"Zvuci"});
  std::string error;
  ASSERT_TRUE(engine::SceneManager::LoadNow(0, &error)) << error;
  ASSERT_TRUE(KontrolaZvuka::kontrolaZvuka);
  KontrolaZvuka& scene = *KontrolaZvuka::kontrolaZvuka;
  ASSERT_EQ(scene.sviZvuci.size(), 2u);
  // Two links must hold: the entry to its AudioSource, and the source to its loaded clip.
  ASSERT_TRUE(scene.sviZvuci[0].clip && scene.sviZvuci[0].clip->clip);
  EXPECT_GT(scene.sviZvuci[0].clip->clip->length(), 0.0f);

  Audio::TakePlayed();
  scene.PustiZvukInterface(0);
  scene.PustiZvuk(1);
  auto played = Audio::TakePlayed();
  ASSERT_EQ(played.size(), 2u);
  // A source on a child object is recorded under its full path, not its bare name as in the tests
  // above.
  EXPECT_EQ(played[0].source, "Zvuci/Klik");
  EXPECT_EQ(played[1].source, "Zvuci/Novcic");
  EXPECT_FALSE(scene.sviZvuci[0].clip->isPlaying());  // the coin's entry stops the others

  // A misspelt key of an entry is a scene fault, not a silent default.
  Write("scenes/Zvuci.json", R"({"name": "Zvuci", "objects": [
    {"name": "Zvuci", "components": [{"type": "KontrolaZvuka", "sviZvuci": [{"zaustaviOstale": true}]}]}]})");
  // The file was rewritten under the same name, so the same build index now loads the faulty
  // scene. The load must fail and its error must name the key.
  EXPECT_FALSE(engine::SceneManager::LoadNow(0, &error));
  EXPECT_NE(error.find("unknown field zaustaviOstale"), std::string::npos) << error;
}

}  // namespace
