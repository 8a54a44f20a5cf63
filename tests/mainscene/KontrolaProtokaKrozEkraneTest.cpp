// The navigator over the real main scene: which room, panel and dialog each
// opener shows, what it does to the current room, and the way back; the
// room and start dialog that each arrival in the scene chooses.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/StoredTime.h"
#include "engine/base/Commands.h"
#include "engine/core/CoreCommands.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/gfx/TextMesh.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "engine/values/DateTime.h"
#include "engine/values/WallClock.h"
#include "mainscene/KontrolaDijaloga.h"
#include "mainscene/KontrolaEkrana3D.h"
#include "mainscene/KontrolaEkranaHUD.h"
#include "mainscene/KontrolaFullScreenEkrana.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using K = Konstante;
using Nav = KontrolaProtokaKrozEkrane;
using Navigator = GlavnaScenaFixture;

// Indexed by room number. Entries 4 to 7, the decoration views, have no content of their own: they
// show rooms 0 to 3, so they are null here and skipped.
const char* kSobe3D[] = {"Sobe3D/DnevnaSoba", "Sobe3D/KuhinjaSoba", "Sobe3D/KupatiloSoba", "Sobe3D/SpavacaSoba",
                         nullptr, nullptr, nullptr, nullptr,
                         "Sobe3D/WCSoba", "Sobe3D/KupanjeSoba", "Sobe3D/DressUpSoba", "Sobe3D/LevelUpSoba",
                         "Sobe3D/MuzickaSoba"};

// Which 3D room content is shown, -1 for none or more than one.
int ShownRoom() {
  // Starts at -1, takes the first shown index, and falls to -2 at a second one, where it stays.
  // Both negatives come out as -1, so a real index means exactly one room is visible.
  int shown = -1;
  for (int i = 0; i < 13; ++i)
    if (kSobe3D[i] && GlavnaScenaFixture::Shown(kSobe3D[i])) shown = shown == -1 ? i : -2;
  return shown < 0 ? -1 : shown;
}

// Other cases count on this starting state. The dialog cases, for one, expect the living room
// behind the dialog without ever opening it.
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
      "DnevnaNagradaDugme", "MisijeDugme", "MisijeNotifikacija", "BojankaDugme", "ScreenshotDugme", "OptionsDugme"};
  std::vector<std::string> buttons;
  // The true argument takes in inactive children too, so a button hidden at the start is also
  // checked.
  for (auto* c : At("SobeHUD/ZajednickoZaSobe")->GetComponentsInChildren<engine::Collider>(true)) {
    buttons.push_back(c->gameObject().name());
    EXPECT_TRUE(names.count(c->gameObject().name())) << c->gameObject().Path();
  }
  // The loop above would pass with no colliders at all. Requiring the four room buttons rules that
  // out.
  for (const char* room : {"DnevnaSobaDugme", "KuhinjaSobaDugme", "KupatiloSobaDugme", "SpavacaSobaDugme"})
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), room), buttons.end()) << room;
}

// Runs each opener from the bathroom, then goes back. Views that are not remembered leave kojaSoba
// at 2, so the way back leads to the bathroom; remembered ones become the room to return to. The
// bath is the exception: remembered, but without the shared interface.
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
  // Indexed by room number like kSobe3D. No case opens 11, but its entry keeps the music room at
  // 12.
  const char* hud[] = {"HUDDnevnaSoba", "HUDKuhinjaSoba", "HUDKupatiloSoba", "HUDSpavacaSoba", "HUDDecorDnevna",
                       "HUDDecorKuhinja", "HUDDecorKupatilo", "HUDDecorSpavaca", "HUDWCSoba", "HUDKupanjeSoba",
                       "10ChangeDressUp", "HUDLevelUpSoba", "HUDMuzickaSoba"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sets kojaSoba to 2, the value expected afterwards for every view that is not remembered.
    nav()->UpaliSobuKupatilo();  // from the bathroom
    nav()->UpaliMisijeEkran();   // a full screen open is closed by any room opener
    (nav()->*c.open)();
    EXPECT_EQ(K::kojaSoba, c.remembered ? c.index : 2);
    // A remembered opener copies the old kojaSoba here, even when it reopens the same room:
    // bathroom to bathroom still gives 2. For the other views the value is compared with itself
    // and so is left open.
    EXPECT_EQ(K::prethodnaSoba, c.remembered ? 2 : K::prethodnaSoba);
    bool decor = c.index >= 4 && c.index <= 7;
    // A decoration view shows the content four places lower: 6, the bathroom decor, shows room 2.
    EXPECT_EQ(ShownRoom(), decor ? c.index - 4 : c.index);
    EXPECT_EQ(Shown("Sobe3D/TrideSve"), !decor);  // the cat is not in the decoration views
    EXPECT_TRUE(Shown(std::string("SobeHUD/") + hud[c.index]));
    EXPECT_EQ(Shown("SobeHUD/ZajednickoZaSobe"), c.zajednicko);
    EXPECT_FALSE(Shown("FullScreenEkrani/MisijeEkran"));

    // Despite its name this returns to kojaSoba, not to prethodnaSoba. After the kitchen is opened
    // from the bathroom, prethodnaSoba is 2 but the room shown is 1.
    nav()->UpaliPrethodnuSobu();
    int back = c.remembered ? c.index : 2;
    EXPECT_EQ(ShownRoom(), back);
    EXPECT_TRUE(Shown(std::string("SobeHUD/") + hud[back]));
    // Back in a care room its shared interface shows again; the bath leaves it as it was.
    EXPECT_EQ(Shown("SobeHUD/ZajednickoZaSobe"), back <= 3 || c.zajednicko);
  }
}

TEST_F(Navigator, LevelUpViewPosesTheCatAndShowsNoInterface) {
  // Opened first so that the check below can see the level-up view close it.
  nav()->UpaliQuitDijalog();
  nav()->UpaliSobuDnevnuZaLevelUp();
  EXPECT_EQ(ShownRoom(), 11);
  EXPECT_TRUE(Shown("Sobe3D/TrideSve"));
  EXPECT_FALSE(Shown("SobeHUD/HUDLevelUpSoba"));
  EXPECT_FALSE(Shown("Dijalozi/QuitDijalog"));
  // The view is not remembered, so going back from it leads to the living room.
  EXPECT_EQ(K::kojaSoba, 0);
}

// Opening a panel hides the room, the cat and both interfaces but leaves kojaSoba alone, which is
// how the way back finds the kitchen.
TEST_F(Navigator, FullScreensHideTheRoomAndReturnToIt) {
  struct Case {
    const char* name;
    void (Nav::*open)();
    const char* panel;
    int coins, diamonds;  // -1: not touched
  };
  // The three shops share one panel and differ only in the two static flags: coins, diamonds, or
  // neither for the chests. The fortune share likewise opens the credits panel.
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
      {"wheel", &Nav::UpaliWheelOfFortuneEkran, "13.TocakSreceEkran", -1, -1},
      {"missions", &Nav::UpaliMisijeEkran, "MisijeEkran", -1, -1},
      {"subscribe", &Nav::UpaliSubscribeEkran, "SubscribeEkran", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The kitchen is used because the scene starts in the living room: a return to room 1 cannot
    // be mistaken for a fall back to the start.
    nav()->UpaliSobuKuhinju();
    nav()->UpaliBubble(4);
    // Both flags start on, so a shop opener has to clear the one it does not use. The chest shop
    // must clear both.
    K::coinsShop = K::diamondsShop = true;
    nav()->UpaliShare();  // another panel open: only one stays
    (nav()->*c.open)();
    EXPECT_TRUE(Shown(std::string("FullScreenEkrani/") + c.panel));
    // In the share case this panel is the one being opened, so it stays visible.
    if (std::string(c.panel) != "ShareEkran") {
      EXPECT_FALSE(Shown("FullScreenEkrani/ShareEkran"));
    }
    EXPECT_EQ(ShownRoom(), -1);
    EXPECT_FALSE(Shown("Sobe3D/TrideSve"));
    EXPECT_FALSE(Shown("SobeHUD/HUDKuhinjaSoba"));
    EXPECT_FALSE(Shown("SobeHUD/ZajednickoZaSobe"));
    EXPECT_FALSE(Shown("Sobe3D/TrideSve/Macka/PozicijaModela/RotacijaModela/VelicinaModela/Bubbles/GladnaBubble"));
    // Panels that are not shops carry -1, and the flags are not checked for them.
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

// The dialog is the object's name in the scene and registered is the name put in K::activeDialogs;
// the two often differ. An empty registered name means that the opener registers nothing.
struct DialogCase {
  const char* name;
  // A std::function rather than a member pointer, because some openers take an argument.
  std::function<void(Nav&)> open;
  const char* dialog;
  const char* registered;
};

// Every case starts with the quit dialog open, so each opener has to close another dialog as well
// as show its own. Registered names are compared letter by letter, odd spellings included.
TEST_F(Navigator, DialogOpenersShowOneDialogRegisteredByName) {
  const DialogCase cases[] = {
      {"language", [](Nav& n) { n.PromenaJezikaDijalog(); }, "PromenaJezikaDijalog", "JezikDijalog"},
      {"legal", [](Nav& n) { n.LegalSupportDijalog(); }, "LegalSupportDijalog", "LegalSupport"},
      {"share offer", [](Nav& n) { n.UpaliSharePonude(); }, "SharePonudaDijalog", "SharePonuda"},
      {"follow offer", [](Nav& n) { n.UpaliFollowPonude(); }, "FollowPonudaDijalog", "FollowPonuda"},
      {"reward", [](Nav& n) { n.UpaliRewardDijalog(); }, "RewardDijalog", "RewardDijalog"},
      {"watch video", [](Nav& n) { n.UpaliWatchVideoDijalog(); }, "5.SleepTajmerDijalogNormal", "SleepTajmerNormal"},
      {"sleep timer", [](Nav& n) { n.UpaliSleepTajmerDijalogNormal(); }, "5.SleepTajmerDijalogNormal", "SleepTajmerNormal"},
      {"sleep, no diamonds", [](Nav& n) { n.UpaliSleepTajmerDijalogBezDijamanta(); }, "SleepTajmerBezDijamantaDijalog",
       "SleepTajmerBezDijamanta"},
      {"too tired", [](Nav& n) { n.UpaliToTiredDijalog(); }, "ToTiredDijalog", "TooTired"},
      {"coins", [](Nav& n) { n.UpaliNotEnoughCoinsDijalog(); }, "NotEnoughCoinsDijalog", "NotEnoughCoins"},
      {"volume", [](Nav& n) { n.UpaliVolumeDijalog(); }, "VolumeDijalog", "VolumeAndorid"},
      {"quit", [](Nav& n) { n.UpaliQuitDijalog(); }, "QuitDijalog", "Quit"},
      {"install game", [](Nav& n) { n.DijalogZaInstallGame(1); }, "InstallGameDijalog", "InstallGame"},
      {"game stone", [](Nav& n) { n.PrikaziDijalogZaGameStone(2); }, "GameStoneDijalog", "ZaGameStone"},
      {"about", [](Nav& n) { n.UpaliAboutDeveloperDijalog(); }, "AboutDeveloperDijalog", "AboutDeveloper"},
      {"save or load", [](Nav& n) { n.UpaliSaveLoadDijalog(); }, "17.SaveLoadEkran", "SaveLoadDijalog"},
      {"delete photo", [](Nav& n) { n.UpaliDeletePhotoDijalog(); }, "DeletePhotoDijalog", "DeletePhoto"},
      {"microphone", [](Nav& n) { n.UpaliMikrofonEkranIOS(); }, "MikrofonEkranDijalog", "MIkrofonEkranGlavnaScena"},
      {"overwrite", [](Nav& n) { n.OverwriteDijalog(); }, "OverwriteDijalog", "Overwrite"},
      {"are you sure", [](Nav& n) { n.AreYouSureDijalog(); }, "AreYouSureDijalog", "AreYouSure"},
      {"cloud error", [](Nav& n) { n.GreskaUSnimanjuNaClaud(); }, "ErrorSavingGameDijalog", "ErrorSavingGame"},
      {"cloud offline", [](Nav& n) { n.ProveriNetIliClaud(); }, "CheckInternetDijalog", ""},
      {"cloud saved", [](Nav& n) { n.UspesnoSnimljenoNaClaud(); }, "SuccsefulSaveDijalog", "SuccsefulSave"},
      {"save game", [](Nav& n) { n.UpaliSaveGameEkran(); }, "28.SaveGameEkran", "SaveGameEkran"},
      {"load game", [](Nav& n) { n.UpaliLoadGameEkran(); }, "29.LoadGameEkran", "LoadGameEkran"},
      {"exchange", [](Nav& n) { n.UpaliMenjacnicuDijalog(); }, "MenjacnicaDijalog", "MenjacnicaDijalog"},
      {"unlock now", [](Nav& n) { n.UpaliUnlockNowDijalog(); }, "UnlockNowDijalog", "UnlockNowDijalog"},
      {"doubled", [](Nav& n) { n.UpaliRewardDoubledDijalog(); }, "RewardDoubledDijalog", "RewardDijalogDoubleReward"},
      {"music tutorial", [](Nav& n) { n.UpaliMusicTutorialDijalog(); }, "MusicTutorialDijalog", "MusicTutorial"},
      {"rate 1", [](Nav& n) { n.UpaliRate1Dijalog(); }, "Rate1Dijalog", "Rate1"},
      {"rate 2", [](Nav& n) { n.UpaliRate2Dijalog(); }, "Rate2Dijalog", "Rate2"},
      {"tell us why", [](Nav& n) { n.UpaliTellUsWhyDijalog(); }, "TellUsWhyDijalog", "TellUsWhy"},
      {"expecting again", [](Nav& n) { n.UpaliDijalogDaCePonovoDaZatrudni(); }, "PonovoTrudnaDijalog", "PonovoTrudna"},
      {"before video", [](Nav& n) { n.UpaliDijalogPreVidea(); }, "PreVideaDijalog", "PreVidea"},
      {"bath video", [](Nav& n) { n.UpaliDijalogKupanjeVideo(); }, "KupanjeZdranjeVideoDijalog", "KupanjeZdranjeVideo"},
      {"kitchen video", [](Nav& n) { n.UpaliDijalogZdranjeVideo(); }, "KupanjeZdranjeVideoDijalog", "KupanjeZdranjeVideo"},
      {"mic 1", [](Nav& n) { n.UpaliMainSceneMicDijalog1(); }, "MikrofonEkranAndroid", "MikrofonEkranMainScenaAndroid"},
      {"mic 2", [](Nav& n) { n.UpaliMainSceneMicDijalog2(); }, "MikrofonEkranAndroid2", "MikrofonEkranMainScenaAndroid2"},
  };
  for (const DialogCase& c : cases) {
    SCOPED_TRACE(c.name);
    nav()->UpaliQuitDijalog();
    c.open(*nav());
    EXPECT_TRUE(Shown(std::string("Dijalozi/") + c.dialog));
    // The quit case opens the same dialog again, so it must stay visible.
    if (std::string(c.dialog) != "QuitDijalog") {
      EXPECT_FALSE(Shown("Dijalozi/QuitDijalog"));
    }
    // A dialog without a registration name leaves the rooms taking taps.
    const bool registered = *c.registered != 0;
    // The list must hold this one name and no trace of the quit dialog opened just before.
    EXPECT_EQ(K::activeDialogs, registered ? std::vector<std::string>{c.registered} : std::vector<std::string>{});
    EXPECT_EQ(K::dialogActive, registered);
    EXPECT_TRUE(Shown("Sobe3D/DnevnaSoba"));  // dialogs open over the room
    // Closing has to empty the list as well as lower the flag, or the next case would find an old
    // name in it.
    nav()->UgasiSveDijaloge();
    EXPECT_TRUE(K::activeDialogs.empty());
    EXPECT_FALSE(K::dialogActive);
  }
}

// Both openers show the same dialog object, but only the sleep timer's own opener hides the shared
// interface.
TEST_F(Navigator, SleepDialogsHideTheSharedRoomInterface) {
  nav()->UpaliWatchVideoDijalog();
  EXPECT_TRUE(Shown("SobeHUD/ZajednickoZaSobe"));
  nav()->UpaliSleepTajmerDijalogNormal();
  EXPECT_FALSE(Shown("SobeHUD/ZajednickoZaSobe"));
}

// The notice does not replace the dialog already shown: both stay visible and both are registered,
// in the order they were opened.
TEST_F(Navigator, TheNotificationNoticeOpensLaterOverTheShownDialogOnlyUntilAnswered) {
  nav()->UpaliQuitDijalog();
  nav()->UpaliPermisujuNotifikacijeDijalog();
  // Checked without a frame in between: the call only schedules the notice.
  EXPECT_FALSE(Shown("Dijalozi/NotifPermisijaDijalog"));
  Seconds(0.2);
  EXPECT_TRUE(Shown("Dijalozi/NotifPermisijaDijalog"));
  EXPECT_TRUE(Shown("Dijalozi/QuitDijalog"));
  EXPECT_EQ(K::activeDialogs, (std::vector<std::string>{"Quit", "notifPermisija"}));

  nav()->UgasiSveDijaloge();
  // With this key stored the same call opens nothing.
  PlayerPrefs::SetString("NotifDijalogPrikazan", "sss");
  nav()->UpaliPermisujuNotifikacijeDijalog();
  // Waits as long as above; checked at once, the notice would be absent merely because of its
  // delay.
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
    // The decor case opens the view that hides the cat, which is why she is not idled there
    // although she is awake.
    c.decor ? nav()->UpaliDecorSobuDnevnu() : nav()->UpaliSobuDnevnu();
    K::spavaAvatar = c.asleep;
    nav()->UpaliQuitDijalog();
    // Time is stopped so that closing must visibly set it back to 1, which it does in all three
    // cases, asleep or not.
    engine::Time::setTimeScale(0);
    // A marker: if closing starts the idle animation the number changes, and if it leaves the cat
    // alone 33 remains.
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
  // Presses on one object and releases on another through the interface camera. A tap needs both
  // on the same button.
  auto tap = [&](const std::string& path, const std::string& releaseOn) { Tap(At(path), *cam, At(releaseOn)); };
  nav()->UpaliVolumeDijalog();
  // Released away from the button: nothing happens.
  tap("Dijalozi/VolumeDijalog/OkDugme", "Dijalozi/VolumeDijalog/Naslov");
  EXPECT_TRUE(Shown("Dijalozi/VolumeDijalog"));
  tap("Dijalozi/VolumeDijalog/OkDugme", "Dijalozi/VolumeDijalog/OkDugme");
  EXPECT_FALSE(Shown("Dijalozi/VolumeDijalog"));
  EXPECT_FALSE(K::dialogActive);

  // Closing the fridge must return to the room it was opened from, so a room other than the
  // starting one is chosen.
  nav()->UpaliSobuSpavacu();
  nav()->UpaliFrizider();
  tap("FullScreenEkrani/FriziderEkran/xDugmeFoodShop", "FullScreenEkrani/FriziderEkran/xDugmeFoodShop");
  EXPECT_FALSE(Shown("FullScreenEkrani/FriziderEkran"));
  EXPECT_EQ(ShownRoom(), 3);

  // With this flag up the tap on the close button is ignored, so the dialog is expected to stay.
  // Opening from code is not blocked by it.
  K::blockAllClicks = true;
  nav()->UpaliQuitDijalog();
  tap("Dijalozi/QuitDijalog/xDugme", "Dijalozi/QuitDijalog/xDugme");
  EXPECT_TRUE(Shown("Dijalozi/QuitDijalog"));
}

TEST_F(Navigator, BadIndicesCloseOrSkipWithoutHarm) {
  auto* dijalozi = At("Dijalozi")->GetComponent<KontrolaDijaloga>();
  nav()->UpaliQuitDijalog();
  // An index past the end still closes the dialog that is open: the quit dialog goes and nothing
  // takes its place.
  dijalozi->PrikaziDijalog(99);
  EXPECT_FALSE(dijalozi->isAnyDijalogOn());
  dijalozi->PrikaziDijalog(7);  // an empty entry
  EXPECT_FALSE(dijalozi->isAnyDijalogOn());
  // One index below the range and two above it. None may crash, and after the 3D call with 40 no
  // single room counts as shown.
  At("FullScreenEkrani")->GetComponent<KontrolaFullScreenEkrana>()->UkljuciEkran(-3);
  At("Sobe3D")->GetComponent<KontrolaEkrana3D>()->UkljuciSobu(40);
  At("SobeHUD")->GetComponent<KontrolaEkranaHUD>()->UkljuciSobu(5000);
  EXPECT_EQ(ShownRoom(), -1);
}

TEST_F(Navigator, RewardDialogShowsTheAmountAndTheStickerBadgeCounts) {
  // One call both opens the dialog and writes the amount with its plus sign.
  nav()->PodesiRewardDijalog(200);
  EXPECT_TRUE(Shown("Dijalozi/RewardDijalog"));
  EXPECT_EQ(At("Dijalozi/RewardDijalog/RewardText")->GetComponent<engine::Text>()->text, "+200");

  // With no unopened stickers the badge is hidden. It must come on by itself when the first packs
  // are added.
  EXPECT_FALSE(Shown("SobeHUD/ZajednickoZaSobe/StikeriSobaDugme/NotifStikeri"));
  PlayerPrefs::SetInt("NeotvoreniStikeri", 2);
  // The amount is added to the stored count, 2 + 3 = 5, and the badge text is refreshed in the
  // same call.
  nav()->DodajKesicuStikera(3);
  EXPECT_EQ(PlayerPrefs::GetInt("NeotvoreniStikeri"), 5);
  EXPECT_TRUE(Shown("SobeHUD/ZajednickoZaSobe/StikeriSobaDugme/NotifStikeri"));
  EXPECT_EQ(At("SobeHUD/ZajednickoZaSobe/StikeriSobaDugme/NotifStikeri/Broj")->GetComponent<engine::TextMesh>()->text, "5");
}

// The page is not the collection number plus a fixed step: collection 0 gives page 1, 2 gives page
// 4 and 4 gives page 6. A null page marks the language whose text is reshaped and therefore
// checked only by fragments.
TEST_F(Navigator, TheStoneAndInstallDialogsNameThePageAndTheGameInTheirLanguage) {
  auto* stone = At("Dijalozi/GameStoneDijalog/TekstStikeri")->GetComponent<engine::Text>();
  auto* install = At("Dijalozi/InstallGameDijalog/TekstIgre")->GetComponent<engine::Text>();
  struct Case {
    const char* language;
    int collection;
    const char* page;
    int game;
    const char* name;
  };
  const Case cases[] = {{"Engleski", 2, "Complete page 4 of the sticker album to get this game stone!", 1,
                         "Install Purrnova Friends to unlock this item!"},
                        {"Srpski", 0, "Popuni stranu 1 albuma sa nalepnicama da dobiješ ovaj kamenčić!", 2,
                         "Instaliraj Purrnova Island da otključaš ovaj predmet!"},
                        {"Arapski", 4, nullptr, 2, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // The language is read when a dialog opens, so it can change between cases without reloading
    // the scene.
    PlayerPrefs::SetString("jezik", c.language);
    nav()->PrikaziDijalogZaGameStone(c.collection);
    EXPECT_TRUE(Shown("Dijalozi/GameStoneDijalog"));
    nav()->DijalogZaInstallGame(c.game);
    EXPECT_TRUE(Shown("Dijalozi/InstallGameDijalog"));
    EXPECT_FALSE(Shown("Dijalozi/GameStoneDijalog"));
    // The button object itself is renamed to carry the game's number, InstallDugme1 for game 1, so
    // code that looks it up by name must expect the name to change.
    EXPECT_EQ(nav()->dugmeZaInstallGame->name(), "InstallDugme" + std::to_string(c.game));
    if (c.page) {
      // By now the install dialog has replaced the stone dialog. The stone text is read from the
      // hidden object, where it stays as written.
      EXPECT_EQ(stone->text, c.page);
      EXPECT_EQ(install->text, c.name);
      EXPECT_EQ(install->horizontalOverflow, engine::Text::HorizontalWrapMode::Wrap);
    } else {
      // Shaped for display, on one line; its placeholders carry no brackets.
      EXPECT_NE(stone->text.find('6'), std::string::npos) << stone->text;
      // Collection 4 is page 6, so a digit 1 in the text could not come from the page number.
      EXPECT_EQ(stone->text.find('1'), std::string::npos) << stone->text;
      EXPECT_NE(install->text.find("Purrnova Island"), std::string::npos) << install->text;
      EXPECT_EQ(install->text.find("APP NAME"), std::string::npos) << install->text;
      EXPECT_EQ(stone->horizontalOverflow, engine::Text::HorizontalWrapMode::Overflow);
    }
  }
  // A collection without a page opens nothing.
  nav()->UgasiSveDijaloge();
  // All dialogs were closed just before, so one left open by the loop cannot hide a wrong opening
  // here.
  nav()->PrikaziDijalogZaGameStone(5);
  EXPECT_FALSE(nav()->IsAnyFullScreenOrDialogOpen());
}

// The opener itself writes the key. The room is not remembered, so kojaSoba stays at the living
// room.
TEST_F(Navigator, TheFirstVisitToTheDressUpRoomIsMarkedOnce) {
  EXPECT_FALSE(PlayerPrefs::HasKey("firsttimedressup"));
  nav()->UpaliDressUpSobu();
  EXPECT_EQ(PlayerPrefs::GetString("firsttimedressup"), "aaa");
  EXPECT_EQ(ShownRoom(), 10);
  EXPECT_EQ(K::kojaSoba, 0);
}

TEST_F(Navigator, LeavingForAnotherSceneNamesItAndTellsListenersFirst) {
  int told = -1;
  // The listener copies the index at the moment it is called, so told being 3 proves that the
  // index was set before the listeners ran. If it were never called, told would remain -1.
  K::sceneChangeStart.Add(this, [&] { told = K::sceneToLoadIndex; });
  nav()->UpaliBojanke();
  EXPECT_TRUE(K::igraoBojankice);
  EXPECT_EQ(told, 3);
  EXPECT_EQ(K::sceneToLoadIndex, 3);
  // The event is static and the listener holds a reference to the local told, so it must be
  // removed before the test returns.
  K::sceneChangeStart.Remove(this);
}

// A finished check keeps the player here at level 3, but at level 30 the check still opens
// although its key is stored.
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
    // Two cases share level 3, so the key left by one must not decide the other.
    PlayerPrefs::DeleteKey("Ordinacija" + std::to_string(c.level));
    if (c.done) PlayerPrefs::SetString("Ordinacija" + std::to_string(c.level), "x");
    // A fresh inactive object takes the loader's place. Its activation is the sign that the
    // navigator is leaving, so no scene has to load.
    engine::GameObject* obj = engine::GameObject::Create("LoaderPregled");
    obj->SetActive(false);
    nav()->loaderPregled = obj;
    nav()->UpaliPregled();
    EXPECT_EQ(obj->activeSelf(), c.leaves);
  }
}

// Arrivals in the main scene with what the previous scene, the hub or an
// earlier launch left behind.
class MainSceneStart : public HubFixture {
 protected:
  // A fresh installation entering the main scene, on a later launch (the
  // first-run times set) unless `firstRun`.
  void Enter(const std::function<void()>& before, bool firstRun = false) {
    // The first call opens the program and later ones restart it, so one test can go through many
    // arrivals.
    entered_ ? Relaunch() : Open();
    entered_ = true;
    PlayerPrefs::DeleteAll();
    // Without this key the scene would treat the arrival as a first run and store its own times.
    if (!firstRun) PlayerPrefs::SetString("PrviPutSetujVreme", "sss");
    // Runs after the restart and the wipe, so its values are not lost, and before the load,
    // because the scene chooses its room and dialog as it starts.
    before();
    Load();
  }
  // The main scene loaded; its start steps see the clock as it was when
  // the test stored its times.
  void Load() {
    engine::WallClock::SetFixedOffset(3600);
    engine::WallClock::Set(kNow);
    std::string error;
    // A failed ASSERT leaves only this function. The calling test goes on, so the error text is
    // the place to look when later checks fail as well.
    ASSERT_TRUE(engine::SceneManager::LoadNow(2, &error)) << error;
    Frames(1, 0);
    Frames(2);
  }
  // The full screens and dialogs shown.
  static std::vector<std::string> Opened() {
    // Full screens come first and dialogs after them. The lists can hold empty entries, hence the
    // null check, and an object counts only if its parents are active too.
    std::vector<std::string> out;
    auto* nav = KontrolaProtokaKrozEkrane::instance.get();
    for (auto& e : nav->fullscreenEkrani->ekraniFullScreen)
      if (e && e->activeInHierarchy()) out.push_back(e->name());
    for (auto& d : nav->dijalozi->dijaloziSvi)
      if (d && d->activeInHierarchy()) out.push_back(d->name());
    return out;
  }
  // Times before the moment the scene starts.
  static constexpr int64_t kNow = 1'800'000'000'000'000;
  static std::string DaysAgo(double days) {
    // Sets the clock itself, because it is called while a case prepares its store, before Load
    // does so. A negative count gives a time in the future.
    engine::WallClock::SetFixedOffset(3600);
    engine::WallClock::Set(kNow);
    return (engine::DateTime::Now() - engine::TimeSpan::FromDays(days)).ToStoredText();
  }

 private:
  bool entered_ = false;
};

// Several things may be due at one arrival, but only one is shown. What matters in each case is
// the winner and which flags it uses up: a flag still up stays due for a later start.
TEST_F(MainSceneStart, ChoosesTheRoomAndAtMostOneStartDialogInOrder) {
  struct Case {
    const char* name;
    std::function<void()> before;
    int room;          // the 3D room shown, -1 for none
    const char* open;  // the one full screen or dialog, nullptr for none
    std::function<void()> after;
  };
  auto asleep = [] { PlayerPrefs::SetString("OstavljenDaSpava", "da"); };
  const Case cases[] = {
      {"nothing left behind", [] {}, 0, nullptr, [] { EXPECT_FALSE(K::prviputMainScene); }},
      {"back from a mini-game while asleep",
       [&] {
         // She was left asleep, yet the return to the mini-games wins: no room is shown and there
         // is no sleep dialog.
         asleep();
         K::izMiniIgrica = true;
       },
       -1, "MiniGamesEkran",
       [] {
         // The return flag is used up, while prviputMainScene stays true, so this arrival does not
         // count as the first start.
         EXPECT_FALSE(K::izMiniIgrica);
         EXPECT_TRUE(K::prviputMainScene);
       }},
      {"left asleep, back from teeth brushing",
       [&] {
         // Sleep wins over the return to the bathroom, which is why the teeth flag has to survive
         // this start.
         asleep();
         K::uPranjeZubaJe = true;
       },
       3, "5.SleepTajmerDijalogNormal",  // her countdown
       [] {
         EXPECT_TRUE(K::spavaAvatar);
         EXPECT_TRUE(K::uPranjeZubaJe);  // for the next start
         EXPECT_FALSE(K::prviputMainScene);
       }},
      {"back from teeth brushing", [] { K::uPranjeZubaJe = true; }, 2, nullptr,
       [] {
         // Awake, the same flag leads to the bathroom and is cleared.
         EXPECT_FALSE(K::uPranjeZubaJe);
         EXPECT_FALSE(K::spavaAvatar);
       }},
      {"back from the nail salon", [] { K::BioUManikir = true; }, 10, nullptr,
       [] {
         // The dress-up room is shown but not remembered, and entering it this way also stores its
         // first-visit key.
         EXPECT_FALSE(K::BioUManikir);
         EXPECT_EQ(K::kojaSoba, 0);
         EXPECT_TRUE(PlayerPrefs::HasKey("firsttimedressup"));
       }},
      {"back from the nail salon with a microphone screen due",
       [] {
         // The nail salon return comes before the microphone screen, whose flag is left up.
         K::BioUManikir = true;
         K::upaliMikrofonGlavnaScena = true;
       },
       10, nullptr, [] { EXPECT_TRUE(K::upaliMikrofonGlavnaScena); }},
      {"microphone screen", [] { K::upaliMikrofonGlavnaScena = true; }, 0, "MikrofonEkranDijalog",
       [] {
         // Two flags with similar names: the request is lowered and the one saying that the screen
         // is up is raised.
         EXPECT_FALSE(K::upaliMikrofonGlavnaScena);
         EXPECT_TRUE(K::upaljenMikrofonEkranGlavnaScena);
       }},
      {"daily rewards due keep the microphone screen back",
       [] {
         // The daily rewards come before the microphone screen, which keeps waiting.
         K::upaliMikrofonGlavnaScena = true;
         K::upaliDnevnenagradeEkran = true;
       },
       -1, "DnevneNagradeEkran",
       [] {
         EXPECT_FALSE(K::upaliDnevnenagradeEkran);
         EXPECT_TRUE(K::upaliMikrofonGlavnaScena);
       }},
      {"daily rewards only at the first start of a launch: the rating instead",
       [] {
         // With prviputMainScene already false the rewards are passed over without losing their
         // flag, and the next thing due, the rating, gets its turn.
         K::upaliDnevnenagradeEkran = true;
         K::prviputMainScene = false;
         PlayerPrefs::SetInt("Sesija", 4);
       },
       0, "Rate1Dijalog", [] { EXPECT_TRUE(K::upaliDnevnenagradeEkran); }},
      {"the coin shop colouring asked for",
       [] {
         // Nine days away would earn the return reward, but the shop that was asked for comes
         // first.
         K::upaliShopIzBojanke = true;
         PlayerPrefs::SetString("StaroVremeIzlaz", DaysAgo(9));
       },
       -1, "ShopEkran",
       [] {
         EXPECT_TRUE(K::coinsShop);
         EXPECT_TRUE(K::upaliShopIzBojanke);  // the shop clears it
       }},
      {"away 7.0 days",
       [] {
         // Exactly seven days is enough: 200 coins are added to the 500. The rating is due as well
         // but has to wait, so the session count stays at 4.
         PlayerPrefs::SetString("StaroVremeIzlaz", DaysAgo(7.0));
         PlayerPrefs::SetInt("brojKoina", 500);
         PlayerPrefs::SetInt("Sesija", 4);
       },
       0, "RewardDijalog",
       [] {
         EXPECT_EQ(PlayerPrefs::GetInt("brojKoina"), 700);
         EXPECT_EQ(GlavnaScenaFixture::At("Dijalozi/RewardDijalog/RewardText")->GetComponent<engine::Text>()->text,
                   "+200");
         EXPECT_EQ(PlayerPrefs::GetInt("Sesija"), 4);
       }},
      {"away 6.99 days",
       [] {
         // Just short of seven days nothing is given and no dialog opens.
         PlayerPrefs::SetString("StaroVremeIzlaz", DaysAgo(6.99));
         PlayerPrefs::SetInt("brojKoina", 500);
       },
       0, nullptr, [] { EXPECT_EQ(PlayerPrefs::GetInt("brojKoina"), 500); }},
      {"the clock set back 30 days",
       [] {
         // The stored exit lies 30 days after the present. The difference is negative and must not
         // count as a long absence.
         PlayerPrefs::SetString("StaroVremeIzlaz", DaysAgo(-30));
         PlayerPrefs::SetInt("brojKoina", 500);
       },
       0, nullptr, [] { EXPECT_EQ(PlayerPrefs::GetInt("brojKoina"), 500); }},
      {"the fourth launch", [] { PlayerPrefs::SetInt("Sesija", 4); }, 0, "Rate1Dijalog",
       [] { EXPECT_EQ(PlayerPrefs::GetInt("Sesija"), 5); }},
      {"the fourth launch with daily rewards due",
       [] {
         PlayerPrefs::SetInt("Sesija", 4);
         K::upaliDnevnenagradeEkran = true;
       },
       -1, "DnevneNagradeEkran", [] { EXPECT_EQ(PlayerPrefs::GetInt("Sesija"), 4); }},
      {"the volume", [] { K::upaliVolumeEkran = true; }, 0, "VolumeDijalog",
       [] {
         // The request is lowered and the stored key remembers across launches that the dialog has
         // been shown.
         EXPECT_FALSE(K::upaliVolumeEkran);
         EXPECT_EQ(PlayerPrefs::GetString("PrikazaoVolumeDijalog"), "ssss");
       }},
      {"the volume once only",
       [] {
         // The request is cleared even though the dialog is not shown again.
         K::upaliVolumeEkran = true;
         PlayerPrefs::SetString("PrikazaoVolumeDijalog", "ssss");
       },
       0, nullptr, [] { EXPECT_FALSE(K::upaliVolumeEkran); }},
      {"an update after the rating",
       [] {
         // The update flag is cleared even though the rating is what opens.
         PlayerPrefs::SetInt("Sesija", 4);
         K::imaUpdate = true;
       },
       0, "Rate1Dijalog", [] { EXPECT_FALSE(K::imaUpdate); }},
      {"the first arrival after the tutorial",
       [] {
         // All four requests are up at once, and the arrival after the tutorial still opens
         // nothing.
         K::omoguciLevelUpPosleTutorijala = true;
         K::upaliMikrofonGlavnaScena = K::upaliDnevnenagradeEkran = K::upaliVolumeEkran = K::imaUpdate = true;
       },
       0, nullptr,
       [] {
         // Only the tutorial flag is used up. The other four stay for a later start, and the level
         // rises to 2 within a second.
         EXPECT_FALSE(K::omoguciLevelUpPosleTutorijala);
         EXPECT_TRUE(K::upaliMikrofonGlavnaScena && K::upaliDnevnenagradeEkran && K::upaliVolumeEkran && K::imaUpdate);
         Seconds(1);
         EXPECT_EQ(K::level, 2);  // raised without points
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.before);
    EXPECT_EQ(ShownRoom(), c.room);
    // The whole list is compared, so a second panel opened beside the expected one fails too.
    EXPECT_EQ(Opened(), c.open ? std::vector<std::string>{c.open} : std::vector<std::string>{});
    // No arrival leaves another room behind as the previous one, not even those that start in the
    // bathroom or bedroom.
    EXPECT_EQ(K::prethodnaSoba, 0);
    c.after();
  }
}

TEST_F(MainSceneStart, TheFirstRunSetsTheExitAndDailyRewardTimesOnce) {
  Enter([] {}, true);
  EXPECT_EQ(PlayerPrefs::GetString("PrviPutSetujVreme"), "sss");
  auto exit = engine::DateTime::ParseStored(PlayerPrefs::GetString("StaroVremeIzlaz"));
  auto daily = engine::DateTime::ParseStored(PlayerPrefs::GetString("StaroVremeDnevniZadatak"));
  // Both times must parse before they are dereferenced below.
  ASSERT_TRUE(exit && daily);
  EXPECT_EQ(StoredTime::WholeDaysSince(PlayerPrefs::GetString("StaroVremeIzlaz")), 0);
  // The daily time is set 86,396 s before the exit time, four seconds short of a full day.
  EXPECT_EQ(*exit - *daily, engine::TimeSpan::FromSeconds(24 * 3600 - 4));
  EXPECT_EQ(Opened(), std::vector<std::string>{});  // no time away yet

  // A later launch keeps what the game stored since.
  std::string away = DaysAgo(8);
  // Restarts and loads by hand instead of through Enter, which would wipe the store and with it
  // the first-run key this part depends on.
  Relaunch();
  PlayerPrefs::SetString("StaroVremeIzlaz", away);
  Load();
  EXPECT_EQ(PlayerPrefs::GetString("PrviPutSetujVreme"), "sss");
  // Eight days away opens the reward only if the stored exit time was not overwritten at this
  // start.
  EXPECT_EQ(Opened(), std::vector<std::string>{"RewardDijalog"});
}

using MainSceneLaunch = HubFixture;

// What the driver's commands show after a launch from the first scene.
TEST_F(MainSceneLaunch, ReachesTheLivingRoomWithTheNavigatorsObjects) {
  // The command table may already be filled in this process, so it is registered only when
  // missing.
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
  // The kitchen belongs to the scene but is hidden at the start. Its absence shows that the
  // command lists active objects, so a script cannot use the list to find hidden ones.
  EXPECT_EQ(std::find(objects.begin(), objects.end(), "Sobe3D/KuhinjaSoba"), objects.end());
}
}  // namespace
