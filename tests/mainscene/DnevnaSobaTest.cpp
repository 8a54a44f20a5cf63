// The living room under a scripted finger on the real main scene: taps,
// petting and presses on empty space as a player makes them, each with what
// she plays, her fun meter, and the missions and achievements it credits;
// the buttons, the back key, and the room's set-up each time it is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoinsKontroler.h"
#include "core/LevelKontroler.h"
#include "core/PlayerPrefs.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "mainscene/DnevnaSoba.h"
#include "mainscene/KontrolaEnergija.h"
#include "progression/MisijeGlavnaKontrola.h"
#include "startup/settings/OptionsButton.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using K = Konstante;
using engine::Input;
using engine::Vector3;
const std::string kAvatar = "Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela/Avatar";

class LivingRoom : public GlavnaScenaFixture {
 protected:
  void SetUp() override {
    engine::Screen::Set(540, 960);
    GlavnaScenaFixture::SetUp();
    room = At("SobeHUD/HUDDnevnaSoba")->GetComponent<DnevnaSoba>();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->isActiveAndEnabled());
    meters = At("KontrolaEnergija")->GetComponent<KontrolaEnergija>();
    missions = MisijeGlavnaKontrola::kontrolaMisija;
    ASSERT_NE(missions, nullptr);
  }

  // Where an object's collider centre is seen through the room's camera.
  static Vector3 OnScreen(const std::string& path) {
    auto* cam = At("Sobe3D/DnevnaSoba/Main Camera")->GetComponent<engine::Camera>();
    return cam->WorldToScreenPoint(At(path)->transform().position());
  }
  static Vector3 Belly() { return OnScreen(kAvatar + "/Telo/StomakKol"); }
  // The wall above her ears: nothing there takes a tap.
  static Vector3 Empty() { return {270, 770, 0}; }

  // Her quiet idle, taps allowed, nothing pending, every count cleared.
  void Calm() {
    K::smorenJe = K::gladanJe = K::pishkiMuSe = K::umoranJe = K::prljavJe = K::prljaviZubi = false;
    engine::GameObject& avatar = cat()->gameObject();
    avatar.SetActive(false);
    avatar.SetActive(true);
    cat()->PustiAnimacijuBre(0);
    Frames(2);
    K::zabranaKlika = false;
    missions->izvestaji.clear();
    meters->energijaDnevnaSoba = 50;
    meters->brojacSekundiDnevna = 0;
    // Petting gives experience; no level-up may stop the room here.
    At("Balances/LevelKontroler")->GetComponent<LevelKontroler>()->Poeni = 0;
  }

  // The finger down at `p`, lifted `seconds` later at `p` + `away`. A
  // stroking finger moves a few pixels to and fro every frame, and its
  // seconds count from when petting begins (the first check, 0.3 s in).
  // Its steps repeat every 7 frames, so the checks, a second apart, find it moved.
  static void Press(Vector3 p, double seconds, bool stroke, float away = 0) {
    const double dt = 1.0 / 60;
    Input::PointerDown(p.x, p.y);
    Frames(1);
    double since = engine::Time::time();
    for (int f = 1; engine::Time::time() - since + dt < seconds - 1e-6; ++f) {
      if (stroke) Input::PointerMove(p.x + static_cast<float>(f % 7 - 3), p.y);
      Frames(1);
      if (stroke && K::mazisAvatara && !pets) {
        pets = true;
        since = engine::Time::time();
      }
    }
    pets = false;
    Input::PointerUp(p.x + away, p.y);
    Frames(1);
  }
  static inline bool pets = false;

  std::vector<int> Missions() const {
    std::vector<int> ids;
    for (const auto& r : missions->izvestaji) ids.push_back(r.misija);
    return ids;
  }
  static int Cuddles() { return PlayerPrefs::GetInt("cuddlecount", 0); }

  DnevnaSoba* room = nullptr;
  KontrolaEnergija* meters = nullptr;
  MisijeGlavnaKontrola* missions = nullptr;
};

TEST_F(LivingRoom, TheFingerTapsPetsOrTurnsHerHeadByWhereAndHowLongItPresses) {
  // Fun rises a step each second while she is petted.
  meters->sekundeZaPovecanjeDnevna = 1;
  struct Case {
    const char* name;
    bool belly;      // else empty space
    double seconds;  // held, or petted
    bool stroke;
    float away;      // the release from the press, in pixels
    int row;         // after the release; -1: an idle
    bool funRises;
    std::vector<int> missions;
    bool cuddle;     // the day's cuddles count one more
  };
  const Case cases[] = {
      {"quick belly tap", true, 0.1, false, 0, 33, false, {}, false},
      {"belly released 25 px away", true, 0.1, false, 25, 0, false, {}, false},
      {"petted for 5 s", true, 5, true, 0, -1, true, {58, 69}, true},
      {"petted for 8 s", true, 8, true, 0, 43, true, {23, 58, 69}, true},
      {"petted for 9 s", true, 9, true, 0, 43, true, {6, 23, 58, 69}, true},
      {"empty space held 0.2 s", false, 0.2, false, 0, 0, false, {}, false},
      {"empty space held 0.4 s", false, 0.4, false, 0, -1, false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Calm();
    int cuddles = Cuddles();
    Press(c.belly ? Belly() : Empty(), c.seconds, c.stroke, c.away);
    Frames(1);
    int row = cat()->trenutnaAnimacija;
    if (c.row >= 0) {
      EXPECT_EQ(row, c.row);
    } else {
      EXPECT_TRUE(row == 0 || row == 1 || row == 77) << "an idle, not row " << row;
    }
    EXPECT_FALSE(K::mazisAvatara) << "every release ends petting";
    EXPECT_EQ(meters->energijaDnevnaSoba > 50, c.funRises) << meters->energijaDnevnaSoba;
    EXPECT_EQ(Missions(), c.missions);
    EXPECT_EQ(Cuddles(), cuddles + (c.cuddle ? 1 : 0));
    EXPECT_FALSE(room->drziPristisnuto || room->pratiGlavom || room->PoceoStomak || room->PoceoSwipePrazno);
  }
}

TEST_F(LivingRoom, HerHeadFollowsAFingerHeldOnEmptySpace) {
  Calm();
  auto& animator = *At(kAvatar)->GetComponent<engine::Animator>();
  Vector3 p = Empty();
  Input::PointerDown(p.x, p.y);
  Seconds(0.2);
  EXPECT_NE(animator.GetInteger("BrojAnimacije"), 200) << "not yet following";
  Seconds(0.2);
  EXPECT_EQ(animator.GetInteger("BrojAnimacije"), 200);
  // Up and to the right of her mouth, the head turns that way.
  Input::PointerMove(p.x + 150, p.y);
  Frames(1);
  EXPECT_GT(animator.GetFloat("PozicijaGlaveVodoravno"), 0.5f);
  EXPECT_GT(animator.GetFloat("PozicijaGlaveUspravno"), 0.5f);
  Input::PointerUp(p.x + 150, p.y);
  Frames(2);
  EXPECT_NE(animator.GetInteger("BrojAnimacije"), 200);
  // Hungry or bored, she follows the finger with the other animation.
  Calm();
  K::gladanJe = true;
  Input::PointerDown(p.x, p.y);
  Seconds(0.4);
  EXPECT_EQ(animator.GetInteger("BrojAnimacije"), 300);
  Input::PointerUp(p.x, p.y);
  Frames(2);
}

TEST_F(LivingRoom, PettingHeldStillAfterItEndedOrCutByLeavingTheRoomCreditsNothingMore) {
  Calm();
  Vector3 b = Belly();
  // Stroked past the first check, then held still: the next check ends it.
  Input::PointerDown(b.x, b.y);
  Seconds(0.4);
  EXPECT_TRUE(K::mazisAvatara);
  Seconds(1);
  EXPECT_FALSE(K::mazisAvatara);
  EXPECT_EQ(Missions(), (std::vector<int>{58, 69}));
  Seconds(8);
  Input::PointerUp(b.x, b.y);
  Frames(2);
  EXPECT_EQ(Missions(), (std::vector<int>{58, 69})) << "the release does not end it a second time";
  EXPECT_NE(cat()->trenutnaAnimacija, 43);

  // Leaving the room with the finger on her ends petting.
  Calm();
  Input::PointerDown(b.x, b.y);
  for (int f = 0; f < 30; ++f) {
    Input::PointerMove(b.x + static_cast<float>(f % 7 - 3), b.y);
    Frames(1);
  }
  ASSERT_TRUE(K::mazisAvatara);
  nav()->UpaliSobuKuhinju();
  Frames(1);
  EXPECT_FALSE(K::mazisAvatara);
  Input::PointerUp(b.x, b.y);
  Frames(1);
}

TEST_F(LivingRoom, ButtonsOpenWhatTheyNameAndHerBodyPartsPlayTheirReactions) {
  struct Case {
    const char* button;
    std::string shown;  // what is open afterwards
    int room;
  };
  const Case cases[] = {
      {"KuhinjaSobaDugme", "SobeHUD/HUDKuhinjaSoba", 1},
      {"KupatiloSobaDugme", "SobeHUD/HUDKupatiloSoba", 2},
      {"SpavacaSobaDugme", "SobeHUD/HUDSpavacaSoba", 3},
      {"DnevnaSobaDugme", "SobeHUD/HUDDnevnaSoba", 0},
      {"DecorDugme", "SobeHUD/HUDDecorDnevna", 0},
      {"DressUpDugme", "SobeHUD/10ChangeDressUp", 0},
      {"MiniGamesDugme", "FullScreenEkrani/MiniGamesEkran", 0},
      {"PremiumShopDugme", "FullScreenEkrani/ShopEkran", 0},
      {"FreeShopDugme", "FullScreenEkrani/ShopEkran", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    nav()->UpaliSobuDnevnu();
    Frames(1);
    room->KlikNa2DObjekat(c.button);
    Frames(1);
    EXPECT_TRUE(Shown(c.shown));
    EXPECT_EQ(K::kojaSoba, c.room);
  }
  EXPECT_TRUE(K::diamondsShop) << "the free button opens the diamond tab";

  // The options strip opens and closes; its photo counts for the photo mission.
  nav()->UpaliSobuDnevnu();
  Frames(1);
  auto* options = At("SobeHUD/HUDDnevnaSoba/OptionsDugme")->GetComponent<OptionsButton>();
  room->KlikNa2DObjekat("OptionsDugme");
  EXPECT_TRUE(options->spusteneOptions);
  EXPECT_TRUE(Shown("SobeHUD/HUDDnevnaSoba/OptionsDugme/Traka/ScreenshotDugme"));
  missions->izvestaji.clear();
  room->KlikNa2DObjekat("ScreenshotDugme");
  EXPECT_EQ(Missions(), std::vector<int>{62});
  room->KlikNa2DObjekat("OptionsDugme");
  EXPECT_FALSE(Shown("SobeHUD/HUDDnevnaSoba/OptionsDugme/Traka"));

  // 199 coins do not buy the funny potion.
  CoinsKontroler::instance->SmanjiBrojKoina(K::brojKoina - 199);
  room->KlikNa2DObjekat("FunnyPotionDugme");
  EXPECT_TRUE(Shown("Dijalozi/NotEnoughCoinsDijalog"));
  EXPECT_EQ(K::brojKoina, 199);
  nav()->UgasiSveDijaloge();

  // The toilet before the bath; neither needed, nothing opens.
  K::pishkiMuSe = K::prljavJe = true;
  meters->energijaKupatiloSoba = 0;
  meters->trenutnaVrednostCistoce = 0;
  room->KlikNa2DObjekat("KupanjeDugme");
  EXPECT_TRUE(Shown("SobeHUD/HUDWCSoba"));
  nav()->UpaliSobuDnevnu();
  meters->energijaKupatiloSoba = 100;
  meters->trenutnaVrednostCistoce = 100;
  K::pishkiMuSe = K::prljavJe = false;
  room->KlikNa2DObjekat("KupanjeDugme");
  EXPECT_TRUE(Shown("SobeHUD/HUDDnevnaSoba"));

  // Each collider of her body, tapped through the room's camera; an arm or a
  // leg plays the other side's reaction.
  struct Part {
    const char* collider;
    int row;
  };
  const Part parts[] = {{"Telo/StomakKol", 33},          {"Glava/GlavaKol", 30},
                        {"Rep/NelaRepKol", 34},          {"LevaPrednjaSapa/LevaRukaKol", 38},
                        {"DesnaPrednjaSapa/DesnaRukaKol", 37}, {"LevaZadnjaSapa/LevaNogaKol", 36},
                        {"DesnaZadnjaSapa/DesnaNogaKol", 35}};
  for (const Part& p : parts) {
    SCOPED_TRACE(p.collider);
    Calm();
    Press(OnScreen(kAvatar + "/" + p.collider), 0.05, false);
    Frames(2);
    EXPECT_EQ(cat()->trenutnaAnimacija, p.row);
    cat()->VratiBrojUdarca();
  }
}

TEST_F(LivingRoom, TheBackKeyAsksToQuitUnlessADialogOrTheDrawerIsOpen) {
  Input::Back();
  Frames(2);
  EXPECT_TRUE(Shown("Dijalozi/QuitDijalog"));
  // The quit dialog takes the next one and closes.
  Input::Back();
  Frames(2);
  EXPECT_FALSE(Shown("Dijalozi/QuitDijalog"));

  K::drawerActive = true;
  Input::Back();
  Frames(2);
  EXPECT_FALSE(Shown("Dijalozi/QuitDijalog"));
  K::drawerActive = false;

  nav()->UpaliVolumeDijalog();
  Frames(1);
  Input::Back();
  Frames(2);
  EXPECT_FALSE(Shown("Dijalozi/QuitDijalog"));
}

TEST_F(LivingRoom, ShownItPlacesTheMouthForHerBellyAndGreetsAChangedOutfit) {
  auto& mouth = At("SobeHUD/HUDDnevnaSoba/PozicijaUsta")->transform();
  room->vrednostiPozicijeUsta = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 1.1f};
  mouth.setLocalPosition({0.2f, 0.5f, 0.9f});
  PlayerPrefs::SetInt("velicinaModela", 6);
  // Set once away from the living room (the other rooms greet an outfit too),
  // a moment after the kitchen's own greeting.
  nav()->UpaliSobuKuhinju();
  Frames(1);
  K::promenioOutFit = true;
  nav()->UpaliSobuDnevnu();
  Frames(1);
  Vector3 p = mouth.localPosition();
  EXPECT_FLOAT_EQ(p.x, 0.2f);
  EXPECT_FLOAT_EQ(p.y, 1.1f);
  EXPECT_FLOAT_EQ(p.z, 0.9f);
  EXPECT_FALSE(K::promenioOutFit);
  EXPECT_EQ(cat()->trenutnaAnimacija, 51);
}

}  // namespace

TEST_F(LivingRoom, AButtonSinksUnderTheFingerAndComesUpWhenItSlidesOff) {
  auto& dekor = At("SobeHUD/HUDDnevnaSoba/DecorDugme")->transform();
  auto* hud = At("Kamere/HudCamera")->GetComponent<engine::Camera>();
  Vector3 p = hud->WorldToScreenPoint(dekor.position());
  Input::PointerDown(p.x, p.y);
  Seconds(0.2);
  EXPECT_LT(dekor.localScale().x, 0.95f);
  // Lifted off the button, on empty space: nothing opens, the button is up.
  Input::PointerMove(Empty().x, Empty().y);
  Frames(1);
  Input::PointerUp(Empty().x, Empty().y);
  Seconds(0.3);
  EXPECT_FLOAT_EQ(dekor.localScale().x, 1);
  EXPECT_TRUE(Shown("SobeHUD/HUDDnevnaSoba"));
  EXPECT_EQ(K::kojaSoba, 0);
}
