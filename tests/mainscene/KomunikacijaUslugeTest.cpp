// The hub's service half over the real scenes: which social apps are
// installed, shares and what they pay, the microphone question with its
// screens in the first and the main scene, and the host's messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/Renderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/store/Store.h"
#include "mainscene/Komunikacija.h"
#include "mainscene/KomunikacijaPrvaScenaHelper.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/MikrofonEkranPrvaScena.h"
#include "platform/GameServices.h"
#include "platform/HostActivity.h"
#include "platform/Permissions.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/ShareSheet.h"
#include "platform/WebOpener.h"
#include "progression/SharePonudeDijalog.h"
#include "progression/SharePonudeDijalogPosebanShop.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
namespace fs = std::filesystem;
using engine::GameObject;
using engine::Store;
using K = Konstante;
using platform::PermissionAnswer;

// The store keys that mark an app as installed. A key's presence is the mark, and the text stored
// under it tells who set it: "aaa" comes from the hub's own look, "sadsad" from a report by the
// host.
const char* const kMarks[] = {"ImaTwitter", "ImaInstagram", "ImaVK", "ImaYoutube", "ImaViber"};

// How the player answers the phone's microphone question, and whether the
// settings road follows.
struct Odgovor {
  PermissionAnswer answer;
  // True when the answer should bring up the second screen, the one that leads to the phone's
  // settings.
  bool settingsRoad;
};
// Only a refusal for good takes the settings road. A plain refusal ends the question just as a
// grant does, which is why the tests walk through all three.
constexpr Odgovor kOdgovori[] = {
    {PermissionAnswer::Granted, false}, {PermissionAnswer::Denied, false}, {PermissionAnswer::DeniedForGood, true}};

// Starts no scene by itself. Each test launches with as many frames as it needs, and hub() is
// valid only once a launch has created the hub.
class HubServices : public HubFixture {
 protected:
  static Komunikacija& hub() { return *Komunikacija::instance; }
  static platform::OfflineHostActivity& host() { return *platform::OfflineHost(); }
  // Runs one frame after the message, so effects that are due in the next frame can be checked at
  // once. Slower effects need Seconds() in the test.
  static void Send(const std::string& operation, const std::string& argument = "") {
    platform::Host().SendToGame(operation, argument);
    Frames(1);
  }
  // Gives null for a null parent as well as for a missing path, so calls can be chained without a
  // check in between.
  static GameObject* Child(GameObject* o, const std::string& path) {
    auto* t = o ? o->transform().Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
  }
  // Needs the main scene to be loaded, because the camera is looked up by its path there and used
  // without a null check.
  static engine::Camera& HudCamera() { return *GlavnaScenaFixture::At("Kamere/HudCamera")->GetComponent<engine::Camera>(); }
  // A missing object counts as not shown and records no failure, unlike the method of the same
  // name in GlavnaScenaFixture.
  static bool Shown(const std::string& path) {
    GameObject* o = GlavnaScenaFixture::At(path);
    return o && o->activeInHierarchy();
  }
};

TEST_F(HubServices, OnlyTheVideoAppInstalledLeavesOnlyItsMarkAndEveryResumeLooksAgain) {
  // All five marks are stored before the launch with the host's text. The launch therefore has to
  // remove four of them, and the fifth must change to "aaa" to show that the hub looked for
  // itself.
  for (const char* key : kMarks) Store::SetString(key, "sadsad");
  host().SetInstalled("com.google.android.youtube", true);
  Launch(3);
  for (const char* key : kMarks) {
    SCOPED_TRACE(key);
    if (std::string(key) == "ImaYoutube") {
      EXPECT_EQ(Store::GetString(key), "aaa");
      EXPECT_TRUE(PlayerPrefs::ProveriKljuc(key));
    } else {
      EXPECT_FALSE(Store::HasKey(key));
    }
  }

  host().SetInstalled("com.google.android.youtube", false);
  host().SetInstalled("com.viber.voip", true);
  // No frame is run between the resume and the checks, so the new look has to happen within the
  // resume itself.
  engine::Runtime::ApplicationPause(true);
  engine::Runtime::ApplicationPause(false);
  EXPECT_FALSE(Store::HasKey("ImaYoutube"));
  EXPECT_EQ(Store::GetString("ImaViber"), "aaa");

  // The host's reports go by the app's exact name; other names do nothing.
  struct Report { const char* operation; const char* app; const char* key; bool marked; };
  // The order matters: ImaViber exists from the resume above and ImaFacebook from the first row,
  // so the two removal rows have something to remove. "Line" matches no known name and leaves no
  // key.
  const Report reports[] = {
      {"PodesavamAkoImaInstalirane", "Facebook", "ImaFacebook", true},
      {"PodesavamAkoImaInstalirane", "telegram", "ImaTelegram", true},
      {"PodesavamAkoImaInstalirane", "Line", "ImaLine", false},
      {"PodesavamAkoNemaInstalirane", "viber", "ImaViber", false},
      {"PodesavamAkoNemaInstalirane", "Facebook", "ImaFacebook", false},
  };
  for (const Report& r : reports) {
    SCOPED_TRACE(std::string(r.operation) + " " + r.app);
    Send(r.operation, r.app);
    EXPECT_EQ(Store::HasKey(r.key), r.marked);
    if (r.marked) {
      EXPECT_EQ(Store::GetString(r.key), "sadsad");
    }
  }

  // Only a package name reaches the package manager.
  host().SetInstalled("com.viber.voip; reboot", true);
  // The host has this very text set as installed, so a false answer shows that the hub turned the
  // name down before asking. Of the two launches below, only the plain package name is recorded.
  EXPECT_FALSE(hub().IsAppInstalled("com.viber.voip; reboot"));
  hub().OpenExtern("com.viber.voip; reboot");
  hub().OpenExtern("com.viber.voip");
  EXPECT_EQ(host().Launched(), std::vector<std::string>{"com.viber.voip"});
}

TEST_F(HubServices, APromotionShareThatWentThroughPaysBothOffersAndACancelledOneNothing) {
  Launch(40);
  ASSERT_EQ(engine::SceneManager::activeBuildIndex(), 2);
  auto* offers = GameObject::Create("SharePonude");
  // Both offer components sit on an object made by the test, so their lists of paid shares can be
  // read directly after each share.
  auto* main = offers->AddComponent<SharePonudeDijalog>();
  auto* shop = offers->AddComponent<SharePonudeDijalogPosebanShop>();
  struct Case { platform::ShareOutcome outcome; bool pays; };
  // Unknown stands beside Cancelled because only a definite Shared may pay. The lists are cleared
  // each round, so a payout cannot carry over into the next one.
  for (Case c : {Case{platform::ShareOutcome::Cancelled, false}, Case{platform::ShareOutcome::Unknown, false},
                 Case{platform::ShareOutcome::Shared, true}}) {
    SCOPED_TRACE(platform::ToString(c.outcome));
    main->uspesniShareovi.clear();
    shop->uspesniShareovi.clear();
    platform::OfflineShareOrNull()->SetAnswer({c.outcome, c.pays ? "com.example.chat" : ""});
    hub().DefaultShareSlikeIzSharePonude();
    // The result is read after two frames, since the answer does not have to arrive within the
    // call.
    Frames(2);
    auto shares = platform::OfflineShareOrNull()->TakeNew();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].request.text, "Download #Purrnova, #ios #Game, by @Tumbrix: https://purrnova.example/get");
    EXPECT_EQ(shares[0].request.fileName, "Image.png");
    EXPECT_TRUE(shares[0].fileFound);
    // A paid share is entered as "default" in both lists. For the other outcomes both must stay
    // empty.
    std::vector<std::string> paid = c.pays ? std::vector<std::string>{"default"} : std::vector<std::string>{};
    EXPECT_EQ(main->uspesniShareovi, paid);
    EXPECT_EQ(shop->uspesniShareovi, paid);
  }
  EXPECT_TRUE(engine::Log::Contains("Share result: cancelled, selected app: "));

  // The text speaks the player's language and goes out unshaped.
  for (auto [language, start] : {std::pair{"Francuski", "Télécharge #Purrnova"}, {"Arapski", "حمّل #Purrnova"}}) {
    // rfind with position 0 tests only the start of the text. The Arabic start is in plain
    // letters, so text already turned into joined display forms would not match.
    PlayerPrefs::SetString("jezik", language);
    EXPECT_EQ(Komunikacija::ShareTekst().rfind(start, 0), 0u) << Komunikacija::ShareTekst();
  }
}

TEST_F(HubServices, OnlyAPictureOfTheGamesOwnFolderGoesToTheShareSheet) {
  Launch(3);
  fs::create_directories(dir / "MyPurrnova");
  std::ofstream(dir / "MyPurrnova" / "Photo01.png") << "png";
  std::error_code ec;
  // A link that lies inside the picture folder but leads out of it. The error code keeps a failed
  // creation from throwing, and the path must be refused in that case too, as there is then no
  // file.
  fs::create_symlink("/etc/hostname", dir / "MyPurrnova" / "Photo02.png", ec);
  struct Case { std::string path; bool shared; };
  // What counts is where a path ends up, not how it is spelled. The second row climbs out with
  // ".." and comes back, so it is accepted. prefs.db is in the data folder but outside the picture
  // folder, and Photo09 was never written.
  const Case cases[] = {
      {(dir / "MyPurrnova" / "Photo01.png").string(), true},
      {(dir / "MyPurrnova" / ".." / "MyPurrnova" / "Photo01.png").string(), true},
      {(dir / "prefs.db").string(), false},
      {(dir / "MyPurrnova" / "Photo02.png").string(), false},
      {"/etc/passwd", false},
      {(dir / "MyPurrnova" / "Photo09.png").string(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Set again for every row, because the call is expected to clear it whether the picture is
    // shared or refused.
    K::moguNotifikacije = true;
    hub().DefaultShareSlike(c.path);
    Frames(1);
    EXPECT_FALSE(K::moguNotifikacije);
    auto shares = platform::OfflineShareOrNull()->TakeNew();
    ASSERT_EQ(shares.size(), c.shared ? 1u : 0u);
    if (c.shared) {
      EXPECT_TRUE(shares[0].fileFound);
      // Both accepted spellings must reach the share sheet as the one resolved path of Photo01.
      EXPECT_EQ(fs::path(shares[0].request.filePath), fs::canonical(dir / "MyPurrnova" / "Photo01.png"));
    }
  }
}

TEST_F(HubServices, TheFirstScenesScreenHoldsTheStartUntilTheHostReportsTheAnswer) {
  for (const Odgovor& c : kOdgovori) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    Open();
    // The answer is set before the launch, so it is waiting when the question comes.
    platform::OfflinePermissionsOrNull()->SetAnswer(Komunikacija::kMikrofon, c.answer);
    // One frame only. The host's messages below have to arrive while the intro is still running,
    // or the main scene would load before the screen could hold it back.
    Launch(1);
    // As the phone's host does, before the intro would end.
    platform::Host().SendToGame("PrikaziMic", "");
    platform::Host().SendToGame("PrikaziPrviDijalog", "microphone");
    Frames(1);
    auto* helper = KomunikacijaPrvaScenaHelper::instance.get();
    ASSERT_NE(helper, nullptr);
    GameObject* screen = helper->mikrofonEkranAndroid;
    GameObject* settings = helper->mikrofonEkranAndroid2;
    ASSERT_TRUE(screen && settings);
    EXPECT_TRUE(screen->activeInHierarchy());
    // An unhindered launch reaches the main scene in 40 frames, under a second. After two seconds
    // the scene is still 0 and no balance is stored, so the open screen is what holds the start.
    Seconds(2);  // the player reads
    EXPECT_EQ(engine::SceneManager::activeBuildIndex(), 0);
    EXPECT_FALSE(Store::HasKey("brojKoina"));

    auto& camera = *engine::GameObject::Find("SplashKamera")->GetComponent<engine::Camera>();
    // A release away from the button is no answer.
    Tap(Child(screen, "OkDugme"), camera, Child(screen, "Slika"));
    Frames(10);
    EXPECT_TRUE(screen->activeInHierarchy());
    EXPECT_TRUE(platform::OfflinePermissionsOrNull()->Requests().empty());

    // This time press and release both fall on the button. The stored mark and the flag in memory
    // are checked together, as the question counts as asked whatever the answer.
    Tap(Child(screen, "OkDugme"), camera);
    Frames(10);
    EXPECT_EQ(Store::GetString("micPemissionRequested"), "asdf");
    EXPECT_TRUE(K::micPermissionRequested);
    // After a refusal for good the start is held a second time, until the settings screen is
    // closed. For the other two answers nothing more is tapped and the start goes on by itself.
    if (c.settingsRoad) {
      ASSERT_EQ(engine::SceneManager::activeBuildIndex(), 0);
      EXPECT_TRUE(settings->activeInHierarchy());
      Tap(Child(settings, "xDugme"), camera);
    }
    Seconds(2);
    EXPECT_EQ(engine::SceneManager::activeBuildIndex(), 2);
    // The opening balance missing above is now stored, so the rest of the start was only put off
    // and not skipped.
    EXPECT_EQ(Store::GetInt("brojKoina"), 1800);
    EXPECT_EQ(Komunikacija::CheckMicPermision(), c.answer == PermissionAnswer::Granted);
  }
}

TEST_F(HubServices, ARefusalForGoodInTheMainSceneShowsTheSettingsRoad) {
  for (const Odgovor& c : kOdgovori) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    Open();
    // Set after Open() and before the launch, so each round meets the living room's question with
    // its own answer.
    platform::OfflinePermissionsOrNull()->SetAnswer(Komunikacija::kMikrofon, c.answer);
    Launch(40);
    ASSERT_EQ(engine::SceneManager::activeBuildIndex(), 2);
    // The dialog does not appear at once on arrival, so the living room gets two seconds to bring
    // it up.
    Seconds(2);
    ASSERT_TRUE(Shown("Dijalozi/MikrofonEkranAndroid")) << "the living room asks at her first arrival";
    Tap(GlavnaScenaFixture::At("Dijalozi/MikrofonEkranAndroid/OkDugme"), HudCamera());
    Seconds(1);
    EXPECT_FALSE(Shown("Dijalozi/MikrofonEkranAndroid"));
    EXPECT_EQ(Shown("Dijalozi/MikrofonEkranAndroid2"), c.settingsRoad);
    // The key is a fixed prefix followed by the permission's name. It must be stored after a
    // refusal for good and after neither of the other answers.
    EXPECT_EQ(Store::HasKey("SP_KEY_USER_REFUSED_PERMISSION_ONCE_PREFIXandroid.permission.RECORD_AUDIO"),
              c.settingsRoad);
    EXPECT_EQ(Komunikacija::CheckMicPermision(), c.answer == PermissionAnswer::Granted);
    if (c.settingsRoad) {
      // Any release after a press that hit a button closes it.
      Tap(GlavnaScenaFixture::At("Dijalozi/MikrofonEkranAndroid2/OkDugme"), HudCamera(),
          GlavnaScenaFixture::At("Dijalozi/MikrofonEkranAndroid2/Slika"));
      EXPECT_FALSE(Shown("Dijalozi/MikrofonEkranAndroid2"));
    }
    // The first dialog is offered once per run.
    hub().ProveriPermisijuMikrofonUlazGlavneScene();
    Frames(1);
    EXPECT_FALSE(Shown("Dijalozi/MikrofonEkranAndroid"));
  }
}

TEST_F(HubServices, TheFirstMainSceneDialogShowsItsContentEachTimeItIsShown) {
  Launch(40);
  auto* dialog = GlavnaScenaFixture::At("Dijalozi/MikrofonEkranAndroid");
  auto* card = dialog->GetComponent<engine::Renderer>();
  // The card's usual order, taken before the dialog is opened by the test. It is what each showing
  // has to restore.
  int order = card->sortingOrder;
  platform::OfflinePermissionsOrNull()->SetGranted(Komunikacija::kMikrofon, true);
  // The second round is the real check: the first tap left the order at 100, which would hide the
  // content if showing the dialog did not put it back.
  for (int time = 0; time < 2; ++time) {
    KontrolaProtokaKrozEkrane::instance->UpaliMainSceneMicDijalog1();
    Frames(1);
    EXPECT_EQ(card->sortingOrder, order);
    Tap(Child(dialog, "xDugme"), HudCamera());
    EXPECT_EQ(card->sortingOrder, 100);  // only the background, while the question comes
    Seconds(0.5);
    EXPECT_FALSE(dialog->activeInHierarchy());  // granted already: the hub closes it
  }
  EXPECT_EQ(K::currentMicPermissionState, K::micPermissionState::Allowed);
  // With the permission already held, the dialog closes through the hub without a single request
  // to the platform, although a button was tapped in each round.
  EXPECT_TRUE(platform::OfflinePermissionsOrNull()->Requests().empty());
}

TEST_F(HubServices, TheScreenThatAsksThePlatformItselfGoesOnWhateverTheAnswer) {
  for (auto [answer, logged] : {std::pair{PermissionAnswer::Granted, "Microphone found"},
                                {PermissionAnswer::DeniedForGood, "Microphone not found"}}) {
    SCOPED_TRACE(logged);
    Open();
    platform::OfflinePermissionsOrNull()->SetAnswer(Komunikacija::kMikrofon, answer);
    // The loader starts switched off, so its turning on is the sign that the screen has moved on.
    GameObject* loader = GameObject::Create("LoaderUlaz");
    loader->SetActive(false);
    auto* screen = GameObject::Create("MikrofonEkranPrvaScena")->AddComponent<MikrofonEkranPrvaScena>();
    screen->loader = loader;
    Frames(1);
    // The button's action is called directly by name, as there is no scene or camera to tap
    // through. Even the closing button leads to the platform's question, as the logged answer
    // shows.
    screen->Akcija("xDugme");
    // After half a second the answer is logged but the loader is still off. At 0.7 seconds it is
    // on, so the screen waits a little between the answer and moving on, the same for both
    // answers.
    Seconds(0.5);
    EXPECT_TRUE(engine::Log::Contains(logged));
    EXPECT_FALSE(loader->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(loader->activeSelf());
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_EQ(Store::GetString("micPemissionRequested"), "asdf");
  }
}

TEST_F(HubServices, HostMessagesAndTheirEffects) {
  // Allowed: the living room does not offer its microphone dialog first.
  platform::OfflinePermissionsOrNull()->SetGranted(Komunikacija::kMikrofon, true);
  // The store's version, read by the update check the version message starts.
  std::ofstream(dir / "version.json") << R"({"app_version_goole_play": 42, "app_version_ios": 42})";
  // Points the update check at the test's own file before the launch, so every check in this run
  // reads version 42.
  platform::Settings::Current().versionDocumentFile = dir / "version.json";
  Launch(40);
  // Receivers for the share messages in the table. Without them there would be no lists to show
  // what each message paid.
  auto* offers = GameObject::Create("SharePonude");
  auto* main = offers->AddComponent<SharePonudeDijalog>();
  auto* shop = offers->AddComponent<SharePonudeDijalogPosebanShop>();
  using Offers = std::vector<std::string>;
  // Checks both lists and then empties them for the next row. With one argument the two must be
  // equal. An explicit Offers{} expects nothing in the special shop, whereas a bare {} would mean
  // no second argument and fall back to `both`.
  auto paid = [&](Offers both, std::optional<Offers> special = std::nullopt) {
    EXPECT_EQ(main->uspesniShareovi, both);
    EXPECT_EQ(shop->uspesniShareovi, special.value_or(both));
    main->uspesniShareovi.clear();
    shop->uspesniShareovi.clear();
  };
  // One row is one message, and its effect is checked a frame after sending. The effects may run
  // further time themselves when the result comes later.
  struct Message {
    const char* operation;
    const char* argument;
    std::function<void()> effect;
  };
  // The rows share one running game and build on each other, so their order matters. A malformed
  // argument follows a good one to show that the old value stays: "42a", a number too large for an
  // int and an empty text all leave the version at 41.
  const Message messages[] = {
      {"ProverioSnimanje", "podrzano", [] { EXPECT_TRUE(K::podrzanoSnimanje); }},
      {"ProverioSnimanje", "nepodrzano", [] { EXPECT_FALSE(K::podrzanoSnimanje); }},
      {"PozoviSnimanje", "", [] { EXPECT_TRUE(K::blokirajPaljenjeKamereZbogSnimanja); }},
      {"ZavrsenoSnimanjeVidea", "sklonjen", [] { EXPECT_FALSE(K::blokirajPaljenjeKamereZbogSnimanja); }},
      {"ZavrsenoSnimanjeVidea", "prikazan", [] { EXPECT_TRUE(K::blokirajPaljenjeKamereZbogSnimanja); }},
      {"PodesiRatePodesavanja", "noviRate", [] { EXPECT_TRUE(K::noviRate); }},
      {"PodesiRatePodesavanja", "stari", [] { EXPECT_FALSE(K::noviRate); }},
      {"PrikaziMicGlavnaScena", "prikazi", [] { EXPECT_TRUE(K::upaliMikrofonGlavnaScena); }},
      {"PrikaziMicGlavnaScena", "sakrij", [] { EXPECT_FALSE(K::upaliMikrofonGlavnaScena); }},
      {"MicPermissionStateIOS", "zabranjena",
       [] { EXPECT_EQ(K::currentMicPermissionState, K::micPermissionState::Denied); }},
      {"MicPermissionStateIOS", "Dozvoljena",
       [] { EXPECT_EQ(K::currentMicPermissionState, K::micPermissionState::Denied); }},
      {"MicPermissionStateIOS", "dozvoljena",
       [] { EXPECT_EQ(K::currentMicPermissionState, K::micPermissionState::Allowed); }},
      {"TrenutnaVerzijaIgre", "41",
       [] {
         // The version is stored within the frame, but the store's answer takes longer, so no
         // update is known yet. After 0.2 seconds 42 has been compared with 41 and the flag is
         // set.
         EXPECT_EQ(K::trenutnaVerzijaIgre, 41);
         EXPECT_FALSE(K::imaUpdate);
         Seconds(0.2);
         EXPECT_TRUE(K::imaUpdate) << "42 in the store";
       }},
      {"TrenutnaVerzijaIgre", "42a", [] { EXPECT_EQ(K::trenutnaVerzijaIgre, 41); }},
      {"TrenutnaVerzijaIgre", "99999999999", [] { EXPECT_EQ(K::trenutnaVerzijaIgre, 41); }},
      {"TrenutnaVerzijaIgre", "", [] { EXPECT_EQ(K::trenutnaVerzijaIgre, 41); }},
      {"ProverioUpdate", "", [] { EXPECT_TRUE(K::imaUpdate); }},
      {"PodesiVremeCekanjaNaUspesanInstaShareIzShopa", "1.5",
       [] { EXPECT_FLOAT_EQ(hub().VremeCekanjaNaUspesanInstaShareIzShopa, 1.5f); }},
      {"PodesiVremeCekanjaNaUspesanInstaShareIzShopa", "1,5",
       [] { EXPECT_FLOAT_EQ(hub().VremeCekanjaNaUspesanInstaShareIzShopa, 1.5f); }},
      {"PodesiVremeCekanjaNaUspesanInstaShareIzShopa", "nan",
       [] { EXPECT_FLOAT_EQ(hub().VremeCekanjaNaUspesanInstaShareIzShopa, 1.5f); }},
      {"PodesiVremeCekanjaNaUspesanInstaShareIzShopa", "-2",
       [] { EXPECT_FLOAT_EQ(hub().VremeCekanjaNaUspesanInstaShareIzShopa, 1.5f); }},
      {"UspesanFacebookShareShop", "", [&] { paid({"facebook"}); }},
      {"UspesanTwitterShareShop", "", [&] { paid({"twitter"}); }},
      {"UspesanDefaultShareShop", "", [&] { paid({"default"}); }},
      {"UspesanGoogleInvite", "", [&] { paid({"invite"}, Offers{}); }},
      {"UspesanInstaShareShop", "",
       [&] {
         // The wait is 1.5 seconds, set by the earlier row and kept through the bad values after
         // it. With the frame from Send() about 1.42 seconds have passed and nothing is paid; 0.2
         // more goes past the wait.
         Seconds(1.4);
         paid({});
         Seconds(0.2);
         paid({"instagram"});
       }},
      {"UspesnoSnimljenoNaClaud", "", [] { EXPECT_TRUE(Shown("Dijalozi/SuccsefulSaveDijalog")); }},
      {"GreskaUSnimanju", "", [] { EXPECT_TRUE(Shown("Dijalozi/ErrorSavingGameDijalog")); }},
      {"NijeDostupanClaud", "", [] { EXPECT_TRUE(Shown("Dijalozi/CheckInternetDijalog")); }},
      {"InitCheckedMicPermission", "drugiEkran",
       [] {
         // The row before left the internet dialog open. It is gone a frame after this message,
         // while the second microphone screen follows only within the next quarter of a second.
         EXPECT_FALSE(Shown("Dijalozi/CheckInternetDijalog"));
         EXPECT_FALSE(Shown("Dijalozi/MikrofonEkranAndroid2"));
         Seconds(0.25);
         EXPECT_TRUE(Shown("Dijalozi/MikrofonEkranAndroid2"));
       }},
      {"InitCheckedMicPermission", "nema", [] { EXPECT_TRUE(Shown("Dijalozi/MikrofonEkranAndroid")); }},
      {"NemaPermisiju", "microphone", [] { EXPECT_EQ(engine::SceneManager::activeBuildIndex(), 2); }},
      {"RazneFunkcije", "NemaNetToast",
       [] {
         // The loop sets this flag before each message, so true means that this message left it
         // alone. The row after it, which opens the settings, must clear it.
         EXPECT_TRUE(K::moguNotifikacije);
         auto calls = host().TakeNew().first;
         ASSERT_EQ(calls.size(), 1u);
         EXPECT_EQ(calls[0].args, (std::vector<std::string>{"NemaNetToast", "Engleski"}));
       }},
      {"RazneFunkcije", "OtvoriPodesavanja", [] { EXPECT_FALSE(K::moguNotifikacije); }},
      {"OpenGamePage", "",
       [] {
         EXPECT_EQ(platform::OfflineWebOrNull()->TakeNew(),
                   std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.purrnova.game"});
       }},
      {"ScoreZaMajmune", "500", [] { EXPECT_TRUE(engine::Log::Contains("ScoreZaMajmune, which the hub does not know")); }},
  };
  // Drops the host calls made during the launch, so the row that expects exactly one call counts
  // only what the table's messages cause.
  host().TakeNew();
  for (const Message& m : messages) {
    SCOPED_TRACE(std::string(m.operation) + " \"" + m.argument + "\"");
    K::moguNotifikacije = true;
    Send(m.operation, m.argument);
    m.effect();
  }
}

TEST_F(HubServices, ScoresNeedTheSignedInPlayerAndTheLeaderboardSignsHerIn) {
  Launch(40);
  auto& services = *platform::OfflineGameServicesOrNull();
  // Nobody is signed in yet. The game is noted as played, but the score is not published.
  hub().ScoreZaMajmune(120);
  Seconds(0.5);
  EXPECT_TRUE(K::odigraoMiniIgricu);
  EXPECT_TRUE(services.Scores().empty());

  // Opening a board while signed out signs the player in first and then shows the board that was
  // asked for, so one call is enough for both checks below.
  hub().OtvoriLeaderBoard(3);
  EXPECT_FALSE(K::moguNotifikacije);
  platform::Services::Update(0.5);  // the services answer on their own clock
  Frames(1);
  EXPECT_TRUE(K::prijavljenNaGoogle);
  EXPECT_EQ(services.ScreensShown(), std::vector<std::string>{"leaderboard lb_monkeys"});
  // A table of member function pointers runs the same call through each of the five publishing
  // methods.
  for (auto publish : {&Komunikacija::ScoreZaConnect, &Komunikacija::ScoreZaDrawLines, &Komunikacija::ScoreZaWatchOut,
                       &Komunikacija::ScoreZaMajmune, &Komunikacija::ScoreZaTapTheColor})
    (hub().*publish)(300);
  hub().OtvoriLeaderBoard(7);  // no such board
  // Scores are kept by board, so five entries after five calls mean that each method writes to a
  // board of its own.
  EXPECT_EQ(services.Scores().size(), 5u);
  EXPECT_EQ(services.Scores().at("lb_tap_the_colour"), 300);

  hub().RateTheGame(true);
  EXPECT_EQ(services.ReviewRequests(), 1);
}

TEST_F(HubServices, SlotFilesAreCountedOnFromWhereTheLastCountStopped) {
  Launch(3);
  // Number 4 is left out on purpose: the count runs 1, 2, 3 and stops at the gap, so file 5 is not
  // counted yet.
  for (int n : {1, 2, 3, 5}) std::ofstream(dir / ("playerInfo" + std::to_string(n) + ".dat")) << "x";
  Send("SnimljeniSuFajloviSaClauda", "");
  EXPECT_EQ(Store::GetInt("brojSacuvanihProgresa"), 3);
  std::ofstream(dir / "playerInfo4.dat") << "x";
  Send("SnimljeniSuFajloviSaClauda", "");
  // With the gap filled, the count goes on through 4 and 5 and stops at 6. The store keeps the
  // last file found, 5, and brojFajlova the number to try next, 6.
  EXPECT_EQ(Store::GetInt("brojSacuvanihProgresa"), 5);
  EXPECT_EQ(hub().brojFajlova, 6);
}

}  // namespace
