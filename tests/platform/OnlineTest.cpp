/*
 * Checks remote config, analytics with attribution, and network time against their offline
 * drivers. A test first arranges the conditions through settings, the wall clock, the device's
 * online flag or a text command, then makes the call. Remote config and network time answer only
 * after some frames, so the tests look both before and after the delay; logged events are readable
 * straight away. ResetAll acts as a relaunch within one test, and whatever must outlast it has to
 * come from the data folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Commands.h"
#include "engine/base/Log.h"
#include "engine/core/Json.h"
#include "engine/values/WallClock.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/NetworkTime.h"
#include "platform/RemoteConfig.h"
#include "platform/Settings.h"
#include "platform/WebOpener.h"
#include "tests/platform/PlatformTest.h"

using namespace platform;

class RemoteConfigTest : public PlatformTest {
 protected:
  // Sets the defaults, fetches and activates; answers the fetch outcome.
  TaskOutcome FetchAndActivate() {
    std::optional<TaskOutcome> fetched;
    RemoteConfig().SetDefaults({{"user_country", "low_country"}, {"churn", false}, {"new_native_AB", "v1"}}, {});
    RemoteConfig().Fetch([&](const TaskOutcome& o) { fetched = o; });
    // One 0.1 s frame is too short for the fetch to finish; the second of frames below is enough.
    Frame(0.1);
    EXPECT_FALSE(fetched) << "a fetch takes a short while";
    Frames(1);
    EXPECT_TRUE(fetched);
    // Fetched values count only once activated, and a failed fetch is not activated, so the
    // defaults stay in force.
    if (fetched && fetched->Succeeded()) RemoteConfig().Activate({});
    // Gives the activation a frame before the caller reads values.
    Frame();
    return fetched.value_or(TaskOutcome::Fault("no answer"));
  }
};

TEST_F(RemoteConfigTest, FetchedFileValuesOverTheDefaultsAndWrongTypesReachTheGame) {
  auto file = dir_ / "remote.json";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the fetch reads it.
  std::ofstream(file) << R"({"user_country":"high_country","churn":true,"ad_type_sleep":"Native","new_native_AB":{"x":1}})";
  Settings::Current().remoteConfigFile = file;
  EXPECT_TRUE(FetchAndActivate().Succeeded());
  EXPECT_EQ(RemoteConfig().LastFetchStatus(), FetchStatus::Success);
  EXPECT_EQ(RemoteConfig().Text("user_country"), "high_country");
  EXPECT_TRUE(RemoteConfig().Bool("churn"));
  EXPECT_EQ(RemoteConfig().Value("ad_type_sleep").source, ValueSource::Remote);
  // An object where text was expected comes through as text; as a bool it is nothing.
  EXPECT_EQ(RemoteConfig().Text("new_native_AB"), R"({"x":1})");
  EXPECT_FALSE(RemoteConfig().Value("new_native_AB").AsBool());
  // Three sources are told apart: Remote for fetched values, Default for those from SetDefaults,
  // and Static for a key that neither has.
  EXPECT_EQ(RemoteConfig().Value("missing").source, ValueSource::Static);
}

TEST_F(RemoteConfigTest, FailedFetchKeepsTheDefaults) {
  // Each case breaks one thing. The offline case has a valid file, so only the connection can make
  // it fail; a null content means the file is not created.
  struct Case { const char* name; const char* content; bool online; } cases[] = {
      {"offline", R"({"user_country":"high_country"})", false},
      {"not json", "{user_country:", true},
      {"not an object", R"(["high_country"])", true},
      {"missing file", nullptr, true}};
  for (auto c : cases) {
    // Starts each case from fresh services, so a status or value from the case before cannot pass
    // for this one's. The file setting and online flag are then set again.
    engine::ProcessState::ResetAll();
    auto file = dir_ / "remote.json";
    std::filesystem::remove(file);
    if (c.content) std::ofstream(file) << c.content;
    Settings::Current().remoteConfigFile = file;
    OfflineDeviceOrNull()->SetOnline(c.online);
    EXPECT_FALSE(FetchAndActivate().Succeeded()) << c.name;
    EXPECT_EQ(RemoteConfig().LastFetchStatus(), FetchStatus::Failure) << c.name;
    EXPECT_EQ(RemoteConfig().Text("user_country"), "low_country") << c.name;
    EXPECT_EQ(RemoteConfig().Value("user_country").source, ValueSource::Default) << c.name;
  }
}

TEST_F(RemoteConfigTest, WithoutAFileTheDefaultsStand) {
  // With no file configured the fetch succeeds and brings nothing, whereas a configured file that
  // is missing fails in the test above.
  EXPECT_TRUE(FetchAndActivate().Succeeded());
  EXPECT_EQ(RemoteConfig().Text("new_native_AB"), "v1");
  EXPECT_FALSE(RemoteConfig().Bool("churn"));
}

using AnalyticsTest = PlatformTest;

TEST_F(AnalyticsTest, EventsAreWrittenAsJsonLinesInTheDataFolderAndHandedToTheDriverOnce) {
  RegisterCommands();
  Analytics().LogEvent("paid_ad_impression", {{"valuemicros", "2500"}, {"currency", "USD"}});
  Analytics().SetUserProperty("total_rev_property", "0.0025");
  Attribution().LogEvent("rewarded_all_done", {});
  Attribution().Stop(true);
  Attribution().LogEvent("dropped", {});  // a stopped service sends nothing
  EXPECT_TRUE(Attribution().IsStopped());

  // Read while the services are still alive, so each event must already have reached the file when
  // its call returns.
  std::ifstream in(EventRecord::File());
  ASSERT_TRUE(in) << EventRecord::File();
  // The file lies one folder below the data folder, hence two steps up.
  EXPECT_EQ(EventRecord::File().parent_path().parent_path(), dir_);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  // Two analytics entries and one from attribution; the event logged after Stop is absent.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"], "paid_ad_impression");
  // Analytics parameters are stored as a list of [key, value] pairs: two strings in braces make a
  // JSON array, not an object. The cross-promo record in the next test holds its parameters as an
  // object looked up by key.
  EXPECT_EQ(lines[0]["params"][0], (nlohmann::json{"valuemicros", "2500"}));
  EXPECT_EQ(lines[1]["kind"], "user_property");
  EXPECT_EQ(lines[2]["service"], "attribution");

  // Running the command takes the events out, so the second run finds none.
  auto first = engine::Commands::Run("events");
  EXPECT_EQ(first["events"].size(), 3u);
  EXPECT_EQ(engine::Commands::Run("events")["events"].size(), 0u);
}

TEST_F(AnalyticsTest, CrossPromoClickOpensTheStorePageAndReadinessIsAnsweredNextFrame) {
  Attribution().CrossPromoClick("com.purrnova.puzzles", "PurrnovaCampaign", {{"odakle", "dnevna"}});
  EXPECT_EQ(EventRecord::All().back()["params"]["odakle"], "dnevna");
  // The app id is appended directly to this text, so it has to end where the id belongs. The first
  // click used the page set before this change.
  Settings::Current().storeAppPage = "https://store.example/app?id=";
  Attribution().CrossPromoClick("com.purrnova.bakery", "PurrnovaCampaign", {});
  ASSERT_EQ(OfflineWebOrNull()->Opened().size(), 2u);
  EXPECT_EQ(OfflineWebOrNull()->Opened()[0], "https://play.google.com/store/apps/details?id=com.purrnova.puzzles")
      << "the settings file's store page";
  EXPECT_EQ(OfflineWebOrNull()->Opened()[1], "https://store.example/app?id=com.purrnova.bakery");

  std::optional<bool> ready;
  Analytics().CheckReady([&](bool r) { ready = r; });
  // Tests that there is no answer yet, not that the answer was false.
  EXPECT_FALSE(ready);
  Frame();
  EXPECT_EQ(ready, true);

  std::string id = Attribution().InstallId();
  EXPECT_EQ(id.size(), 21u);
  engine::ProcessState::ResetAll();
  EXPECT_EQ(Attribution().InstallId(), id) << "the install id lasts across launches";
}

using NetworkTimeTest = PlatformTest;

TEST_F(NetworkTimeTest, NearNineteenHundredUntilTheFirstAnswerThenTheWallClock) {
  RegisterCommands();
  engine::WallClock::Set(1'700'000'000'000'000);
  // Until an answer arrives the time is a fixed constant, even though the wall clock is already
  // set.
  EXPECT_EQ(NetworkTime().NowUtcMicros(), kYear1900UtcMicros);
  NetworkTime().Refresh();
  Frame(0.1);
  EXPECT_FALSE(NetworkTime().HasAnswer());
  Frames(1);
  EXPECT_TRUE(NetworkTime().HasAnswer());
  EXPECT_EQ(NetworkTime().NowUtcMicros(), 1'700'000'000'000'000);

  // Told to run an hour ahead, the next answer says so.
  EXPECT_EQ(engine::Commands::Run("nettime 3600")["ok"], true);
  NetworkTime().Refresh();
  Frames(1);
  EXPECT_EQ(NetworkTime().NowUtcMicros(), 1'700'003'600'000'000);
}

TEST_F(NetworkTimeTest, SwitchedOffOrOfflineItNeverAnswers) {
  RegisterCommands();
  EXPECT_EQ(engine::Commands::Run("nettime off")["ok"], true);
  NetworkTime().Refresh();
  Frames(2);
  EXPECT_FALSE(NetworkTime().HasAnswer());
  // An argument that is not understood is reported as not ok.
  EXPECT_EQ(engine::Commands::Run("nettime soon")["ok"], false);

  // Lifts the "off" from above, so that being offline is the only reason left for no answer.
  engine::Commands::Run("nettime now");
  OfflineDeviceOrNull()->SetOnline(false);
  NetworkTime().Refresh();
  Frames(2);
  EXPECT_EQ(NetworkTime().NowUtcMicros(), kYear1900UtcMicros);
}
