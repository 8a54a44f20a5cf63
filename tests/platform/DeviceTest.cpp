/*
 * Checks the phone around the game through its offline services: host messages, device facts,
 * permissions, notifications, sharing and web addresses. Most tests prepare a service, make the
 * call as the game would, run a frame and compare what was collected in a local list. The frame
 * matters because host messages, permission answers and share results are not delivered inside the
 * call that causes them. The same phone can also be set up and inspected with text commands once
 * RegisterCommands has run.
 */
#include <gtest/gtest.h>
#include <fstream>

#include "engine/base/Commands.h"
#include "engine/base/Log.h"
#include "engine/core/Json.h"
#include "engine/values/WallClock.h"
#include "platform/Device.h"
#include "platform/HostActivity.h"
#include "platform/Notifications.h"
#include "platform/Permissions.h"
#include "platform/ShareSheet.h"
#include "platform/WebOpener.h"
#include "tests/platform/PlatformTest.h"

using namespace platform;

using HostTest = PlatformTest;

TEST_F(HostTest, MessagesReachTheHubBetweenFramesOnTheMainThread) {
  std::vector<std::string> got;
  // Joins method and argument with a colon, so one string checks both.
  Host().SetReceiver([&](const std::string& op, const std::string& arg) { got.push_back(op + ":" + arg); });
  Host().SendToGame("TrenutnaVerzijaIgre", "41");
  EXPECT_TRUE(got.empty());  // not during the call
  Frame();
  EXPECT_EQ(got, std::vector<std::string>{"TrenutnaVerzijaIgre:41"});

  // A method the host is told to answer sends its message back the next frame.
  OfflineHost()->ReplyTo("RazneFunkcije", "ProverioUpdate", "");
  Host().Call("RazneFunkcije", {"UcitajNativeADObican", "Engleski"});
  EXPECT_EQ(OfflineHost()->Calls().back().args[1], "Engleski");
  Frame();
  // Nothing follows the colon because the reply was set up with an empty argument.
  EXPECT_EQ(got.back(), "ProverioUpdate:");

  // Without a receiver the message is dropped with a log line, never a crash.
  Host().SetReceiver({});
  Host().SendToGame("Nobody", "x");
  Frame();
  EXPECT_TRUE(engine::Log::Contains("no receiver for Nobody"));
}

TEST_F(HostTest, PackageManagerAnswersFromTheInstalledSet) {
  // Nothing has been installed yet, so both the question and the launch are refused; the same two
  // calls succeed once the package is in the set.
  EXPECT_FALSE(Host().HasLaunchIntent("com.viber.voip"));
  EXPECT_FALSE(Host().Launch("com.viber.voip"));
  OfflineHost()->SetInstalled("com.viber.voip", true);
  EXPECT_TRUE(Host().HasLaunchIntent("com.viber.voip"));
  // The set was filled through the host, yet the device gives the same answer.
  EXPECT_TRUE(Device().IsPackageInstalled("com.viber.voip"));
  EXPECT_TRUE(Host().Launch("com.viber.voip"));
  // Only the launch that worked is recorded; the refused one above is not.
  EXPECT_EQ(OfflineHost()->Launched().size(), 1u);
  EXPECT_EQ(Host().VersionCode(), 1);
  EXPECT_FALSE(Host().VersionName().empty());
}

TEST_F(HostTest, DeviceIsAnOnlineAndroidPhoneSpeakingOneOfTheGameLanguages) {
  EXPECT_TRUE(Device().IsAndroid());
  EXPECT_EQ(Device().SdkLevel(), 33);
  EXPECT_TRUE(Device().IsNetworkAvailable());
  // The language code in front of the region, encoding or @ suffix decides, with "_" and "-" both
  // accepted; "in" is the older code for Indonesian. One of the game's own names, such as
  // "Japanski", is kept. Unknown, empty or malformed input falls back to Engleski, so "fr123" is
  // not taken for French.
  struct Case { const char* locale; const char* name; } cases[] = {
      {"de_DE.UTF-8", "Nemacki"}, {"pt-BR", "Portugalski"}, {"nb_NO", "Norveski"}, {"in_ID", "Indonezanski"},
      {"zh_CN", "Kineski"}, {"sr", "Srpski"}, {"Japanski", "Japanski"}, {"C", "Engleski"}, {"", "Engleski"},
      {"xx_YY", "Engleski"}, {"fr123", "Engleski"}, {"ja_JP.UTF-8@latin", "Japanski"}};
  for (auto c : cases) EXPECT_EQ(LanguageNameForLocale(c.locale), c.name) << c.locale;
  // The setter takes a locale too, and the name is worked out from it.
  OfflineDeviceOrNull()->SetLanguage("fr_FR");
  EXPECT_EQ(Device().LanguageName(), "Francuski");
  EXPECT_EQ(LanguageNames().size(), 27u);
}

TEST_F(HostTest, EmojiEscapesDecodeAndBadEscapesStay) {
  // The four escaped bytes form a single UTF-8 character, and the text around them stays as it is.
  EXPECT_EQ(Device().DecodeEmoji("Hi %F0%9F%98%81!"), "Hi \xF0\x9F\x98\x81!");
  // A percent sign stays when two hex digits do not follow it: here come a space, then G, then a
  // lone 4 at the end of the text.
  EXPECT_EQ(Device().DecodeEmoji("100% sure %G1 %4"), "100% sure %G1 %4");
  EXPECT_EQ(Device().DecodeEmoji(""), "");
}

TEST_F(HostTest, VolumeStaysWithinTheStream) {
  // Values outside the range are clamped, not refused: 99 ends at the maximum and -3 at zero.
  Device().SetMusicVolume(99, true);
  EXPECT_EQ(Device().MusicVolume(), Device().MusicVolumeMax());
  Device().SetMusicVolume(-3, false);
  EXPECT_EQ(Device().MusicVolume(), 0);
}

TEST_F(HostTest, DriverCommandsSetThePhone) {
  RegisterCommands();
  // The commands are stricter than the calls behind them. A volume of 16 is refused where
  // SetMusicVolume would clamp, and an unknown language is refused where the locale lookup would
  // fall back to Engleski. 2147483648 is one more than a 32-bit int can hold, so it has to be
  // rejected and not wrapped.
  struct Case { const char* line; bool ok; } cases[] = {
      {"device online no", true}, {"device language Ruski", true}, {"device volume 2", true},
      {"device installed com.twitter.android yes", true}, {"device sdk 30", true},
      {"device permission android.permission.RECORD_AUDIO denied", true},
      {"device online maybe", false}, {"device volume loud", false}, {"device colour red", false},
      {"device volume 2147483648", false}, {"device volume 16", false}, {"device sdk 0", false},
      {"device permission X never", false}, {"device language Klingon", false}, {"device language xx_YY", false},
      {"device language fr123", false}};
  for (auto c : cases) EXPECT_EQ(engine::Commands::Run(c.line)["ok"], c.ok) << c.line;
  // The refused lines ran after the accepted ones, so these values also show that a refused
  // command changes nothing.
  EXPECT_FALSE(Device().IsNetworkAvailable());
  EXPECT_EQ(Device().LanguageName(), "Ruski");
  EXPECT_EQ(Device().MusicVolume(), 2);
  EXPECT_EQ(Device().SdkLevel(), 30);
  EXPECT_TRUE(Host().HasLaunchIntent("com.twitter.android"));
}

using PermissionsTest = PlatformTest;

TEST_F(PermissionsTest, AnswersArriveAtTheNextFrameAndDeniedForGoodSticks) {
  const std::string mic = "android.permission.RECORD_AUDIO";
  std::vector<std::string> got;
  // The callbacks stand in the order granted, denied, denied for good. All of them write to one
  // list, so its size also shows that each request is answered once.
  PermissionCallbacks cb{[&](const std::string& p) { got.push_back("granted " + p); },
                         [&](const std::string& p) { got.push_back("denied " + p); },
                         [&](const std::string& p) { got.push_back("forever " + p); }};
  EXPECT_FALSE(Permissions().IsGranted(mic));

  // The answer plays the part of the player's choice and has to be set before the request.
  OfflinePermissionsOrNull()->SetAnswer(mic, PermissionAnswer::Denied);
  Permissions().Request(mic, cb);
  EXPECT_TRUE(got.empty());
  Frame();
  EXPECT_EQ(got, std::vector<std::string>{"denied " + mic});
  EXPECT_FALSE(Permissions().IsGranted(mic));

  // A plain refusal can be asked about again, so this second request gets an answer of its own.
  OfflinePermissionsOrNull()->SetAnswer(mic, PermissionAnswer::DeniedForGood);
  Permissions().Request(mic, cb);
  Frame();
  // Once refused for good the phone no longer asks, whatever the player would say.
  OfflinePermissionsOrNull()->SetAnswer(mic, PermissionAnswer::Granted);
  Permissions().Request(mic, cb);
  Frame();
  // The earlier refusal wins over the new answer. Three requests have now given three entries: one
  // denied and two forever.
  EXPECT_EQ(got.back(), "forever " + mic);
  EXPECT_EQ(got.size(), 3u);

  const std::string post = "android.permission.POST_NOTIFICATIONS";
  Permissions().Request(post, cb);  // granted unless told otherwise
  Frame();
  EXPECT_EQ(got.back(), "granted " + post);
  EXPECT_TRUE(Permissions().IsGranted(post));
}

TEST_F(PermissionsTest, TheHostPassesTheMicrophoneAnswerOnByItsShortName) {
  std::vector<std::string> heard;
  Host().SetReceiver([&](const std::string& op, const std::string& arg) { heard.push_back(op + " " + arg); });
  // Only the microphone's answers are passed on; the other two permissions send nothing, even when
  // refused for good.
  struct Case {
    const char* permission;
    PermissionAnswer answer;
    std::vector<std::string> messages;
  } cases[] = {
      {kMicrophonePermission, PermissionAnswer::Denied, {"NemaPermisiju microphone"}},
      {kMicrophonePermission, PermissionAnswer::Granted, {"ImaPermisiju microphone"}},
      {"android.permission.POST_NOTIFICATIONS", PermissionAnswer::DeniedForGood, {}},
      {"android.permission.CAMERA", PermissionAnswer::DeniedForGood, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.permission);
    heard.clear();
    // The rows share one phone, so a permission granted by an earlier row is taken back first.
    OfflinePermissionsOrNull()->SetGranted(c.permission, false);
    OfflinePermissionsOrNull()->SetAnswer(c.permission, c.answer);
    Permissions().Request(c.permission, {});
    // The answer comes on the next frame and the host's message is not delivered while it is being
    // sent, so two frames leave room for both.
    Frame();
    Frame();
    EXPECT_EQ(heard, c.messages);
  }
  // Refused for good: the settings road, in whichever scene can show it.
  heard.clear();
  // The second row above left the microphone granted, so the grant is withdrawn before the new
  // answer is tried.
  OfflinePermissionsOrNull()->SetGranted(kMicrophonePermission, false);
  OfflinePermissionsOrNull()->SetAnswer(kMicrophonePermission, PermissionAnswer::DeniedForGood);
  Permissions().Request(kMicrophonePermission, {});
  Frame();
  Frame();
  // A refusal for good sends these two messages, in this order, in place of NemaPermisiju.
  EXPECT_EQ(heard, (std::vector<std::string>{"PrikaziDrugiDijalog microphone", "InitCheckedMicPermission drugiEkran"}));
}

TEST_F(HostTest, TheDriverSeesWhatTheActivityAndTheWebOpenerWereAskedOnce) {
  RegisterCommands();
  Host().Call("RazneFunkcije", {"OtvoriPodesavanja", "Engleski"});
  OfflineHost()->SetInstalled("com.viber.voip", true);
  Host().Launch("com.viber.voip");
  Web().Open("https://purrnova.example/developer");
  // Kept in a variable because the command empties the list of calls it reports; running it again
  // for the second check would find them gone.
  engine::Json host = engine::Commands::Run("host");
  EXPECT_EQ(host["calls"], engine::Json::parse(R"([{"method":"RazneFunkcije","args":["OtvoriPodesavanja","Engleski"]}])"));
  EXPECT_EQ(host["launched"], engine::Json::parse(R"(["com.viber.voip"])"));
  EXPECT_EQ(engine::Commands::Run("web")["opened"], engine::Json::parse(R"(["https://purrnova.example/developer"])"));
  EXPECT_TRUE(engine::Commands::Run("host")["calls"].empty());
  EXPECT_TRUE(engine::Commands::Run("web")["opened"].empty());
  // An extra word makes the command fail; it is not ignored.
  EXPECT_FALSE(engine::Commands::Run("web now")["ok"]);
}

using NotificationsTest = PlatformTest;

// Builds a notification that differs only in the fields the tests care about. The last argument is
// a point in time in UTC microseconds, not a delay.
LocalNotification Note(int id, const char* channel, const char* text, int64_t fire) {
  LocalNotification n;
  n.id = id;
  n.channel = channel;
  n.title = "Purrnova";
  n.text = text;
  n.fireUtcMicros = fire;
  return n;
}

TEST_F(NotificationsTest, BookingAnIdAgainReplacesItAndDueOnesAreDelivered) {
  engine::WallClock::Set(1'700'000'000'000'000);
  const int64_t now = engine::WallClock::NowUtcMicros();
  Notifications().RegisterChannel({"purrnova", "Purrnova", "Generic notifications", 4});
  Notifications().Send(Note(104, "purrnova", "hungry", now + 200'000'000));
  // Uses the same id with a new text and an earlier time, 60 s instead of 200 s.
  Notifications().Send(Note(104, "purrnova", "hungry again", now + 60'000'000));
  // 864000 seconds are ten days of 86400 seconds, far beyond the time this test moves the clock.
  Notifications().Send(Note(101, "purrnova", "ten days", now + 864000'000'000));
  auto booked = OfflineNotificationsOrNull()->Booked();
  ASSERT_EQ(booked.size(), 2u);
  // Id 101 is listed before 104 although it was booked last, so the replaced notification is at
  // index 1.
  EXPECT_EQ(booked[1].text, "hungry again");
  EXPECT_EQ(Notifications().Status(104), NotificationStatus::Scheduled);
  EXPECT_EQ(Notifications().Status(105), NotificationStatus::Unknown);

  std::vector<int> shown;
  OfflineNotificationsOrNull()->SetDesktopShower([&](const LocalNotification& n) {
    shown.push_back(n.id);
    return true;
  });
  // 61 s is past the new time of 60 s but well short of the first 200 s, so a delivery now proves
  // that the second booking took over.
  engine::WallClock::Advance(61);
  Frame();
  EXPECT_EQ(shown, std::vector<int>{104});
  EXPECT_EQ(Notifications().Status(104), NotificationStatus::Delivered);
  EXPECT_EQ(Notifications().Status(101), NotificationStatus::Scheduled);

  // Stays empty after delivery; only a tap on the notification fills it.
  EXPECT_FALSE(Notifications().OpenedBy());
  EXPECT_TRUE(OfflineNotificationsOrNull()->TapToOpen(104));
  EXPECT_EQ(Notifications().OpenedBy()->text, "hungry again");

  Notifications().CancelAll();
  // A cancelled booking is forgotten, so its id reads like one that was never used.
  EXPECT_EQ(Notifications().Status(101), NotificationStatus::Unknown);
}

TEST_F(NotificationsTest, UnknownChannelIsDroppedAndWithoutAHookDeliveryIsLogged) {
  const int64_t now = engine::WallClock::NowUtcMicros();
  // Due at once, yet its status is Unknown and not Delivered, because the channel was never
  // registered.
  Notifications().Send(Note(1, "nochannel", "x", now));
  EXPECT_EQ(Notifications().Status(1), NotificationStatus::Unknown);
  Notifications().RegisterChannel({"purrnova", "Purrnova", "", 4});
  Notifications().Send(Note(2, "purrnova", "now", now - 1));
  // The time had already passed when it was sent, so delivery happens inside Send, without a
  // frame.
  EXPECT_EQ(Notifications().Status(2), NotificationStatus::Delivered);
  // The log line joins the title that Note sets and the text with a dash.
  EXPECT_TRUE(engine::Log::Contains("Purrnova - now"));
}

using ShareTest = PlatformTest;

TEST_F(ShareTest, ResultComesNextFrameWithTheChosenApp) {
  std::filesystem::path file = dir_ / "Image.png";
  { std::ofstream(file) << "png"; }
  std::vector<ShareResult> got;
  Share().Share({"Download #Purrnova", "", file.string(), "Image.png"}, [&](const ShareResult& r) { got.push_back(r); });
  EXPECT_TRUE(got.empty());
  Frame();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].outcome, ShareOutcome::Shared);
  EXPECT_FALSE(got[0].app.empty());

  OfflineShareOrNull()->SetAnswer({ShareOutcome::Cancelled, ""});
  // A missing file does not stop the share from being answered; it only shows as fileFound false
  // in the record.
  Share().Share({"again", "", (dir_ / "missing.png").string(), ""}, [&](const ShareResult& r) { got.push_back(r); });
  // The callback may be empty: the share is still recorded, but nobody is told.
  Share().Share({"text only", "", "", ""}, {});
  Frame();
  // This is the answer to the share with the missing file, as the text-only one after it had no
  // callback.
  EXPECT_EQ(got.back().outcome, ShareOutcome::Cancelled);
  // Hands over the records gathered since the last call and forgets them: all three shares now,
  // none the next time.
  auto records = OfflineShareOrNull()->TakeNew();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_TRUE(records[0].fileFound);
  EXPECT_FALSE(records[1].fileFound);
  EXPECT_TRUE(OfflineShareOrNull()->TakeNew().empty());
}

using WebTest = PlatformTest;

TEST_F(WebTest, OnlyWebAddressesArePassedOn) {
  // Only http and https pass, in either letter case. An address with nothing after the slashes, or
  // with a space in it, is refused as well.
  struct Case { const char* url; bool ok; } cases[] = {
      {"https://purrnova.example/page", true}, {"HTTP://purrnova.example", true},
      {"market://details?id=com.purrnova.game", false}, {"file:///etc/passwd", false},
      {"javascript:alert(1)", false}, {"https://", false}, {"https://a b", false}, {"", false}};
  std::vector<std::string> opened;
  OfflineWebOrNull()->SetDesktopOpener([&](const std::string& u) { opened.push_back(u); });
  for (auto c : cases) {
    // Without clearing, a refusal logged by an earlier row would still be found in this one.
    engine::Log::Clear();
    EXPECT_EQ(Web().Open(c.url), c.ok) << c.url;
    EXPECT_EQ(engine::Log::Contains("refused"), !c.ok) << c.url;
  }
  // Only the first two of the eight rows are accepted, and the opener is called for those alone.
  EXPECT_EQ(opened.size(), 2u);
}
