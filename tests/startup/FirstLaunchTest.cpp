// A first launch through the real first scene: the maker's logo by time,
// the birth-year screen's year list, toggle and ticks, the intro comic, and
// the loaders that lead from it through the in-between scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/gfx/TextureResources.h"
#include "mainscene/Komunikacija.h"
#include "minigames/arcade/AudioSources.h"
#include "minigames/arcade/DataManager.h"
#include "minigames/arcade/HudKontrola.h"
#include "platform/Analytics.h"
#include "services/analytics/EventLogManager.h"
#include "services/cloud/FirebaseSve.h"
#include "startup/firstscene/GodineEkran.h"
#include "startup/firstscene/Intro.h"
#include "startup/firstscene/LogoTumbrix.h"
#include "startup/firstscene/SliderZvuk.h"
#include "startup/loaders/LoaderPreUlazneReklame.h"
#include "startup/loaders/LoaderZaStikere.h"
#include "startup/loaders/LokalizovanLogo.h"
#include "startup/loaders/MedjuScenaLoader.h"
#include "tests/mainscene/HubFixture.h"

namespace {
using engine::GameObject;

std::vector<std::string> Events() {
  std::vector<std::string> out;
  for (auto& r : platform::EventRecord::TakeNew())
    if (r.value("service", "") == "analytics") out.push_back(r.value("name", ""));
  return out;
}
bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }
}  // namespace

class FirstLaunch : public HubFixture {
 protected:
  // Refs: the comic's end replaces the scene.
  engine::Ref<LogoTumbrix> logo;
  engine::Ref<GodineEkran> ekran;
  engine::Ref<Intro> intro;

  // The first scene of a player of 30 with none of the intro's keys; the
  // logo already over unless `withLogo`.
  void LaunchNew(bool withLogo = false) {
    engine::Store::SetInt("userAgePrefsKey", 30);
    LogoTumbrix::preskociLogo = !withLogo;
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadNow(0, &error)) << error;
    // The first scene brings its own analytics front.
    if (!GameObject::Find("EventLogManager")) GameObject::Create("EventLogManager")->AddComponent<EventLogManager>();
    logo = engine::Ref<LogoTumbrix>(GameObject::Find("Logo")->GetComponent<LogoTumbrix>());
    ekran = engine::Ref<GodineEkran>(logo->godineIPolEkran->GetComponent<GodineEkran>());
    auto* pre = ekran->loaderGame->GetComponent<LoaderPreUlazneReklame>();
    intro = engine::Ref<Intro>(pre->intro->GetComponent<Intro>());
    Frames(2);
    // Events go out once the remote settings have answered; here at once.
    if (FirebaseSve::firebaseSve) FirebaseSve::firebaseSve->initialized = true;
    platform::EventRecord::TakeNew();
  }
  void TapOn(const GameObject* press, const GameObject* release = nullptr) {
    Tap(press, *ekran->HudCamera, release);
  }
  // A tap on the comic away from its skip button.
  void TapPage() { TapOn(intro->straniceSaBS[0].get()); }
  GameObject* Skip() { return &intro->transform().Find("SkipDugme")->gameObject(); }
  std::string Pref(const std::string& key) { return PlayerPrefs::GetString(key, "-"); }
  static void WaitForScene(int index, double seconds = 10) {
    for (int i = 0; i < seconds * 60 && engine::SceneManager::activeBuildIndex() != index; ++i) Frames(1);
  }
};

// It works when the birth-year screen stays off until 7.062 s and comes on
// exactly then, the sounds keep that timing or stay silent, and time scale 0
// holds everything.
TEST_F(FirstLaunch, LogoRunsByTimeToTheBirthYearScreen) {
  for (bool sound : {true, false}) {
    SCOPED_TRACE(sound ? "sound on" : "sound off");
    Relaunch();
    Konstante::MasterSoundSwitch = sound;
    LaunchNew(true);
    engine::Audio::TakePlayed();
    double start = engine::Time::time() - 1.0 / 60, on = -1;  // the logo started a frame ago
    std::vector<std::pair<std::string, double>> played;
    while (on < 0 && engine::Time::time() - start < 8) {
      Frames(1);
      for (auto& p : engine::Audio::TakePlayed())
        if (p.source.find("/Klip") != std::string::npos) played.emplace_back(p.source, engine::Time::time() - start);
      if (ekran->gameObject().activeSelf()) {
        on = engine::Time::time() - start;
        EXPECT_FALSE(logo->tumbrixAnimacijaGame->activeSelf());
      } else {
        EXPECT_TRUE(logo->tumbrixAnimacijaGame->activeSelf());
      }
    }
    EXPECT_NEAR(on, 7.062, 1.0 / 60 + 1e-3);
    EXPECT_GE(on, 7.062 - 1e-3);
    EXPECT_EQ(logo->stanje, 9);
    if (sound) {
      ASSERT_EQ(played.size(), 2u);
      EXPECT_NEAR(played[0].second, 3.5, 1.0 / 60 + 1e-3);
      EXPECT_NEAR(played[1].second, 5.412, 1.0 / 60 + 1e-3);
    } else {
      EXPECT_TRUE(played.empty());
    }
  }

  Relaunch();
  LaunchNew(true);
  engine::Time::setTimeScale(0);
  Seconds(10);
  EXPECT_EQ(logo->stanje, -1);
  EXPECT_FALSE(ekran->gameObject().activeSelf());
  engine::Time::setTimeScale(1);
  Seconds(2.5);
  EXPECT_EQ(logo->stanje, 0);
}

TEST_F(FirstLaunch, YearListSnapsStepsAndTellsTheYear) {
  LaunchNew();
  ASSERT_TRUE(ekran->gameObject().activeInHierarchy());
  SnapujSlider& s = *ekran->slider;
  auto& content = s.content->transform();
  EXPECT_FLOAT_EQ(content.localPosition().y, 1575);
  EXPECT_EQ(s.VratiTrenutnoGodishte(), 1998);

  // A drag let go at 10 snaps to the first year row, not the spacer.
  content.setLocalPosition({0, 10, 0});
  s.ZavrshioDrag();
  Frames(120);
  EXPECT_EQ(s.indexNajblizeg, 1);
  EXPECT_NEAR(content.localPosition().y, 75, 0.01);
  EXPECT_EQ(s.VratiTrenutnoGodishte(), 2018);

  struct Case { int from; bool down; int to; };
  for (Case c : {Case{77, true, 77}, {76, true, 77}, {0, false, 0}, {1, false, 0}, {21, true, 22}}) {
    s.indexNajblizeg = c.from;
    c.down ? s.KlikStrelicaDole() : s.KlikStrelicaGore();
    EXPECT_EQ(s.indexNajblizeg, c.to) << c.from;
  }
  // The arrow buttons themselves, through taps.
  s.indexNajblizeg = 21;
  TapOn(&ekran->transform().Find("StrelicaDoleDugme")->gameObject());
  EXPECT_EQ(s.indexNajblizeg, 22);
  TapOn(&ekran->transform().Find("StrelicaGoreDugme")->gameObject());
  EXPECT_EQ(s.indexNajblizeg, 21);
}

// It works when OK untouched stores 1998 with sex 2, and nothing of either
// reaches the log.
TEST_F(FirstLaunch, OkStoresTheYearAndShowsTheComic) {
  LaunchNew();
  engine::Log::SetKeepOutput(true);
  engine::Log::Clear();
  TapOn(&ekran->transform().Find("OkDugme")->gameObject());
  EXPECT_EQ(PlayerPrefs::GetInt("GodishteIgraca", 0), 1998);
  EXPECT_EQ(ekran->trenutniPol, 2);
  for (auto& l : engine::Log::Lines()) EXPECT_EQ(l.text.find("1998"), std::string::npos) << l.text;
  Frames(2);
  EXPECT_TRUE(intro->gameObject().activeSelf());
  EXPECT_FALSE(ekran->gameObject().activeSelf());  // hidden once the comic shows
  EXPECT_EQ(Pref("FTU"), "aaaa");
  EXPECT_TRUE(Konstante::FirstTimeUser);
  EXPECT_TRUE(Has(Events(), "ftu1_strip1_imp"));
}

TEST_F(FirstLaunch, ToggleFlipsOnATapAndGoesToTheNearerEndAfterADrag) {
  LaunchNew();
  GameObject* knob = ekran->toggleGame.get();
  engine::Camera* cam = ekran->HudCamera.get();
  auto settle = [&] { Frames(30); };
  TapOn(knob);
  settle();
  EXPECT_EQ(ekran->trenutniPol, 1);
  EXPECT_NEAR(knob->transform().localPosition().x, -0.791, 1e-4);
  EXPECT_TRUE(ekran->aktivanMuskiPolGame->activeSelf());
  TapOn(knob);
  settle();
  EXPECT_EQ(ekran->trenutniPol, 2);
  EXPECT_TRUE(ekran->aktivanZenskiPolGame->activeSelf());
  EXPECT_FALSE(ekran->aktivanMuskiPolGame->activeSelf());

  struct Case { float x; int pol; };
  for (Case c : {Case{0.1f, 2}, {0.0f, 1}, {-0.5f, 1}, {0.5f, 2}}) {
    engine::Vector3 from = cam->WorldToScreenPoint(knob->transform().position());
    engine::Vector3 world = knob->transform().position();
    world.x = c.x;
    engine::Vector3 to = cam->WorldToScreenPoint(world);
    engine::Input::PointerDown(from.x, from.y);
    Frames(1);
    for (float i = 1; i <= 15; ++i) {  // a quarter of a second: a drag
      engine::Input::PointerMove(from.x + (to.x - from.x) * i / 15, from.y);
      Frames(1);
    }
    EXPECT_NEAR(knob->transform().localPosition().x, c.x, 0.01) << c.x;
    engine::Input::PointerUp(to.x, to.y);
    settle();
    EXPECT_EQ(ekran->trenutniPol, c.pol) << c.x;
  }
}

// It works when a tick comes once per row boundary and none within 30 of the
// last one; the first one is silent.
TEST_F(FirstLaunch, YearListTicksOncePerRow) {
  LaunchNew();
  auto& content = ekran->slider->content->transform();
  auto* zvuk = content.gameObject().GetComponent<SliderZvuk>();
  ASSERT_NE(zvuk, nullptr);
  // The list's start at row 21 gave the first tick, a silent one.
  EXPECT_FALSE(zvuk->prviPut);
  EXPECT_FLOAT_EQ(zvuk->zadnjaPozicijaOkidanja, 1575);
  struct Case { float y; bool tick; };
  const Case cases[] = {{1576, false}, {1600, false}, {1650, true},  {1652, false}, {1648, false},
                        {1625, false}, {1575, true},  {1530, false}, {1502, true},  {1499, false}};
  engine::Audio::TakePlayed();
  for (const Case& c : cases) {
    content.setLocalPosition({0, c.y, 0});
    EXPECT_EQ(zvuk->ProveriSlider(), c.tick) << c.y;
  }
  content.setLocalPosition({0, 1500, 0});
  Frames(1);
  int sounded = 0;
  for (auto& p : engine::Audio::TakePlayed()) sounded += p.source.ends_with("ZvukTik");
  EXPECT_EQ(sounded, 3);
}

// It works when n pages take n taps, the last landing hands over to the
// entry loader, and a new player then reaches the tutorial.
TEST_F(FirstLaunch, ComicTurnsAPagePerTapAndHandsOver) {
  LaunchNew();
  TapOn(&ekran->transform().Find("OkDugme")->gameObject());
  Frames(2);
  ASSERT_TRUE(intro->gameObject().activeSelf());
  Events();
  size_t n = intro->straniceSaBS.size();
  ASSERT_EQ(n, 3u);
  for (size_t i = 0; i < n; ++i) {
    ASSERT_TRUE(intro && intro->gameObject().activeSelf()) << i;
    TapPage();
    if (i + 1 < n) Seconds(1.5);
  }
  // The last page lands in about a second and hands over.
  for (int f = 0; f < 70 && intro && intro->gameObject().activeSelf(); ++f) Frames(1);
  EXPECT_TRUE(!intro || !intro->gameObject().activeSelf());
  std::vector<std::string> e = Events();
  for (const char* name : {"ftu1_strip1_click", "ftu1_strip2_imp", "ftu1_strip2_click", "ftu1_strip3_click"})
    EXPECT_TRUE(Has(e, name)) << name;
  EXPECT_EQ(Pref("odgledaoIntro"), "aaa");
  WaitForScene(13);
  EXPECT_EQ(engine::SceneManager::activeBuildIndex(), 13);
  EXPECT_EQ(Pref("OdgledaoIntroIGodine"), "aaa");
  EXPECT_EQ(Pref("NameYourPet"), "-");
}

// It works when a skip after two pages stores its three keys and the entry
// loader goes to the main scene; press and release on different objects
// skip nothing; a later launch sends no ftu event.
TEST_F(FirstLaunch, SkipEndsTheComicOnlyOnAWholeTap) {
  for (bool later : {false, true}) {
    SCOPED_TRACE(later ? "later launch" : "first launch");
    // Two pages turned on a fresh phone (the player's first launch or not).
    auto twoPages = [&] {
      Relaunch();
      PlayerPrefs::DeleteAll();
      if (later) PlayerPrefs::SetString("FTU", "aaaa");
      LaunchNew();
      TapOn(&ekran->transform().Find("OkDugme")->gameObject());
      Frames(2);
      TapPage();
      TapPage();
    };
    twoPages();
    TapOn(Skip(), intro->straniceSaBS[0].get());
    TapOn(intro->straniceSaBS[0].get(), Skip());  // a third page starts, no skip
    EXPECT_EQ(Pref("NameYourPet"), "-");
    EXPECT_EQ(intro->dodatoStranica, 3);
    twoPages();
    TapOn(Skip());
    EXPECT_TRUE(!intro || !intro->gameObject().activeSelf());
    for (const char* key : {"odgledaoIntro", "OdgledaoIntroIGodine"}) EXPECT_EQ(Pref(key), "aaa") << key;
    EXPECT_EQ(Pref("NameYourPet"), "Nela");
    std::vector<std::string> e = Events();
    EXPECT_TRUE(Has(e, "Skip_tutorijal_Intro"));
    EXPECT_EQ(std::count_if(e.begin(), e.end(), [](auto& s) { return s.rfind("ftu1_", 0) == 0; }) > 0, !later);
    EXPECT_EQ(Konstante::FirstTimeUser, !later);
    WaitForScene(2);
    EXPECT_EQ(engine::SceneManager::activeBuildIndex(), 2);
  }
}

// It works when a later launch goes from the logo to the main scene with no
// tap, its first visit to the in-between scene showing splash picture 1.
TEST_F(FirstLaunch, LaterLaunchPassesTheScreensWithoutATap) {
  for (const char* key : {"odgledaoIntro", "OdgledaoIntroIGodine"}) PlayerPrefs::SetString(key, "aaa");
  PlayerPrefs::SetString("FTU", "aaaa");
  PlayerPrefs::SetInt("GodishteIgraca", 2001);
  LaunchNew(true);
  WaitForScene(1, 9);
  ASSERT_EQ(engine::SceneManager::activeBuildIndex(), 1);
  Frames(1);
  EXPECT_GT(engine::Time::time(), 7.0);
  auto* splash = GameObject::Find("MedjuScenaLoader/splash 1")->GetComponent<engine::Image>();
  EXPECT_EQ(splash->sprite, engine::TextureResources::LoadSprite("Splash/1"));
  EXPECT_FALSE(MedjuScenaLoader::firstLoader);
  WaitForScene(2);
  EXPECT_EQ(engine::SceneManager::activeBuildIndex(), 2);
  EXPECT_EQ(MedjuScenaLoader::sceneForLoadMedjuscena, 2);
  EXPECT_EQ(PlayerPrefs::GetInt("GodishteIgraca", 0), 2001);
}

// It works when a leaving loader keeps the splash before the in-between
// scene was ever entered, carries its random one into it afterwards, and
// drops the draw-lines holders.
TEST_F(FirstLaunch, LeavingLoadersCarryTheSplashAndDropTheHolders) {
  Launch();
  WaitForScene(2);
  ASSERT_EQ(engine::SceneManager::activeBuildIndex(), 2);
  ASSERT_FALSE(MedjuScenaLoader::firstLoader);
  for (int round = 0; round < 2; ++round) {
    GameObject* hud = GameObject::Create("HudKontrola");
    hud->AddComponent<HudKontrola>();
    GameObject::Create("AudioSources")->AddComponent<AudioSources>();
    GameObject::Create("DataManager")->AddComponent<DataManager>();
    GameObject* l = GameObject::Create("LoaderZaStikere");
    GameObject::Create("splash 1", &l->transform())->AddComponent<engine::Image>();
    l->AddComponent<LoaderZaStikere>();
    Frames(2);
    EXPECT_FALSE(HudKontrola::hudKontrola);
    EXPECT_FALSE(AudioSources::audioSourcesInstance);
    EXPECT_FALSE(DataManager::instance);
    int n = MedjuScenaLoader::numberForSplash;
    EXPECT_TRUE(n == 1 || n == 2);
    WaitForScene(1);
    ASSERT_EQ(engine::SceneManager::activeBuildIndex(), 1);
    Frames(1);
    auto* splash = GameObject::Find("MedjuScenaLoader/splash 1")->GetComponent<engine::Image>();
    EXPECT_EQ(splash->sprite, engine::TextureResources::LoadSprite("Splash/" + std::to_string(n)));
    EXPECT_EQ(MedjuScenaLoader::sceneForLoadMedjuscena, 11);
    WaitForScene(11);
    engine::SceneManager::LoadNow(2);
    Frames(2);
  }

  // Before scene 1 was ever entered the splash stays as the scene has it.
  Relaunch();
  ASSERT_TRUE(MedjuScenaLoader::firstLoader);
  MedjuScenaLoader::numberForSplash = 1;
  GameObject* l = GameObject::Create("LoaderZaStikere");
  auto* img = GameObject::Create("splash 1", &l->transform())->AddComponent<engine::Image>();
  l->AddComponent<LoaderZaStikere>();
  Frames(1);
  EXPECT_EQ(img->sprite, nullptr);
  EXPECT_EQ(MedjuScenaLoader::numberForSplash, 1);
}

TEST(LokalizovanLogoTest, TenLanguagesHaveTheirOwnLogo) {
  for (const char* j : {"Indonezanski", "Kineski", "Portugalski", "Ruski", "Arapski", "Francuski", "Nemacki",
                        "Poljski", "Spanski", "Turski"})
    EXPECT_EQ(LokalizovanLogo::PutanjaLogoa(j), std::string("zLogoi/Logo/") + j);
  for (const char* j : {"Engleski", "Srpski", "Tajlandski", "", "Klingonski"})
    EXPECT_EQ(LokalizovanLogo::PutanjaLogoa(j), "zLogoi/Logo/Engleski") << j;
  for (const char* j : {"Engleski", "Indonezanski", "Kineski", "Portugalski", "Ruski", "Arapski", "Francuski",
                        "Nemacki", "Poljski", "Spanski", "Turski"})
    EXPECT_TRUE(engine::TextureResources::Exists(LokalizovanLogo::PutanjaLogoa(j))) << j;
}
