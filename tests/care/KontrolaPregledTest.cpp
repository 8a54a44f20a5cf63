// The doctor's check scene loaded straight, at a level and with the
// tutorial keys a case gives; the instruments are played with the pointer
// or placed at a distance from their drop point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "care/KontrolaPregled.h"
#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "tests/mainscene/HubFixture.h"

using engine::Input;
using engine::Vector3;
using K = Konstante;

namespace {
constexpr int kPregled = 17;

class DoctorsCheck : public HubFixture {
 protected:
  KontrolaPregled* k = nullptr;

  void Enter(int level, std::vector<std::string> keys = {"TutorialPregledTrudnica1"}) {
    Open();
    PlayerPrefs::DeleteAll();  // each case starts from a fresh store
    for (const auto& key : keys) PlayerPrefs::SetString(key, "aaa");
    K::level = level;
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadNow(kPregled, &error)) << error;
    Frames(2);
    auto* o = engine::GameObject::Find("KontrolaPregled");
    ASSERT_NE(o, nullptr);
    k = o->GetComponent<KontrolaPregled>();
    ASSERT_NE(k, nullptr);
  }
  // Where the interface camera shows a world point, in screen pixels.
  Vector3 Ekran(Vector3 w) const { return k->HudCamera->WorldToScreenPoint(w); }
  static Vector3 Na(engine::GameObject* o) { return o->transform().position(); }
  static void Drag(Vector3 from, Vector3 to, int frames = 6) {
    Input::PointerDown(from.x, from.y);
    Frames(1);
    for (int f = 1; f <= frames; ++f) {
      Input::PointerMove(from.x + (to.x - from.x) * f / frames, from.y + (to.y - from.y) * f / frames);
      Frames(1);
    }
    Input::PointerUp(to.x, to.y);
    Frames(1);
  }
  // A drag from the shelf object that ends `daleko` world units right of
  // the instrument's drop point.
  void DragNa(engine::GameObject* polica, engine::GameObject* cilj, float daleko = 0) {
    Vector3 start = k->Main3DCamera->WorldToScreenPoint(Na(polica));
    Vector3 c = Na(cilj);
    Drag(start, Ekran({c.x + daleko, c.y, 0}));
  }
  void Tap(const std::string& dialog) { k->KlikNa2DObjekat(dialog); }
  bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }
};

// Per level and stored tutorial keys: which tutorial runs, the locks, and
// where the thermometer and the tape measure lead.
TEST_F(DoctorsCheck, TheStepOrderFollowsTheLevelAndTheTutorialKeys) {
  struct Case {
    int level;
    std::vector<std::string> keys;
    bool prvi, drugi, treci;
    int posleToplomera, posleMetra;
  } cases[] = {
      {3, {}, true, false, false, 3, 7},
      {8, {"TutorialPregledTrudnica1"}, false, true, false, 2, 7},
      {12, {"TutorialPregledTrudnica1"}, false, true, false, 2, 4},
      {12, {"TutorialPregledTrudnica1", "TutorialPregledTrudnica2"}, false, false, true, 2, 4},
      {8, {}, true, false, false, 3, 7},  // the first tutorial leaves the stethoscope out at any level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " with " + std::to_string(c.keys.size()) + " keys");
    Enter(c.level, c.keys);
    EXPECT_EQ(k->tutorialDo6Nivoa, c.prvi);
    EXPECT_EQ(k->tutorialOd6Do10Nivoa, c.drugi);
    EXPECT_EQ(k->tutorialOd10Nivoa, c.treci);
    EXPECT_EQ(Shown(k->tutDialog1), c.prvi);
    EXPECT_EQ(Shown(k->katanacNaStetoskopOtkljucavaSeNaLvl6), c.level < 6);
    EXPECT_EQ(Shown(k->katanacNaUltrazvukOtkljucavaSeNaLvl10), c.level < 10);
    if (c.prvi) Tap("DialogTut1");
    k->korak = 1;
    DragNa(k->ToplomerPolica.get(), k->hudCamPozicijaToplomer.get());
    EXPECT_EQ(k->korak, c.posleToplomera);
    Seconds(6.5);
    EXPECT_TRUE(Shown(k->DialogPosleToplomera));
    Tap("DialogPosleToplomera");
    k->korak = 3;
    Vector3 metar = k->Main3DCamera->WorldToScreenPoint(Na(k->MetarPolica.get()));
    Drag(metar, metar, 0);
    EXPECT_TRUE(k->blokirajKlik);
    Seconds(2.2);
    EXPECT_EQ(k->korak, c.posleMetra);
    engine::SceneManager::UnloadAll();
  }
}

// A drop below 1.0 from its point succeeds at once; further away the
// instrument goes back to its shelf, the step stays and, in the first
// tutorial, its hand shows again.
TEST_F(DoctorsCheck, ADropCountsWithinOneUnitOfItsPoint) {
  struct Case {
    float daleko;
    bool pogodak;
  } cases[] = {{0.0f, true}, {0.5f, true}, {0.95f, true}, {1.05f, false}, {1.2f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("drop " + std::to_string(c.daleko) + " away");
    Enter(3, {});
    Tap("DialogTut1");
    DragNa(k->aparatZaPritisakPolica.get(), k->hudCamPozicijaAparatZaPritisak.get(), c.daleko);
    EXPECT_EQ(k->korak, c.pogodak ? 1 : 0);
    EXPECT_EQ(k->boolZavrsenoMerenjePritiska, c.pogodak);
    EXPECT_TRUE(Shown(k->aparatZaPritisakPolica));
    EXPECT_FALSE(Shown(k->aparatZaPritisakZaMrdanje));
    EXPECT_EQ(Shown(k->ruke[0]), !c.pogodak);
    if (c.pogodak) {
      Seconds(9.2);
      EXPECT_FALSE(Shown(k->DialogPoslePritiska));
      Seconds(0.2);
      EXPECT_TRUE(Shown(k->DialogPoslePritiska));
      EXPECT_FALSE(k->blokirajKlik);
    }
    engine::SceneManager::UnloadAll();
  }
}

// The probe's time in the zone adds up over presses; it is done past 4 s
// in all, and a probe that never comes below 0.9 never enters the zone.
TEST_F(DoctorsCheck, TheProbesZoneTimeAddsUpOverPresses) {
  Enter(12, {"TutorialPregledTrudnica1", "TutorialPregledTrudnica2", "TutorialPregledTrudnica3"});
  k->korak = 6;
  Vector3 polica = k->Main3DCamera->WorldToScreenPoint(Na(k->SondaPolica.get()));
  Vector3 c = Na(k->hudCamPozicijaSonda.get());
  auto drzi = [&](float daleko, double sekundi) {
    Vector3 cilj = Ekran({c.x + daleko, c.y, 0});
    Input::PointerDown(polica.x, polica.y);
    Frames(1);
    Input::PointerMove(cilj.x, cilj.y);
    Seconds(sekundi);
    Input::PointerUp(cilj.x, cilj.y);
    Frames(1);
  };
  drzi(1.2f, 3);
  EXPECT_LT(k->_vremeProvedenoUZoniSondaPom, 0.01f);
  drzi(0.3f, 2.5);
  EXPECT_NEAR(k->_vremeProvedenoUZoniSondaPom, 2.5f, 0.05f);
  EXPECT_FALSE(k->boolZavrsenoSonda);
  drzi(0.3f, 1.4);
  EXPECT_FALSE(k->boolZavrsenoSonda);
  EXPECT_NEAR(k->_vremeProvedenoUZoniSondaPom, 3.9f, 0.05f);
  drzi(0.3f, 0.25);
  EXPECT_TRUE(k->boolZavrsenoSonda);
  EXPECT_TRUE(Shown(k->slikaMonitor));
  Seconds(3.4);
  EXPECT_TRUE(Shown(k->DialogPosleUltrazvuka));
  EXPECT_EQ(k->korak, 7);
  EXPECT_EQ(k->_vremeProvedenoUZoniSondaPom, 0);
}

// Rubbing adds 50 x the pointer's move per frame, at most 1.5 a frame,
// and finishes past 95.
TEST_F(DoctorsCheck, RubbingTheGelCountsThePointersMoves) {
  struct Case {
    float korakPoFrejmu;
    int frejmova;  // 0: it never finishes
  } cases[] = {{0.016f, 119}, {0.1f, 64}, {0.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("moves of " + std::to_string(c.korakPoFrejmu));
    Enter(12, {"TutorialPregledTrudnica1", "TutorialPregledTrudnica2", "TutorialPregledTrudnica3"});
    k->korak = 5;
    engine::Transform* kol = engine::GameObject::Find("Soba3D")->transform().Find("GelParent_Kol");
    ASSERT_NE(kol, nullptr);
    Vector3 gel = k->Main3DCamera->WorldToScreenPoint(kol->position());
    Input::PointerDown(gel.x, gel.y);
    Frames(1);
    ASSERT_TRUE(k->boolPoceoRazmazivanjeGela);
    float pikselaPoJedinici = std::abs(Ekran({1, 0, 0}).x - Ekran({0, 0, 0}).x);
    int frejm = 0;
    for (int f = 1; f <= 200 && !k->boolZavrsenoRazmazivanjeGela; ++f) {
      Input::PointerMove(gel.x + (f % 2 ? 1 : 0) * c.korakPoFrejmu * pikselaPoJedinici, gel.y);
      Frames(1);
      frejm = f;
    }
    if (c.frejmova) {
      EXPECT_TRUE(k->boolZavrsenoRazmazivanjeGela);
      EXPECT_EQ(frejm, c.frejmova);
      EXPECT_EQ(k->korak, 6);
    } else {
      EXPECT_FALSE(k->boolZavrsenoRazmazivanjeGela);
      EXPECT_EQ(k->vrednostZaBShape0, 0);
    }
    Input::PointerUp(gel.x, gel.y);
    Frames(1);
    engine::SceneManager::UnloadAll();
  }
}

// Entering records the visit of this level at once; the vitamins record
// the finished check and count the achievement; at the top level the outro
// is asked for.
TEST_F(DoctorsCheck, TheRecordsOnEnteringAndAfterTheVitamins) {
  Enter(7);
  EXPECT_EQ(PlayerPrefs::GetString("TrudnicaBilaUPregleduNaLvl7", ""), "bila");
  EXPECT_FALSE(PlayerPrefs::HasKey("Ordinacija7"));
  EXPECT_FALSE(PlayerPrefs::HasKey("trebaDaGledaOutro"));
  k->korak = 7;
  Vector3 v = k->Main3DCamera->WorldToScreenPoint(Na(k->VitaminiPolica.get()));
  Input::PointerDown(v.x, v.y);
  Frames(1);
  Input::PointerUp(v.x + 200, v.y);  // released anywhere
  Frames(1);
  EXPECT_TRUE(k->boolZavrsenoVitamini);
  EXPECT_FALSE(PlayerPrefs::HasKey("Ordinacija7"));
  Seconds(2.1);
  EXPECT_EQ(PlayerPrefs::GetString("Ordinacija7", ""), "bila");
  EXPECT_EQ(PlayerPrefs::GetInt("vitaminstakencount", 0), 1);
  EXPECT_TRUE(Shown(k->DialogPosleVitamina));
  EXPECT_EQ(k->korak, 8);
  engine::SceneManager::UnloadAll();

  Enter(30);
  EXPECT_EQ(PlayerPrefs::GetString("trebaDaGledaOutro", ""), "treba");
}
// At level 2 with a full bar the level-up waits for this level's check
// (the doctor's button shows its hand); after a visit it goes ahead.
TEST_F(DoctorsCheck, TheLevelUpThatWaitedGoesAheadAfterTheVisit) {
  Open();
  PlayerPrefs::SetInt("TrenutniLevel", 2);
  PlayerPrefs::SetInt("TrenutniPoeni", 5000);
  std::string error;
  ASSERT_TRUE(engine::SceneManager::LoadNow(2, &error)) << error;
  Seconds(3);
  EXPECT_EQ(K::level, 2);
  auto* ruka = engine::GameObject::Find("SobeHUD")->transform().Find("HUDDnevnaSoba/PregledSobaDugme/Ruka");
  ASSERT_NE(ruka, nullptr);
  EXPECT_TRUE(ruka->gameObject().activeSelf());

  ASSERT_TRUE(engine::SceneManager::LoadNow(kPregled, &error)) << error;
  Frames(2);
  ASSERT_TRUE(engine::SceneManager::LoadNow(2, &error)) << error;
  Seconds(8);
  EXPECT_EQ(K::level, 3);
  EXPECT_EQ(PlayerPrefs::GetInt("TrenutniLevel", 0), 3);
}
}  // namespace
