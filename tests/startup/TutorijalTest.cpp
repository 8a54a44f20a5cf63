// The tutorial scene played through its rooms: the twelve steps and their
// events, the timings between them, the food's reach, the toilet, the
// bedroom's lamp and sleep dialog, naming her, and the ways out.
#include "tests/startup/TutorijalFixture.h"

#include "core/PlayerPrefs.h"
#include "engine/anim/Animator.h"
#include "engine/base/Commands.h"
#include "engine/core/Time.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "startup/loaders/MedjuScenaLoader.h"
#include "startup/tutorial/KontrolaAnimacijaTut.h"
#include "startup/tutorial/KontrolaEnergijaTut.h"
#include "startup/tutorial/KuhinjaSobaTut.h"
#include "startup/tutorial/SleepTajmerNormalTut.h"
#include "startup/tutorial/SpavacaSobaTut.h"
#include "startup/tutorial/klonjaSobaTut.h"

using K = Konstante;
using engine::Vector3;

namespace {
const std::string kMacka = "Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela/Avatar";
const std::string kBar = "SobeHUD/ZajednickoZaSobe/SobeBar/";
const std::string kKuhinja = "SobeHUD/1SobaKuhinja2d/";
const std::string kSpavaca = "SobeHUD/3SobaSpavaca2d/";

class Tutorijal : public TutorijalFixture {
 public:
  static KontrolaEnergijaTut* energije() { return Get<KontrolaEnergijaTut>("KontrolaEnergija"); }
  static KontrolaAnimacijaTut* macka() { return Get<KontrolaAnimacijaTut>("AnimationKontroler"); }
  static KuhinjaSobaTut* kuhinja() { return Get<KuhinjaSobaTut>("SobeHUD/1SobaKuhinja2d"); }
  static SleepTajmerNormalTut* sleep() { return Get<SleepTajmerNormalTut>(kSpavaca + "SleepDijalog"); }
  // The leaving loader has started for the main scene.
  static bool Izlazi() {
    engine::GameObject* loader = At("Loader");
    return (loader && loader->activeSelf()) ||
           (K::sceneToLoadIndex == 1 && MedjuScenaLoader::sceneForLoadMedjuscena == 2);
  }

  // A stroke on her belly: the finger down, `drzi` frames held, lifted.
  static void Pomazi(int drzi = 1) {
    Vector3 p = Tacka(kMacka + "/Telo/StomakKol", Kamera3D("DnevnaSoba"));
    Dodir(p, drzi);
    Pusti(p);
  }
  // A food picked up and dropped where `gde` shows.
  static void Nahrani(const std::string& hrana, Vector3 gde) {
    Dodir(Tacka(kKuhinja + hrana, Hud()));
    engine::Input::PointerMove(gde.x, gde.y);
    Frames(1);
    Pusti(gde);
  }
  static Vector3 Usta() { return Tacka(kMacka + "/Glava/Usta", Kamera3D("KuhinjaSoba")); }
  static void Lampa() { Tapni("Sobe3D/SpavacaSoba/LampaCol", Kamera3D("SpavacaSoba")); }

  // Every step up to the bedroom, waiting out each routine.
  void DoSpavace() {
    Pomazi();
    Seconds(3.1);
    TapniHud(kBar + "KuhinjaSobaDugme");
    Nahrani("HranaJabuka", Usta());
    Seconds(2.6);
    TapniHud(kBar + "KupatiloSobaDugme");
    Tapni("Sobe3D/KupatiloSoba/WC_Znak", Kamera3D("KupatiloSoba"));
    Seconds(8.2);
    TapniHud(kBar + "SpavacaSobaDugme");
  }
  // The lamp off, the skip, she wakes, the lamp on.
  void Spavanje() {
    Lampa();
    Frames(2);
    TapniHud(kSpavaca + "SleepDijalog/CeoEkran/DijamantDugme");
    Seconds(3.1);
    Lampa();
  }
};

TEST_F(Tutorijal, TwelveStepsInOrderForANewPlayerAndForAReplay) {
  DoSpavace();
  Spavanje();
  Seconds(1.1);
  ASSERT_TRUE(Shown(kSpavaca + "NameYourPet"));
  Lampa();  // a third tap does nothing
  engine::InputField::Type("Mia");
  TapniHud(kSpavaca + "NameYourPet/OkDugme");
  Seconds(0.12);
  EXPECT_EQ(Dogadjaji(), (std::vector<std::string>{
      "Tutorial_Step_02_Mazenje_Kraj", "ftu1_tut1_pet_me_click", "ftu1_tut2_Im_hungry_imp",
      "ftu1_tut2_Im_hungry_click", "ftu1_tut3_drag_food_imp", "Tutorial_Step_03_Presao_U_Kuhinju",
      "ftu1_tut3_drag_food_touched", "Tutorial_Step_04_Nahranjena_je", "ftu1_tut3_drag_food_eaten",
      "ftu1_tut4_toilet_time_imp", "ftu1_tut4_toilet_time_click", "ftu1_tut5_toilet_pointer_imp",
      "Tutorial_Step_05_Presao_U_Kupatilo", "ftu1_tut5_toilet_pointer_click", "Tutorial_Step_06_Otisla_u_WC",
      "ftu1_tut6_Im_sleepy_imp", "Tutorial_Step_07_Zavrsila_WC", "ftu1_tut6_Im_sleepy_click",
      "ftu1_tut7_turn_off_light_imp", "Tutorial_Step_08_Presao_U_Spavacu", "ftu1_tut7_turn_off_light_click",
      "Tutorial_Step_09_Ugasio_Svetlo", "ftu1_tut8_skip_sleep_imp", "ftu1_tut8_skip_sleep_click",
      "Tutorial_Step_10_Skip_Sleep", "ftu1_tut9_turn_on_light_imp", "ftu1_tut9_turn_on_light_click",
      "Tutorial_Step_11_Upalio_Svetlo", "ftu1_tut10_name_your_kitty_imp", "name_your_kitty_text_imp_touch",
      "ftu1_tut10_name_your_kitty_click_ok", "Tutorial_Step_12_Uneo_je_ime", "ftu1_loading_screen_4_imp"}));
  EXPECT_EQ(PlayerPrefs::GetString("imeAvatara", ""), "Mia");
  EXPECT_EQ(PlayerPrefs::GetString("NameYourPet", ""), "ssss");
  EXPECT_TRUE(K::omoguciLevelUpPosleTutorijala);
  EXPECT_TRUE(Izlazi());

  // A replay in a later launch: only the step events, and the second lamp tap leaves.
  Pokreni(false, true);
  EXPECT_FALSE(K::omoguciLevelUpPosleTutorijala);
  DoSpavace();
  Lampa();
  Frames(2);
  TapniHud(kSpavaca + "SleepDijalog/CeoEkran/DijamantDugme");
  Seconds(3.1);
  EXPECT_FALSE(Izlazi());
  Lampa();
  Frames(1);
  EXPECT_TRUE(Izlazi());
  EXPECT_EQ(Dogadjaji(), (std::vector<std::string>{
      "Tutorial_Step_02_Mazenje_Kraj", "Tutorial_Step_03_Presao_U_Kuhinju", "Tutorial_Step_04_Nahranjena_je",
      "Tutorial_Step_05_Presao_U_Kupatilo", "Tutorial_Step_06_Otisla_u_WC", "Tutorial_Step_07_Zavrsila_WC",
      "Tutorial_Step_08_Presao_U_Spavacu", "Tutorial_Step_09_Ugasio_Svetlo", "Tutorial_Step_10_Skip_Sleep",
      "Tutorial_Step_11_Upalio_Svetlo"}));
}

TEST_F(Tutorijal, StepsFollowEachOtherOnTime) {
  // The pet-me bubble after 0.5 s; three strokes in the first second fill fun once.
  Seconds(0.5);
  EXPECT_TRUE(Shown("SobeHUD/0SobaDnevna2d/BubbleMazenje"));
  Pomazi();
  Seconds(0.3);
  Pomazi();
  Seconds(0.3);
  Pomazi();
  EXPECT_EQ(Dogadjaji().size(), 6u);  // step 2 and its click on each lift
  // The first touch was 0.6 s and a few frames ago: the kitchen button at 3.0 s.
  Seconds(2.3);
  EXPECT_FALSE(Shown(kBar + "KuhinjaSobaDugme"));
  EXPECT_EQ(energije()->energijaDnevnaSoba, 100);
  Seconds(0.15);
  EXPECT_TRUE(Shown(kBar + "KuhinjaSobaDugme"));
  EXPECT_TRUE(Shown("SobeHUD/ZajednickoZaSobe/RukaKuhinja"));
  // A stroke once fun is full is refused: no step 2.
  Dogadjaji();
  Pomazi();
  EXPECT_TRUE(Dogadjaji().empty());

  TapniHud(kBar + "KuhinjaSobaDugme");
  // Two meals a second apart: the bathroom button 2.5 s after each.
  Nahrani("HranaJabuka", Usta());
  Seconds(1);
  Nahrani("HranaKeks", Usta());
  Dogadjaji();
  Seconds(1.4);
  EXPECT_FALSE(Shown(kBar + "KupatiloSobaDugme"));
  Seconds(0.1);
  EXPECT_TRUE(Shown(kBar + "KupatiloSobaDugme"));
  EXPECT_EQ(Dogadjaji(), std::vector<std::string>{"ftu1_tut4_toilet_time_imp"});
  Seconds(1);
  EXPECT_EQ(Dogadjaji(), std::vector<std::string>{"ftu1_tut4_toilet_time_imp"});

  TapniHud(kBar + "KupatiloSobaDugme");
  Tapni("Sobe3D/KupatiloSoba/WC_Znak", Kamera3D("KupatiloSoba"));
  ASSERT_TRUE(Shown("SobeHUD/4SobaWC2d"));
  Seconds(8.05);
  EXPECT_TRUE(Shown("SobeHUD/4SobaWC2d"));
  EXPECT_EQ(energije()->energijaKupatiloSoba, 100);
  Seconds(0.1);
  EXPECT_TRUE(Shown("SobeHUD/2SobaKupatilo2d"));
  EXPECT_TRUE(Shown(kBar + "SpavacaSobaDugme"));
  // The sign reacts once: a tap on the second visit does nothing.
  Tapni("Sobe3D/KupatiloSoba/WC_Znak", Kamera3D("KupatiloSoba"));
  EXPECT_TRUE(Shown("SobeHUD/2SobaKupatilo2d"));
}

TEST_F(Tutorijal, GreyOverlayOnlyAfterFiveSecondsOfRealTime) {
  for (double tap : {4.9, 5.2}) {
    SCOPED_TRACE(tap);
    Pokreni(true);
    Pomazi();
    Seconds(3.05);
    ASSERT_TRUE(Shown(kBar + "KuhinjaSobaDugme"));
    // Real time runs on while the game is paused in time.
    engine::Time::setTimeScale(0);
    Seconds(tap - 0.05);
    auto* canvas = Get<engine::Canvas>(kBar + "KuhinjaSobaDugme");
    EXPECT_EQ(Shown("SobeHUD/Sivilo"), tap > 5);
    EXPECT_EQ(canvas->sortingLayerName, tap > 5 ? "MiniGames" : "DugmiciGlavni");
    engine::Time::setTimeScale(1);
    TapniHud(kBar + "KuhinjaSobaDugme");
    Seconds(1);
    EXPECT_FALSE(Shown("SobeHUD/Sivilo"));
    EXPECT_EQ(canvas->sortingLayerName, "DugmiciGlavni");
    EXPECT_EQ(Get<engine::Renderer>(kBar + "KuhinjaSobaDugme/Tekst")->sortingLayerName(), "DugmiciGlavni");
  }
}

TEST_F(Tutorijal, FoodIsEatenOnlyWithinReachOfHerMouth) {
  Pomazi();
  Seconds(3.1);
  TapniHud(kBar + "KuhinjaSobaDugme");
  // Dropped where her mouth shows, it is within reach.
  auto* k = kuhinja();
  Vector3 pocetak = At(kKuhinja + "HranaBanana")->transform().position();
  Dodir(Tacka(kKuhinja + "HranaBanana", Hud()));
  engine::Input::PointerMove(Usta().x, Usta().y);
  Frames(1);
  EXPECT_LT(k->razdaljinaOdUsta, 0.3f);
  EXPECT_EQ(Get<engine::Animator>(kMacka)->GetInteger("BrojAnimacije"), 500);
  // Exactly at the reach it is not eaten and goes back to its plate.
  k->razdaljinaOdUsta = KuhinjaSobaTut::kDomet;
  k->ZavrshioJeHranu();
  k->poceoHrana = false;
  Pusti(Usta());
  EXPECT_TRUE(Shown(kKuhinja + "HranaBanana"));
  EXPECT_EQ(At(kKuhinja + "HranaBanana")->transform().position(), pocetak);
  EXPECT_EQ(macka()->kojiIdle, "GladanPanda");
  Nahrani("HranaBanana", Usta());
  EXPECT_FALSE(Shown(kKuhinja + "HranaBanana"));
  EXPECT_EQ(macka()->trenutnaAnimacija, 7);

  // Leaving while dragging puts the food back.
  pocetak = At(kKuhinja + "HranaKeks")->transform().position();
  Dodir(Tacka(kKuhinja + "HranaKeks", Hud()));
  engine::Input::PointerMove(Usta().x, Usta().y);
  Frames(1);
  TapniHud("SobeHUD/1SobaKuhinja2d/SkipDugme");
  EXPECT_EQ(At(kKuhinja + "HranaKeks")->transform().position(), pocetak);
}

TEST_F(Tutorijal, ToiletDoorAndFootstool) {
  struct Vuca { float d; bool desno; float ugao; } vuce[] = {{60, false, 300}, {60, true, 271}, {500, false, 359}};
  for (auto v : vuce) EXPECT_FLOAT_EQ(klonjaSobaTut::UgaoVrata(270, v.d, v.desno), v.ugao);

  for (int vel : {1, 3, 4, 6}) {
    SCOPED_TRACE(vel);
    PlayerPrefs::SetInt("velicinaModela", vel);
    flow()->UpaliSobuGdePisa();
    Frames(2);
    EXPECT_EQ(Shown("Sobe3D/WCSoba/Hoklica"), vel < 4);
    flow()->UpaliSobuKupatilo();
    Frames(1);
  }
  // A drag 60 px to the left of the door turns it to 300 degrees.
  flow()->UpaliSobuGdePisa();
  Frames(2);
  Vector3 p = Tacka("Sobe3D/WCSoba/VrataPivot/Krilo/Vrata1", Kamera3D("WCSoba"));
  Dodir(p);
  engine::Input::PointerMove(p.x - 60, p.y);
  Frames(1);
  float ugao = At("Sobe3D/WCSoba/VrataPivot")->transform().localEulerAngles().y;
  EXPECT_NEAR(ugao < 0 ? ugao + 360 : ugao, 300, 0.01);
  Pusti({p.x - 60, p.y, 0});
}

TEST_F(Tutorijal, IdleFamiliesCycleAndRowsRestart) {
  auto* m = macka();
  struct Porodica { const char* odakle; std::vector<int> redovi; } porodice[] = {
      {"GladanPanda", {4, 6, 4, 5, 4, 6}}, {"PiskiMuSe", {8, 9, 8, 9}}, {"UmoranPanda", {13, 14, 13, 14}},
      {"dnevnaTut", {0, 0}}};
  for (auto& p : porodice) {
    SCOPED_TRACE(p.odakle);
    std::vector<int> odigrano;
    for (size_t i = 0; i < p.redovi.size(); ++i) {
      m->PustiIdle(p.odakle);
      Frames(2);
      odigrano.push_back(m->trenutnaAnimacija);
    }
    EXPECT_EQ(odigrano, p.redovi);
  }
  m->brojIdleGladan = 2;
  m->PustiIdle("PrekinuoTus");
  Frames(2);
  EXPECT_EQ(m->brojIdleGladan, 0);
  EXPECT_EQ(m->kojiIdle, "razno");

  // Eating while she eats: the parameter drops to 0 for a moment and the row starts again.
  auto* a = Get<engine::Animator>(kMacka);
  m->JedeKrace();
  Frames(2);
  EXPECT_EQ(a->GetInteger("BrojAnimacije"), 14);
  m->JedeKrace();
  EXPECT_EQ(a->GetInteger("BrojAnimacije"), 0);
  Frames(1);
  EXPECT_EQ(a->GetInteger("BrojAnimacije"), 14);
  // Her clip runs out and the family set last plays again; a row that does not return stays.
  Seconds(m->DuzinaReda(7) + 0.1);
  EXPECT_EQ(m->trenutnaAnimacija, 0);
  m->PripremaSpavanja();
  Seconds(10);
  EXPECT_EQ(m->trenutnaAnimacija, 17);
}

TEST_F(Tutorijal, SleepCountdownsAndWaking) {
  DoSpavace();
  Lampa();
  Frames(1);
  auto* s = sleep();
  ASSERT_TRUE(s && s->isActiveAndEnabled());
  EXPECT_EQ(s->pravoVremeText->text, "01:00:00");
  Seconds(1);
  EXPECT_EQ(s->pravoVremeText->text, "59:59");
  // Asleep: the lamp is not counted and the back key does nothing.
  Lampa();
  Nazad();
  EXPECT_FALSE(Izlazi());
  EXPECT_EQ(Get<SpavacaSobaTut>("SobeHUD/3SobaSpavaca2d")->brojacKlikovaNaLampu, 1);
  // A tap elsewhere in the dialog flashes the skip button for 5 s.
  TapniHud(kSpavaca + "SleepDijalog");
  EXPECT_TRUE(Shown(kSpavaca + "SleepDijalog/CeoEkran/DijamantDugme/Bljesak"));
  Seconds(5.1);
  EXPECT_FALSE(Shown(kSpavaca + "SleepDijalog/CeoEkran/DijamantDugme/Bljesak"));
  // The skip: the fake five minutes run out in 3 s, then she wakes.
  TapniHud(kSpavaca + "SleepDijalog/CeoEkran/DijamantDugme");
  Seconds(1.5);
  EXPECT_NEAR(s->vremePunjenjaSec, 150, 3);
  EXPECT_TRUE(Shown(kSpavaca + "SleepDijalog/LaznoVremeDoKraja"));
  Seconds(1.4);
  EXPECT_NEAR(s->vremePunjenjaSec, 10, 2);
  Seconds(0.1);
  EXPECT_FALSE(Shown(kSpavaca + "SleepDijalog"));
  EXPECT_EQ(macka()->trenutnaAnimacija, 18);
  EXPECT_TRUE(Shown(kSpavaca + "BubbleUpali"));
  EXPECT_EQ(PlayerPrefs::GetString("OstavljenDaSpava", ""), "ne");
  // Awake, the back key skips the tutorial again.
  Nazad();
  EXPECT_TRUE(Izlazi());
}

TEST_F(Tutorijal, NamingStoresWhatWasTyped) {
  struct Slucaj { const char* sta; std::string otkucano; std::string sacuvano; } slucajevi[] = {
      {"empty", "", "Nela"}, {"blanks kept", "  Mia ", "  Mia "}, {"only blanks", "   ", "   "}};
  for (const auto& c : slucajevi) {
    SCOPED_TRACE(c.sta);
    Pokreni(true);
    PlayerPrefs::SetString("imeAvatara", "");
    DoSpavace();
    Spavanje();
    Seconds(1.1);
    // A name stored as empty clears the field when the dialog opens.
    auto* polje = Get<engine::InputField>(kSpavaca + "NameYourPet/Polje");
    EXPECT_EQ(polje->text(), "");
    EXPECT_TRUE(polje->isFocused());
    EXPECT_FALSE(Shown(kSpavaca + "SkipDugme"));
    engine::InputField::Type(c.otkucano);
    TapniHud(kSpavaca + "NameYourPet/OkDugme");
    EXPECT_FALSE(Izlazi());
    Seconds(0.12);
    EXPECT_EQ(PlayerPrefs::GetString("imeAvatara", "?"), c.sacuvano);
    EXPECT_TRUE(Izlazi());
  }
  // The back key in the dialog stores no name and asks for no level-up.
  Pokreni(true);
  DoSpavace();
  Spavanje();
  Seconds(1.1);
  Dogadjaji();
  Nazad();
  EXPECT_TRUE(Izlazi());
  EXPECT_FALSE(PlayerPrefs::HasKey("imeAvatara"));
  EXPECT_FALSE(K::omoguciLevelUpPosleTutorijala);
  EXPECT_EQ(PlayerPrefs::GetString("NameYourPet", ""), "ssss");
  EXPECT_EQ(Dogadjaji(), (std::vector<std::string>{"name_your_kitty_text_imp_touch", "ftu1_loading_screen_4_imp"}));
}

TEST_F(Tutorijal, EachRoomsSkipAndBackKeyLeave) {
  struct Soba { const char* rec; void (*udji)(Tutorijal&); std::string hud; } sobe[] = {
      {"dnevna", [](Tutorijal&) {}, "0SobaDnevna2d"},
      {"kuhinja", [](Tutorijal&) { flow()->UpaliSobuKuhinju(); }, "1SobaKuhinja2d"},
      {"kupatilo", [](Tutorijal&) { flow()->UpaliSobuKupatilo(); }, "2SobaKupatilo2d"},
      {"spavaca", [](Tutorijal&) { flow()->UpaliSobuSpavacu(); }, "3SobaSpavaca2d"}};
  for (const auto& s : sobe) {
    SCOPED_TRACE(s.rec);
    for (bool dugme : {true, false}) {
      Pokreni(true);
      s.udji(*this);
      Frames(2);
      Dogadjaji();
      if (dugme) TapniHud("SobeHUD/" + s.hud + "/SkipDugme");
      else Nazad();
      EXPECT_TRUE(Izlazi());
      EXPECT_EQ(PlayerPrefs::GetString("NameYourPet", ""), "ssss");
      std::vector<std::string> ocekivano;
      if (dugme) ocekivano = {"Skip_tutorijal_" + std::string(s.rec), "skip_tutorijal_" + std::string(s.rec)};
      EXPECT_EQ(Dogadjaji(), ocekivano);
    }
  }
  // With a dialog registered as open, the back key stays in the room.
  Pokreni(true);
  K::ActivateDialog("NekiDijalog");
  Nazad();
  EXPECT_FALSE(Izlazi());
  K::DeactivateDialog("NekiDijalog");
}

TEST_F(Tutorijal, LoaderTakesThePlayerToTheMainScene) {
  flow()->PreskociTutorijal();
  // Through the in-between scene, whose bars take a few seconds.
  for (int i = 0; i < 20 && engine::SceneManager::activeBuildIndex() != 2; ++i) Seconds(0.5);
  EXPECT_EQ(engine::SceneManager::activeBuildIndex(), 2);

  // The driver reaches the tutorial straight by its build index, and refuses what is no index.
  if (!engine::Commands::Has("scene")) engine::RegisterCoreCommands();
  for (const char* bad : {"scene load", "scene load x", "scene load -1", "scene load 99", "scene go 13"})
    EXPECT_FALSE(engine::Commands::Run(bad)["ok"]) << bad;
  EXPECT_EQ(engine::Commands::Run("scene")["index"], 2);
  EXPECT_EQ(engine::Commands::Run("scene load 13")["name"], "13.Tutorijal");
}
}  // namespace
