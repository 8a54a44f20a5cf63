// Her need meters: what time away, a mini-game and colouring cost, the
// once-a-second tick, the flags and shades that follow the meters, the
// care operations and the stored values.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/Konstante.h"
#include "core/LevelKontroler.h"
#include "core/PlayerPrefs.h"
#include "core/StoredTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "engine/values/WallClock.h"
#include "mainscene/KontrolaEnergija.h"
#include "tests/core/StoreFixture.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

using K = Konstante;

namespace {

constexpr int64_t kT0 = 1'800'000'000'000'000;  // UTC microseconds

struct Meters {
  int fun, fullness, toilet;
  float sleep;
  int clean, teeth;
};
constexpr Meters kFirstStart{50, 85, 30, 50, 35, 35};

class Needs : public StoreFixture {
 protected:
  KontrolaEnergija* e = nullptr;
  LevelKontroler* level = nullptr;
  engine::GameObject* flies = nullptr;
  engine::GameObject* bedroom = nullptr;

  void SetUp() override {
    StoreFixture::SetUp();
    Fresh();
  }
  // A new process (on a fixed clock) over what was saved.
  void Fresh() {
    Reopen();
    engine::WallClock::SetFixedOffset(3600);
    engine::WallClock::Set(kT0);
  }

  static void Store(const Meters& m) {
    PlayerPrefs::SetInt("EnergijaSobaIgra", m.fun);
    PlayerPrefs::SetInt("EnergijaKuhinja", m.fullness);
    PlayerPrefs::SetInt("EnergijaKupatilo", m.toilet);
    PlayerPrefs::SetFloat("EnergijaSpavacaSoba", m.sleep);
    PlayerPrefs::SetInt("trenutnaVrednostCistoce", m.clean);
    PlayerPrefs::SetInt("trenutnaVrednostCistoceZuba", m.teeth);
  }
  // The last exit `ago` seconds before now.
  static void LeftAgo(double ago) {
    engine::WallClock::Advance(-ago);
    PlayerPrefs::SetString("StaroVremeIzlaz", StoredTime::Now());
    engine::WallClock::Advance(ago);
  }
  // The meters' object made over what is stored (its creation step runs
  // the catch-up), with the level it loads; then its start step.
  void Make() {
    PlayerPrefs::SetInt("TrenutniPoeni", 0);
    level = engine::GameObject::Create("LevelKontroler")->AddComponent<LevelKontroler>();
    flies = engine::GameObject::Create("Muve");
    flies->SetActive(false);
    bedroom = engine::GameObject::Create("SpavacaSoba");
    bedroom->SetActive(false);
    auto* o = engine::GameObject::Create("KontrolaEnergija");
    o->SetActive(false);
    e = o->AddComponent<KontrolaEnergija>();
    e->levelKontroler = level;
    e->muve = flies;
    e->spavacaSoba = bedroom;
    e->strokaMat = engine::Material::Create("Particles/Alpha Blended");
    e->strokaMat->SetColor("_TintColor", {0.2f, 0.1f, 0.05f, 0});
    e->strokaZubi = engine::Material::Create("Particles/Alpha Blended");
    e->pomocnaBoja = {0.5f, 0.4f, 0.1f, 1};
    o->SetActive(true);
    Frame();
  }
  static void Frame() { engine::Runtime::Step(1.0 / 60); }
  static void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) Frame();
  }
  void ExpectMeters(const Meters& m) const {
    EXPECT_EQ(e->energijaDnevnaSoba, m.fun);
    EXPECT_EQ(e->energijaKuhinjaSoba, m.fullness);
    EXPECT_EQ(e->energijaKupatiloSoba, m.toilet);
    EXPECT_FLOAT_EQ(e->energijaSpavacaSoba, m.sleep);
    EXPECT_EQ(e->trenutnaVrednostCistoce, m.clean);
    EXPECT_EQ(e->trenutnaVrednostCistoceZuba, m.teeth);
  }
  static std::string Flags() {
    std::string f;
    for (auto [on, name] : {std::pair{K::smorenJe, "bored "}, {K::gladanJe, "hungry "}, {K::pishkiMuSe, "toilet "},
                            {K::umoranJe, "tired "}, {K::prljavJe, "dirty "}, {K::prljaviZubi, "teeth "}})
      if (on) f += name;
    return f;
  }
};

TEST_F(Needs, AFirstStartChargesNothingAndRaisesNoFlag) {
  Make();
  ExpectMeters(kFirstStart);
  EXPECT_EQ(Flags(), "");
  EXPECT_FALSE(K::spavaAvatar);
  EXPECT_EQ(e->sekundeZaPovecanjeSpavaca, 9);
  EXPECT_TRUE(PlayerPrefs::HasKey("VremeUlazaNotifikacije"));
}

struct CatchUp {
  const char* name;
  double away;            // wall-clock seconds since the last exit
  const char* asleep;     // "OstavljenDaSpava", or null for none
  double miniGame = -1;   // seconds of play, or -1
  double colouring = -1;  // seconds of colouring, or -1
  Meters after;
  int experience;
  const char* flags;
};

TEST_F(Needs, TimeAwayAMiniGameAndColouringAreCharged) {
  const CatchUp cases[] = {
      // Everything that falls by period stops at 0; sleep at 1 per 300 s;
      // clean teeth 1 per 2 hours.
      {"10 hours awake", 36000, "ne", -1, -1, {0, 0, 0, 0, 0, 30}, 0, "bored hungry toilet tired dirty "},
      // Sleep rises 1 per 9 s: 100 points, capped, and 100 experience.
      {"15 minutes asleep", 900, "da", -1, -1, {5, 40, 0, 100, 13, 35}, 100, "bored toilet "},
      // Play charges fun +12 (12.5 to even), fullness -12 and sleep -6, and
      // the 125 s away on top for all but fun.
      {"a 125 s mini-game", 125, "ne", 125, -1, {62, 67, 24, 44, 32, 35}, 12, ""},
      // Colouring: fun +15, fullness and sleep -8 (7.5 to even), and 90 s away.
      {"90 s of colouring", 90, "ne", -1, 90, {65, 73, 26, 42, 33, 35}, 15, ""},
      // A clock set back is no time away: nothing rises, nothing falls.
      {"the clock set back 2 hours", -7200, "ne", -1, -1, kFirstStart, 0, ""},
      {"the clock set back 2 hours, asleep", -7200, "da", -1, -1, kFirstStart, 0, ""},
      {"no exit stored", 0, nullptr, -1, -1, kFirstStart, 0, ""},
  };
  for (const CatchUp& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Store(kFirstStart);
    if (c.asleep) {
      LeftAgo(c.away);
      PlayerPrefs::SetString("OstavljenDaSpava", c.asleep);
    }
    double now = engine::Time::time();
    if (c.miniGame >= 0) {
      K::odigraoMiniIgricu = K::poceoMiniIgricu = true;
      K::vremePaljenjaMiniIgrice = static_cast<float>(now - c.miniGame);
    }
    if (c.colouring >= 0) {
      K::igraoBojankice = true;
      K::vremePaljenjaBojankice = static_cast<float>(now - c.colouring);
    }
    Make();
    ExpectMeters(c.after);
    EXPECT_EQ(level->Poeni, c.experience);
    EXPECT_EQ(Flags(), c.flags);
    EXPECT_EQ(K::spavaAvatar, c.asleep && std::string(c.asleep) == "da");
    EXPECT_FALSE(K::odigraoMiniIgricu || K::poceoMiniIgricu || K::igraoBojankice);
  }
}

TEST_F(Needs, AStickerAlbumFinishedGivesFullFun) {
  Store({20, 85, 30, 50, 35, 35});
  K::namestioDragulje = true;
  Make();
  EXPECT_EQ(e->energijaDnevnaSoba, 100);
  EXPECT_EQ(level->Poeni, 100);
  EXPECT_FALSE(K::namestioDragulje);
}

TEST_F(Needs, TheTickStepsEachMeterOncePerPeriod) {
  Store({50, 85, 30, 50, 35, 35});
  Make();
  Seconds(19.5);  // 19 ticks: no period has run out
  ExpectMeters({50, 85, 30, 50, 35, 35});
  Seconds(1);
  ExpectMeters({49, 84, 29, 49, 34, 35});  // clean teeth never falls in the tick

  // Asleep, sleep rises 1 every 9 s; under the shower toilet and dirt hold.
  K::spavaAvatar = true;
  e->KrecePranje();
  e->ResetujBrojacZaSpavanje();
  Seconds(20);
  EXPECT_FLOAT_EQ(e->energijaSpavacaSoba, 51);
  EXPECT_EQ(e->energijaKupatiloSoba, 29);
  EXPECT_EQ(e->trenutnaVrednostCistoce, 34);
  EXPECT_EQ(e->energijaDnevnaSoba, 48);

  // The step from below 100 may end above it.
  e->energijaSpavacaSoba = 99.5f;
  e->PodesiBrojacSpavaca();
  Seconds(1);
  EXPECT_FLOAT_EQ(e->energijaSpavacaSoba, 100.5f);
}

TEST_F(Needs, PettingRaisesFunWithExperienceBelowTheTop) {
  for (auto [fun, after, experience] : {std::tuple{97, 100, 0}, {96, 99, 3}}) {
    SCOPED_TRACE(fun);
    Fresh();
    Store({fun, 85, 30, 50, 35, 35});
    Make();
    K::mazisAvatara = true;
    Seconds(20.5);
    K::mazisAvatara = false;
    EXPECT_EQ(e->energijaDnevnaSoba, after);
    EXPECT_EQ(level->Poeni, experience);
  }
}

TEST_F(Needs, TheFlagsFollowEveryChange) {
  Store({10, 10, 10, 10, 8, 10});
  Make();
  EXPECT_EQ(Flags(), "");
  struct Step {
    const char* what;
    std::function<void(KontrolaEnergija&)> act;
    const char* flags;
  } steps[] = {
      {"fun -1", [](auto& k) { k.SmanjiEnergijuDnevna(1); }, "bored "},
      {"fullness -1", [](auto& k) { k.SmanjiEnergijuKuhinja(1); }, "bored hungry "},
      {"a meal of 5", [](auto& k) { k.DodajEnergijuKuhinja(5); }, "bored "},
      {"toilet -16", [](auto& k) { k.SmanjiEnergijuKupatilo(16); }, "bored toilet "},
      {"the toilet", [](auto& k) { k.Pishkio(true); }, "bored "},
      {"sleep -1", [](auto& k) { k.SmanjiEnergijuSpavanje(1); }, "bored tired "},
      {"a sleep potion", [](auto& k) { k.PopioPotionEnergijaSpavanje(); }, "bored "},
      {"dirt -1", [](auto& k) { k.SmanjiEnergijuCistoce(1); }, "bored dirty "},
      {"teeth -1", [](auto& k) { k.SmanjiEnergijuCistoceZuba(1); }, "bored dirty teeth "},
      {"play +150", [](auto& k) { k.DodajEnergijuDnevna(150); }, "dirty teeth "},
      {"washed", [](auto& k) { k.Opran(); }, "teeth "},
      {"teeth brushed", [](auto& k) { k.OpraniZubi(); }, ""},
      {"a hunger potion", [](auto& k) { k.PopioPotionHungry(); }, "hungry "},
  };
  for (auto& s : steps) {
    s.act(*e);
    EXPECT_EQ(Flags(), s.flags) << s.what;
  }
  EXPECT_EQ(e->energijaDnevnaSoba, 100);
  // 5 (meal) + 20 (sleep potion) + 101 (play, capped) + 25 (teeth from 9) + 20 (hunger potion)
  EXPECT_EQ(level->Poeni, 171);
  EXPECT_EQ(PlayerPrefs::GetInt("trenutnaVrednostCistoceZuba"), 25);  // stored at every teeth check
}

TEST_F(Needs, DirtShowsAsShadeAndFliesTeethAsTheirShade) {
  Store({50, 85, 30, 50, 8, 35});
  Make();
  auto dirt = [&] { return e->strokaMat->GetColor("_TintColor").a; };
  EXPECT_FLOAT_EQ(dirt(), 0);
  EXPECT_FALSE(flies->activeSelf());
  e->SmanjiEnergijuCistoce(1);
  EXPECT_NEAR(dirt(), 0.3f, 1e-6);
  EXPECT_TRUE(flies->activeSelf());
  EXPECT_FLOAT_EQ(e->strokaMat->GetColor("_TintColor").r, 0.2f);  // the shade keeps its colour
  e->SmanjiEnergijuCistoce(7);
  EXPECT_FLOAT_EQ(dirt(), 1);

  // Under the shower the shade fades each frame, then washing clears it.
  e->KrecePranje();
  Seconds(0.5);
  EXPECT_LT(dirt(), 0.6f);
  EXPECT_GT(dirt(), 0);
  e->Opran();
  EXPECT_FLOAT_EQ(dirt(), 0);
  EXPECT_FALSE(flies->activeSelf());
  EXPECT_TRUE(e->DaliJeOpran());

  e->PodesiVrednostCistoceZuba(0);
  engine::Color teeth = e->strokaZubi->GetColor("_TintColor");
  EXPECT_FLOAT_EQ(teeth.a, 1);
  EXPECT_FLOAT_EQ(teeth.g, 0.4f);
  e->PodesiVrednostCistoceZuba(35);
  EXPECT_FLOAT_EQ(e->strokaZubi->GetColor("_TintColor").a, 0);
}

TEST_F(Needs, ToiletReliefEndsAtFiftyOrShortOfIt) {
  Make();
  struct Case {
    int from;
    bool small;
    int after;
  } cases[] = {{33, true, 43}, {8, false, 50}, {60, true, 50}, {60, false, 60}, {51, false, 51}};
  for (auto c : cases) {
    e->energijaKupatiloSoba = c.from;
    e->Pishkio(c.small);
    EXPECT_EQ(e->energijaKupatiloSoba, c.after) << c.from << (c.small ? " small" : " big");
  }
  // The timed form ends at exactly 50 and pays the difference.
  e->energijaKupatiloSoba = 8;
  e->Nuzda(true);
  Seconds(2.6);
  EXPECT_EQ(e->energijaKupatiloSoba, 8 + 5 * 4);
  Seconds(2.6);
  EXPECT_EQ(e->energijaKupatiloSoba, 50);
  EXPECT_EQ(level->Poeni, 42);
  e->energijaKupatiloSoba = 20;
  e->Nuzda(false);
  Seconds(1.1);
  e->PrekiniNuzdu();
  Seconds(8);
  EXPECT_EQ(e->energijaKupatiloSoba, 24);
}

TEST_F(Needs, PauseStoresAndResumeChargesTheTimeBetween) {
  Store({50, 85, 30, 50, 35, 35});
  Make();
  Frame();
  K::spavaAvatar = true;
  engine::Runtime::ApplicationPause(true);
  EXPECT_EQ(PlayerPrefs::GetString("OstavljenDaSpava"), "da");
  EXPECT_EQ(PlayerPrefs::GetFloat("EnergijaSpavacaSoba"), 50);
  EXPECT_EQ(PlayerPrefs::GetInt("EnergijaKuhinja"), 85);

  engine::WallClock::Advance(180);  // three minutes asleep in the background
  K::odigraoMiniIgricu = true;
  engine::Runtime::ApplicationPause(false);
  EXPECT_TRUE(K::spavaAvatar);
  EXPECT_FLOAT_EQ(e->energijaSpavacaSoba, 70);  // 180 s / 9
  EXPECT_EQ(e->energijaKuhinjaSoba, 76);
  EXPECT_FALSE(K::odigraoMiniIgricu);
  EXPECT_TRUE(K::moguNotifikacije);

  // Leaving the scene stores everything with its exit time.
  engine::WallClock::Advance(5);
  e->gameObject().SetActive(false);
  EXPECT_EQ(PlayerPrefs::GetInt("EnergijaKuhinja"), 76);
  EXPECT_EQ(PlayerPrefs::GetString("StaroVremeIzlaz"), StoredTime::Now());
}

// The main scene over a stored game: the meters load the level with it.
class MainSceneNeeds : public HubFixture {
 protected:
  void Load() {
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadNow(2, &error)) << error;
    Frames(3);
  }
  static engine::GameObject* At(const std::string& path) { return GlavnaScenaFixture::At(path); }
  static std::string Shown(const std::string& path) { return At(path)->GetComponent<engine::Text>()->text; }
};

TEST_F(MainSceneNeeds, TheStoredLevelShowsWithItsBellyAndMonth) {
  struct Case {
    int stored, level;
    float belly;
    const char* month;
  } cases[] = {{12, 12, 80, "Month 4/9"}, {1000, 999, 100, "Month 3/9"}, {-5, 1, 60, "Month 1/9"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Open();
    PlayerPrefs::SetInt("TrenutniLevel", c.stored);
    PlayerPrefs::SetInt("TrenutniPoeni", 40);
    Load();
    EXPECT_EQ(K::level, c.level);
    EXPECT_EQ(Shown("Balances/LevelBar/LevelNumber"), std::to_string(c.level));
    EXPECT_EQ(Shown("Balances/PregnancyBar/Month"), c.month);
    EXPECT_EQ(At("Balances/LevelKontroler")->GetComponent<LevelKontroler>()->Poeni, 40);
    EXPECT_FLOAT_EQ(K::BellyBlendShapeWeight, c.belly);
    auto* body = At("Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela/Avatar/Telo")
                     ->GetComponent<engine::SkinnedMeshRenderer>();
    EXPECT_FLOAT_EQ(body->GetBlendShapeWeight(0), c.belly);
    engine::SceneManager::UnloadAll();
    engine::Store::Close();
  }
}

TEST_F(MainSceneNeeds, TheMetersLiveOnTheirNamedObjectWithTheirShades) {
  Open();
  PlayerPrefs::SetInt("trenutnaVrednostCistoce", 3);
  Load();
  engine::GameObject* o = engine::GameObject::Find("KontrolaEnergija");
  ASSERT_NE(o, nullptr);
  auto* e = o->GetComponent<KontrolaEnergija>();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->energijaKuhinjaSoba, 85);
  EXPECT_EQ(e->trenutnaVrednostCistoce, 3);
  EXPECT_TRUE(K::prljavJe);
  // The shade is the cat's own material, so the dirt shows on her.
  const std::string avatar = "Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela/Avatar/";
  ASSERT_TRUE(e->strokaMat);
  EXPECT_EQ(At(avatar + "Telo/Prljavstina/Mrlja1")->GetComponent<engine::Renderer>()->sharedMaterial(), e->strokaMat);
  EXPECT_NEAR(e->strokaMat->GetColor("_TintColor").a, 0.7f, 1e-6);
  EXPECT_TRUE(At(avatar + "Telo/Prljavstina/Muve")->activeInHierarchy());
  ASSERT_TRUE(e->strokaZubi);
  EXPECT_EQ(At(avatar + "Glava/Usta/Zubi/Kamenac")->GetComponent<engine::Renderer>()->sharedMaterial(), e->strokaZubi);
  EXPECT_TRUE(e->levelKontroler);
  EXPECT_TRUE(e->spavacaSoba);
  EXPECT_TRUE(e->dnevnaDugme && e->kuhinjaDugme && e->kupatiloDugme && e->spavacaDugme);
}

}  // namespace
