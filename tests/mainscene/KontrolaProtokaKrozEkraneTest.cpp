// The navigator over the real main scene: which room, panel and dialog each
// opener shows, what it does to the current room, and the way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "engine/base/Commands.h"
#include "engine/core/CoreCommands.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/gfx/TextMesh.h"
#include "engine/ui/Text.h"
#include "mainscene/KontrolaDijaloga.h"
#include "mainscene/KontrolaEkrana3D.h"
#include "mainscene/KontrolaEkranaHUD.h"
#include "mainscene/KontrolaFullScreenEkrana.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using K = Konstante;
using Nav = KontrolaProtokaKrozEkrane;
using Navigator = GlavnaScenaFixture;

const char* kSobe3D[] = {"Sobe3D/DnevnaSoba", "Sobe3D/KuhinjaSoba", "Sobe3D/KupatiloSoba", "Sobe3D/SpavacaSoba",
                         nullptr, nullptr, nullptr, nullptr,
                         "Sobe3D/WCSoba", "Sobe3D/KupanjeSoba", "Sobe3D/DressUpSoba", "Sobe3D/LevelUpSoba",
                         "Sobe3D/MuzickaSoba"};

// Which 3D room content is shown, -1 for none or more than one.
int ShownRoom() {
  int shown = -1;
  for (int i = 0; i < 13; ++i)
    if (kSobe3D[i] && GlavnaScenaFixture::Shown(kSobe3D[i])) shown = shown == -1 ? i : -2;
  return shown < 0 ? -1 : shown;
}

TEST_F(Navigator, StartsInTheLivingRoomWithItsInterface) {
  EXPECT_EQ(K::kojaSoba, 0);
  EXPECT_EQ(ShownRoom(), 0);
  EXPECT_TRUE(Shown("Sobe3D/TrideSve"));
  EXPECT_TRUE(Shown("SobeHUD/HUDDnevnaSoba"));
  EXPECT_TRUE(Shown("SobeHUD/ZajednickoZaSobe"));
  EXPECT_FALSE(nav()->IsAnyFullScreenOrDialogOpen());
}

// The care rooms' tap steps act on a button by its name: each button of
// their shared interface carries one of those names.
TEST_F(Navigator, TheCareRoomsButtonsCarryTheNamesTheirTapStepsActOn) {
  const std::set<std::string> names = {
      "DnevnaSobaDugme", "KuhinjaSobaDugme", "KupatiloSobaDugme", "SpavacaSobaDugme", "PregledSobaDugme",
      "StikeriSobaDugme", "LevelDugme", "MiniGamesDugme", "GalleryDugme", "CoinsHolderDugme",
      "DiamondsHolderDugme", "FreeShopDugme", "PremiumShopDugme", "SettingsDugme", "DressUpDugme", "DecorDugme",
      "DnevnaNagradaDugme", "MisijeDugme", "BojankaDugme", "ScreenshotDugme", "OptionsDugme"};
  std::vector<std::string> buttons;
  for (auto* c : At("SobeHUD/ZajednickoZaSobe")->GetComponentsInChildren<engine::Collider>(true)) {
    buttons.push_back(c->gameObject().name());
    EXPECT_TRUE(names.count(c->gameObject().name())) << c->gameObject().Path();
  }
  for (const char* room : {"DnevnaSobaDugme", "KuhinjaSobaDugme", "KupatiloSobaDugme", "SpavacaSobaDugme"})
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), room), buttons.end()) << room;
}

TEST_F(Navigator, RoomOpenersSetTheCurrentRoomOnlyForRoomsZeroToThreeAndTheBath) {
  struct Case {
    const char* name;
    void (Nav::*open)();
    int index;
    bool zajednicko;
    bool remembered;  // becomes kojaSoba
  };
  const Case cases[] = {
      {"living room", &Nav::UpaliSobuDnevnu, 0, true, true},
      {"kitchen", &Nav::UpaliSobuKuhinju, 1, true, true},
      {"bathroom", &Nav::UpaliSobuKupatilo, 2, true, true},
      {"bedroom", &Nav::UpaliSobuSpavacu, 3, true, true},
      {"living room decor", &Nav::UpaliDecorSobuDnevnu, 4, false, false},
      {"kitchen decor", &Nav::UpaliDecorSobuKuhinju, 5, false, false},
      {"bathroom decor", &Nav::UpaliDecorSobuKupatilo, 6, false, false},
      {"bedroom decor", &Nav::UpaliDecorSobuSpavacu, 7, false, false},
      {"toilet", &Nav::UpaliSobuGdePisa, 8, false, false},
      {"bath", &Nav::UpaliKupanjeSobu, 9, false, true},
      {"dress-up", &Nav::UpaliDressUpSobu, 10, false, false},
      {"music room", &Nav::UpaliMusicPlayerSobu, 12, false, false},
  };
  const char* hud[] = {"HUDDnevnaSoba", "HUDKuhinjaSoba", "HUDKupatiloSoba", "HUDSpavacaSoba", "HUDDecorDnevna",
                       "HUDDecorKuhinja", "HUDDecorKupatilo", "HUDDecorSpavaca", "HUDWCSoba", "HUDKupanjeSoba",
                       "HUDDressUpSoba", "HUDLevelUpSoba", "HUDMuzickaSoba"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nav()->UpaliSobuKupatilo();  // from the bathroom
    nav()->UpaliMisijeEkran();   // a full screen open is closed by any room opener
    (nav()->*c.open)();
    EXPECT_EQ(K::kojaSoba, c.remembered ? c.index : 2);
    EXPECT_EQ(K::prethodnaSoba, c.remembered ? 2 : K::prethodnaSoba);
    bool decor = c.index >= 4 && c.index <= 7;
    EXPECT_EQ(ShownRoom(), decor ? c.index - 4 : c.index);
    EXPECT_EQ(Shown("Sobe3D/TrideSve"), !decor);  // the cat is not in the decoration views
    EXPECT_TRUE(Shown(std::string("SobeHUD/") + hud[c.index]));
    EXPECT_EQ(Shown("SobeHUD/ZajednickoZaSobe"), c.zajednicko);
    EXPECT_FALSE(Shown("FullScreenEkrani/MisijeEkran"));

    nav()->UpaliPrethodnuSobu();
    int back = c.remembered ? c.index : 2;
    EXPECT_EQ(ShownRoom(), back);
    EXPECT_TRUE(Shown(std::string("SobeHUD/") + hud[back]));
    // Back in a care room its shared interface shows again; the bath leaves it as it was.
    EXPECT_EQ(Shown("SobeHUD/ZajednickoZaSobe"), back <= 3 || c.zajednicko);
  }
}

TEST_F(Navigator, LevelUpViewPosesTheCatAndShowsNoInterface) {
  nav()->UpaliQuitDijalog();
  nav()->UpaliSobuDnevnuZaLevelUp();
  EXPECT_EQ(ShownRoom(), 11);
  EXPECT_TRUE(Shown("Sobe3D/TrideSve"));
  EXPECT_FALSE(Shown("SobeHUD/HUDLevelUpSoba"));
  EXPECT_FALSE(Shown("Dijalozi/QuitDijalog"));
  EXPECT_EQ(K::kojaSoba, 0);
}

TEST_F(Navigator, FullScreensHideTheRoomAndReturnToIt) {
  struct Case {
    const char* name;
    void (Nav::*open)();
    const char* panel;
    int coins, diamonds;  // -1: not touched
  };
  const Case cases[] = {
      {"mini-games", &Nav::UpaliMiniGames, "MiniGamesEkran", -1, -1},
      {"coin shop", &Nav::UpaliShopZaCoins, "ShopEkran", 1, 0},
      {"diamond shop", &Nav::UpaliShopZaDijamante, "ShopEkran", 0, 1},
      {"chest shop", &Nav::UpaliShopZaPremium, "ShopEkran", 0, 0},
      {"share", &Nav::UpaliShare, "ShareEkran", -1, -1},
      {"fridge", &Nav::UpaliFrizider, "FriziderEkran", -1, -1},
      {"daily rewards", &Nav::UpaliDnevneNagradeEkran, "DnevneNagradeEkran", -1, -1},
      {"credits", &Nav::UpaliCredits, "CreditsEkran", -1, -1},
      {"fortune share", &Nav::UpaliShareSlikeFortuneCookie, "CreditsEkran", -1, -1},
      {"wheel", &Nav::UpaliWheelOfFortuneEkran, "WheelOfFortuneEkran", -1, -1},
      {"missions", &Nav::UpaliMisijeEkran, "MisijeEkran", -1, -1},
      {"subscribe", &Nav::UpaliSubscribeEkran, "SubscribeEkran", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nav()->UpaliSobuKuhinju();
    nav()->UpaliBubble(4);
    K::coinsShop = K::diamondsShop = true;
    nav()->UpaliShare();  // another panel open: only one stays
    (nav()->*c.open)();
    EXPECT_TRUE(Shown(std::string("FullScreenEkrani/") + c.panel));
    if (std::string(c.panel) != "ShareEkran") {
      EXPECT_FALSE(Shown("FullScreenEkrani/ShareEkran"));
    }
    EXPECT_EQ(ShownRoom(), -1);
    EXPECT_FALSE(Shown("Sobe3D/TrideSve"));
    EXPECT_FALSE(Shown("SobeHUD/HUDKuhinjaSoba"));
    EXPECT_FALSE(Shown("SobeHUD/ZajednickoZaSobe"));
    EXPECT_FALSE(Shown("Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela/Bubbles/GladnaBubble"));
    if (c.coins >= 0) {
      EXPECT_EQ(K::coinsShop, c.coins == 1);
      EXPECT_EQ(K::diamondsShop, c.diamonds == 1);
    }
    EXPECT_EQ(K::kojaSoba, 1);
    EXPECT_TRUE(nav()->IsAnyFullScreenOrDialogOpen());

    nav()->UpaliPrethodnuSobu();
    EXPECT_EQ(ShownRoom(), 1);
    EXPECT_TRUE(Shown("SobeHUD/ZajednickoZaSobe"));
    EXPECT_FALSE(Shown(std::string("FullScreenEkrani/") + c.panel));
  }
}

struct DialogCase {
  const char* name;
  std::function<void(Nav&)> open;
  const char* dialog;
  const char* registered;
};

TEST_F(Navigator, DialogOpenersShowOneDialogRegisteredByName) {
  const DialogCase cases[] = {
      {"language", [](Nav& n) { n.PromenaJezikaDijalog(); }, "PromenaJezikaDijalog", "PromenaJezika"},
      {"legal", [](Nav& n) { n.LegalSupportDijalog(); }, "LegalSupportDijalog", "LegalSupport"},
      {"share offer", [](Nav& n) { n.UpaliSharePonude(); }, "SharePonudaDijalog", "SharePonuda"},
      {"follow offer", [](Nav& n) { n.UpaliFollowPonude(); }, "FollowPonudaDijalog", "FollowPonuda"},
      {"reward", [](Nav& n) { n.UpaliRewardDijalog(); }, "RewardDijalog", "Reward"},
      {"watch video", [](Nav& n) { n.UpaliWatchVideoDijalog(); }, "SleepTajmerDijalog", "SleepTajmer"},
      {"sleep timer", [](Nav& n) { n.UpaliSleepTajmerDijalogNormal(); }, "SleepTajmerDijalog", "SleepTajmer"},
      {"sleep, no diamonds", [](Nav& n) { n.UpaliSleepTajmerDijalogBezDijamanta(); }, "SleepTajmerBezDijamantaDijalog",
       "SleepTajmerBezDijamanta"},
      {"too tired", [](Nav& n) { n.UpaliToTiredDijalog(); }, "ToTiredDijalog", "TooTired"},
      {"coins", [](Nav& n) { n.UpaliNotEnoughCoinsDijalog(); }, "NotEnoughCoinsDijalog", "NotEnoughCoins"},
      {"volume", [](Nav& n) { n.UpaliVolumeDijalog(); }, "VolumeDijalog", "VolumeAndorid"},
      {"quit", [](Nav& n) { n.UpaliQuitDijalog(); }, "QuitDijalog", "Quit"},
      {"install game", [](Nav& n) { n.DijalogZaInstallGame(1); }, "InstallGameDijalog", "InstallGame"},
      {"game stone", [](Nav& n) { n.PrikaziDijalogZaGameStone(2); }, "GameStoneDijalog", "ZaGameStone"},
      {"about", [](Nav& n) { n.UpaliAboutDeveloperDijalog(); }, "AboutDeveloperDijalog", "AboutDeveloper"},
      {"save or load", [](Nav& n) { n.UpaliSaveLoadDijalog(); }, "SaveLoadDijalog", "SaveLoad"},
      {"delete photo", [](Nav& n) { n.UpaliDeletePhotoDijalog(); }, "DeletePhotoDijalog", "DeletePhoto"},
      {"microphone", [](Nav& n) { n.UpaliMikrofonEkranIOS(); }, "MikrofonEkranDijalog", "MikrofonEkran"},
      {"overwrite", [](Nav& n) { n.OverwriteDijalog(); }, "OverwriteDijalog", "Overwrite"},
      {"are you sure", [](Nav& n) { n.AreYouSureDijalog(); }, "AreYouSureDijalog", "AreYouSure"},
      {"cloud error", [](Nav& n) { n.GreskaUSnimanjuNaClaud(); }, "ErrorSavingGameDijalog", "ErrorSavingGame"},
      {"cloud offline", [](Nav& n) { n.ProveriNetIliClaud(); }, "CheckInternetDijalog", "CheckInternet"},
      {"cloud saved", [](Nav& n) { n.UspesnoSnimljenoNaClaud(); }, "SuccsefulSaveDijalog", "SuccsefulSave"},
      {"save game", [](Nav& n) { n.UpaliSaveGameEkran(); }, "SaveGameEkran", "SaveGame"},
      {"load game", [](Nav& n) { n.UpaliLoadGameEkran(); }, "LoadGameEkran", "LoadGame"},
      {"exchange", [](Nav& n) { n.UpaliMenjacnicuDijalog(); }, "MenjacnicaDijalog", "Menjacnica"},
      {"unlock now", [](Nav& n) { n.UpaliUnlockNowDijalog(); }, "UnlockNowDijalog", "UnlockNow"},
      {"doubled", [](Nav& n) { n.UpaliRewardDoubledDijalog(); }, "RewardDoubledDijalog", "RewardDoubled"},
      {"music tutorial", [](Nav& n) { n.UpaliMusicTutorialDijalog(); }, "MusicTutorialDijalog", "MusicTutorial"},
      {"rate 1", [](Nav& n) { n.UpaliRate1Dijalog(); }, "Rate1Dijalog", "Rate1"},
      {"rate 2", [](Nav& n) { n.UpaliRate2Dijalog(); }, "Rate2Dijalog", "Rate2"},
      {"tell us why", [](Nav& n) { n.UpaliTellUsWhyDijalog(); }, "TellUsWhyDijalog", "TellUsWhy"},
      {"expecting again", [](Nav& n) { n.UpaliDijalogDaCePonovoDaZatrudni(); }, "PonovoTrudnaDijalog", "PonovoTrudna"},
      {"before video", [](Nav& n) { n.UpaliDijalogPreVidea(); }, "PreVideaDijalog", "PreVidea"},
      {"bath video", [](Nav& n) { n.UpaliDijalogKupanjeVideo(); }, "KupanjeZdranjeVideoDijalog", "KupanjeZdranjeVideo"},
      {"kitchen video", [](Nav& n) { n.UpaliDijalogZdranjeVideo(); }, "KupanjeZdranjeVideoDijalog", "KupanjeZdranjeVideo"},
      {"mic 1", [](Nav& n) { n.UpaliMainSceneMicDijalog1(); }, "MainSceneMicDijalog1", "MainSceneMic1"},
      {"mic 2", [](Nav& n) { n.UpaliMainSceneMicDijalog2(); }, "MainSceneMicDijalog2", "MainSceneMic2"},
  };
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.name);
    nav()->UpaliQuitDijalog();
    c.open(*nav());
    EXPECT_TRUE(Shown(std::string("Dijalozi/") + c.dialog));
    if (std::string(c.dialog) != "QuitDijalog") {
      EXPECT_FALSE(Shown("Dijalozi/QuitDijalog"));
    }
    EXPECT_EQ(K::activeDialogs, std::vector<std::string>{c.registered});
    EXPECT_TRUE(K::dialogActive);
    EXPECT_TRUE(Shown("Sobe3D/DnevnaSoba"));  // dialogs open over the room
    nav()->UgasiSveDijaloge();
    EXPECT_TRUE(K::activeDialogs.empty());
    EXPECT_FALSE(K::dialogActive);
  }
}

TEST_F(Navigator, SleepDialogsHideTheSharedRoomInterface) {
  nav()->UpaliWatchVideoDijalog();
  EXPECT_TRUE(Shown("SobeHUD/ZajednickoZaSobe"));
  nav()->UpaliSleepTajmerDijalogNormal();
  EXPECT_FALSE(Shown("SobeHUD/ZajednickoZaSobe"));
}

TEST_F(Navigator, TheNotificationNoticeOpensLaterOverTheShownDialogOnlyUntilAnswered) {
  nav()->UpaliQuitDijalog();
  nav()->UpaliPermisujuNotifikacijeDijalog();
  EXPECT_FALSE(Shown("Dijalozi/NotifPermisijaDijalog"));
  Seconds(0.2);
  EXPECT_TRUE(Shown("Dijalozi/NotifPermisijaDijalog"));
  EXPECT_TRUE(Shown("Dijalozi/QuitDijalog"));
  EXPECT_EQ(K::activeDialogs, (std::vector<std::string>{"Quit", "notifPermisija"}));

  nav()->UgasiSveDijaloge();
  PlayerPrefs::SetString("NotifDijalogPrikazan", "sss");
  nav()->UpaliPermisujuNotifikacijeDijalog();
  Seconds(0.2);
  EXPECT_FALSE(Shown("Dijalozi/NotifPermisijaDijalog"));
}

TEST_F(Navigator, ClosingDialogsRestartsTimeAndIdlesOnlyAnAwakeCatInHerRooms) {
  struct Case {
    const char* name;
    bool asleep;
    bool decor;
    bool idles;
  };
  const Case cases[] = {{"awake", false, false, true}, {"asleep", true, false, false}, {"decor view", false, true, false}};
  KontrolaAnimacija* macka = cat();  // not the enabled driver while the decor view hides her
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.decor ? nav()->UpaliDecorSobuDnevnu() : nav()->UpaliSobuDnevnu();
    K::spavaAvatar = c.asleep;
    nav()->UpaliQuitDijalog();
    engine::Time::setTimeScale(0);
    macka->trenutnaAnimacija = 33;
    nav()->UgasiSveDijaloge();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(macka->trenutnaAnimacija != 33, c.idles);
  }
  nav()->UpaliQuitDijalog();
  macka->trenutnaAnimacija = 33;
  nav()->UgasiSveDijalogeBezPustanjeAnimcije();
  EXPECT_FALSE(Shown("Dijalozi/QuitDijalog"));
  EXPECT_EQ(macka->trenutnaAnimacija, 33);
}

TEST_F(Navigator, TappingTheCloseButtonClosesThePanelTheWayItWasOpened) {
  auto* cam = At("Kamere/HudCamera")->GetComponent<engine::Camera>();
  auto tap = [&](const std::string& path, const std::string& releaseOn) {
    engine::Vector3 down = cam->WorldToScreenPoint(At(path)->transform().position());
    engine::Vector3 up = cam->WorldToScreenPoint(At(releaseOn)->transform().position());
    engine::Input::PointerDown(down.x, down.y);
    Frames(1);
    engine::Input::PointerMove(up.x, up.y);
    Frames(1);
    engine::Input::PointerUp(up.x, up.y);
    Frames(1);
  };
  nav()->UpaliVolumeDijalog();
  // Released away from the button: nothing happens.
  tap("Dijalozi/VolumeDijalog/xDugme", "Dijalozi/VolumeDijalog/Naslov");
  EXPECT_TRUE(Shown("Dijalozi/VolumeDijalog"));
  tap("Dijalozi/VolumeDijalog/xDugme", "Dijalozi/VolumeDijalog/xDugme");
  EXPECT_FALSE(Shown("Dijalozi/VolumeDijalog"));
  EXPECT_FALSE(K::dialogActive);

  nav()->UpaliSobuSpavacu();
  nav()->UpaliFrizider();
  tap("FullScreenEkrani/FriziderEkran/xDugme", "FullScreenEkrani/FriziderEkran/xDugme");
  EXPECT_FALSE(Shown("FullScreenEkrani/FriziderEkran"));
  EXPECT_EQ(ShownRoom(), 3);

  K::blockAllClicks = true;
  nav()->UpaliQuitDijalog();
  tap("Dijalozi/QuitDijalog/xDugme", "Dijalozi/QuitDijalog/xDugme");
  EXPECT_TRUE(Shown("Dijalozi/QuitDijalog"));
}

TEST_F(Navigator, BadIndicesCloseOrSkipWithoutHarm) {
  auto* dijalozi = At("Dijalozi")->GetComponent<KontrolaDijaloga>();
  nav()->UpaliQuitDijalog();
  dijalozi->PrikaziDijalog(99);
  EXPECT_FALSE(dijalozi->isAnyDijalogOn());
  dijalozi->PrikaziDijalog(7);  // an empty entry
  EXPECT_FALSE(dijalozi->isAnyDijalogOn());
  At("FullScreenEkrani")->GetComponent<KontrolaFullScreenEkrana>()->UkljuciEkran(-3);
  At("Sobe3D")->GetComponent<KontrolaEkrana3D>()->UkljuciSobu(40);
  At("SobeHUD")->GetComponent<KontrolaEkranaHUD>()->UkljuciSobu(5000);
  EXPECT_EQ(ShownRoom(), -1);
}

TEST_F(Navigator, RewardDialogShowsTheAmountAndTheStickerBadgeCounts) {
  nav()->PodesiRewardDijalog(200);
  EXPECT_TRUE(Shown("Dijalozi/RewardDijalog"));
  EXPECT_EQ(At("Dijalozi/RewardDijalog/RewardText")->GetComponent<engine::Text>()->text, "+200");

  EXPECT_FALSE(Shown("SobeHUD/ZajednickoZaSobe/NotifStikeri"));
  PlayerPrefs::SetInt("NeotvoreniStikeri", 2);
  nav()->DodajKesicuStikera(3);
  EXPECT_EQ(PlayerPrefs::GetInt("NeotvoreniStikeri"), 5);
  EXPECT_TRUE(Shown("SobeHUD/ZajednickoZaSobe/NotifStikeri"));
  EXPECT_EQ(At("SobeHUD/ZajednickoZaSobe/NotifStikeri/Broj")->GetComponent<engine::TextMesh>()->text, "5");
}

TEST_F(Navigator, LeavingForAnotherSceneNamesItAndTellsListenersFirst) {
  int told = -1;
  K::sceneChangeStart.Add(this, [&] { told = K::sceneToLoadIndex; });
  nav()->UpaliBojanke();
  EXPECT_TRUE(K::igraoBojankice);
  EXPECT_EQ(told, 3);
  EXPECT_EQ(K::sceneToLoadIndex, 3);
  K::sceneChangeStart.Remove(this);
}

TEST_F(Navigator, DoctorsCheckOpensUntilThisLevelsCheckIsDone) {
  struct Case {
    int level;
    bool done;
    bool leaves;
  };
  const Case cases[] = {{3, false, true}, {3, true, false}, {30, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    K::level = c.level;
    PlayerPrefs::DeleteKey("Ordinacija" + std::to_string(c.level));
    if (c.done) PlayerPrefs::SetString("Ordinacija" + std::to_string(c.level), "x");
    engine::GameObject* obj = engine::GameObject::Create("LoaderPregled");
    obj->SetActive(false);
    nav()->loaderPregled = obj;
    nav()->UpaliPregled();
    EXPECT_EQ(obj->activeSelf(), c.leaves);
  }
}

using MainSceneLaunch = HubFixture;

// What the driver's commands show after a launch from the first scene.
TEST_F(MainSceneLaunch, ReachesTheLivingRoomWithTheNavigatorsObjects) {
  if (!engine::Commands::Has("objects")) engine::RegisterCoreCommands();
  Launch(40);
  EXPECT_EQ(engine::Commands::Run("scene")["index"], 2);
  EXPECT_EQ(engine::Commands::Run("get Konstante.kojaSoba")["value"], 0);
  auto objects = engine::Commands::Run("objects")["objects"];
  for (const char* path : {"KontrolaProtoka", "Sobe3D/DnevnaSoba", "Sobe3D/TrideSve/Macka", "SobeHUD/HUDDnevnaSoba",
                           "SobeHUD/ZajednickoZaSobe/SobeBar/KuhinjaSobaDugme", "FullScreenEkrani", "Dijalozi",
                           "Kamere/HudCamera", "Sobe3D/DnevnaSoba/Main Camera"}) {
    EXPECT_NE(std::find(objects.begin(), objects.end(), path), objects.end()) << path;
  }
  EXPECT_EQ(std::find(objects.begin(), objects.end(), "Sobe3D/KuhinjaSoba"), objects.end());
}
}  // namespace
