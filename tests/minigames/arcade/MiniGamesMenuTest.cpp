// The mini-games menu in the real main scene: what each button does, taps
// that go down on one card and up on another, the one-time sign-in, the
// back key, and the download badges from the install flags.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "mainscene/Komunikacija.h"
#include "minigames/arcade/MiniGamesScreenController.h"
#include "platform/HostActivity.h"
#include "platform/Settings.h"
#include "platform/WebOpener.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using K = Konstante;
using engine::GameObject;

constexpr const char* kMeni = "FullScreenEkrani/MiniGamesEkran/4MiniGamesScreenController";
const std::string kZeka = "com.purrnova.bunny", kStenac = "com.purrnova.puppycloud", kSlagalice = "com.purrnova.puzzles";

class Meni : public GlavnaScenaFixture {
 protected:
  void SetUp() override {
    GlavnaScenaFixture::SetUp();
    Hub();
  }
  // A fresh process and store with the main scene loaded and a hub.
  void Nova() {
    Open();
    PlayerPrefs::DeleteAll();
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadNow(2, &error)) << error;
    Frames(3);
    Hub();
  }
  static void Hub() {
    GameObject::Create("Komunikacija")->AddComponent<Komunikacija>();
    K::umoranJe = false;
  }
  MiniGamesScreenController* meni() const { return At(kMeni)->GetComponent<MiniGamesScreenController>(); }
  void Otvori() {
    nav()->UpaliMiniGames();
    Frames(2);
  }
  engine::Vector3 Na(const std::string& dugme) const {
    return meni()->HudCamera->WorldToScreenPoint(At(std::string(kMeni) + "/" + dugme)->transform().position());
  }
  void Tap(const std::string& dole, const std::string& gore) {
    engine::Vector3 a = Na(dole), b = Na(gore);
    engine::Input::PointerDown(a.x, a.y);
    Frames(1);
    engine::Input::PointerUp(b.x, b.y);
    Frames(12);
  }
  static std::vector<std::string> Stranice() { return platform::OfflineWebOrNull()->Opened(); }
};

// Each button's action; a name that is no entry does nothing.
TEST_F(Meni, EachButtonDoesWhatItsNameSays) {
  const std::string prodavnica = platform::Settings::Current().storeAppPage;
  struct Case {
    const char* ime;
    const char* dugme;
    std::function<void()> pre;
    std::function<void()> posle;
  };
  const Case cases[] = {
      {"close", "CloseDuggme", {}, [&] {
         EXPECT_FALSE(Shown(kMeni));
         EXPECT_TRUE(Shown("SobeHUD/HUDDnevnaSoba"));
       }},
      {"coin shop", "CoinsHolderDugme", {}, [&] { EXPECT_TRUE(Shown("FullScreenEkrani/ShopEkran")); }},
      {"external, installed", "Lista/MiniGamesDugme7", [] { platform::OfflineHost()->SetInstalled(kZeka, true); },
       [&] { EXPECT_EQ(platform::OfflineHost()->Launched(), std::vector<std::string>{kZeka}); }},
      {"external, not installed", "Lista/MiniGamesDugme8", {},
       [&] { EXPECT_EQ(Stranice(), std::vector<std::string>{prodavnica + kStenac}); }},
      // Promoted through the attribution service, which is absent: nothing opens.
      {"sister app, not installed", "Lista/MiniGamesDugme9", {}, [&] { EXPECT_TRUE(Stranice().empty()); }},
      {"too tired: external still opens", "Lista/MiniGamesDugme8", [] { K::umoranJe = true; },
       [&] { EXPECT_EQ(Stranice().size(), 1u); }},
      {"too tired: internal refused", "Lista/MiniGamesDugme1", [] { K::umoranJe = true; }, [&] {
         EXPECT_TRUE(Shown("Dijalozi/ToTiredDijalog"));
         EXPECT_EQ(engine::SceneManager::activeBuildIndex(), 2);
         EXPECT_FALSE(K::izMiniIgrica);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ime);
    Nova();
    if (c.pre) c.pre();
    Otvori();
    Tap(c.dugme, c.dugme);
    c.posle();
  }
  // No entry by that number, or no number at all.
  Otvori();
  for (const char* ime : {"MiniGamesDugme42", "MiniGamesDugme0", "MiniGamesDugmeX", "Naslov"}) meni()->KlikNa2DObjekat(ime);
  Frames(12);
  EXPECT_TRUE(Shown(kMeni));
  EXPECT_EQ(engine::SceneManager::activeBuildIndex(), 2);
}

TEST_F(Meni, AnInternalEntryStartsItsSceneWithTheFlagsSet) {
  Otvori();
  Tap("Lista/MiniGamesDugme1", "Lista/MiniGamesDugme1");
  EXPECT_EQ(engine::SceneManager::activeBuildIndex(), 8);
  EXPECT_TRUE(K::izMiniIgrica);
  EXPECT_TRUE(K::odigraoMiniIgricu);
  EXPECT_EQ(K::sceneToLoadIndex, 8);
}

TEST_F(Meni, APressOnOneCardReleasedOnAnotherDoesNothing) {
  Otvori();
  Tap("Lista/MiniGamesDugme8", "Lista/MiniGamesDugme1");
  EXPECT_EQ(engine::SceneManager::activeBuildIndex(), 2);
  EXPECT_TRUE(Stranice().empty());
  EXPECT_TRUE(Shown(kMeni));
}

TEST_F(Meni, SignInIsAskedOnceAcrossLaunches) {
  EXPECT_FALSE(PlayerPrefs::HasKey("LogujSeJednom"));
  Otvori();
  EXPECT_EQ(PlayerPrefs::GetString("LogujSeJednom"), "sss");
  Relaunch();
  EXPECT_TRUE(PlayerPrefs::HasKey("LogujSeJednom"));
}

TEST_F(Meni, TheBackKeyGoesBackUnlessADialogIsOpen) {
  Otvori();
  K::ActivateDialog("Test");
  engine::Input::Back();
  Frames(3);
  EXPECT_TRUE(Shown(kMeni));
  K::DeactivateDialog("Test");
  engine::Input::Back();
  Frames(3);
  EXPECT_FALSE(Shown(kMeni));
  EXPECT_TRUE(Shown("SobeHUD/HUDDnevnaSoba"));
}

// Install flags shorter than the external entries: a missing letter is an
// app not installed (the badge shows); no letter past the text is read.
TEST_F(Meni, ShortInstallFlagsShowTheBadgesOfTheEntriesTheyLack) {
  Otvori();
  auto badges = [&] {
    std::vector<bool> b;
    for (const auto& igra : meni()->sveIgre)
      if (igra.eksterna) b.push_back(igra.downloadIcon->activeSelf());
    return b;
  };
  struct Case {
    const char* flags;
    std::vector<bool> shown;
  };
  for (const Case& c : {Case{"", {true, true, true, true}}, Case{"i", {false, true, true, true}},
                        Case{"ni", {true, false, true, true}}, Case{"ininini", {false, true, false, true}}}) {
    SCOPED_TRACE(c.flags);
    meni()->ProverioDonwload(c.flags);
    EXPECT_EQ(badges(), c.shown);
  }
  // Rebuilt from the package manager each time the menu is shown.
  platform::OfflineHost()->SetInstalled(kSlagalice, true);
  nav()->UpaliPrethodnuSobu();
  Otvori();
  EXPECT_EQ(badges(), (std::vector<bool>{true, true, false, true}));
}

}  // namespace
