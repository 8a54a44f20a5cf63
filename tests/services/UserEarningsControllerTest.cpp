// Revenue totals and milestones, sessions and the time in the app, the
// conversions to dollars and the daily rates download.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/values/DateTime.h"
#include "engine/values/WallClock.h"
#include "platform/Analytics.h"
#include "services/analytics/CurrencyConversationHelper.h"
#include "services/analytics/EventLogManager.h"
#include "services/analytics/UserEarningsController.h"
#include "services/cloud/FirebaseSve.h"
#include "tests/core/StoreFixture.h"
#include "tests/services/ServiceFrames.h"
#include "tests/support/LoopbackServer.h"

namespace {
using UEC = UserEarningsController;

void Frames(int n) { ServiceFrames(n); }

// Names of the analytics events sent since the last call.
std::vector<std::string> Events() {
  std::vector<std::string> out;
  for (auto& r : platform::EventRecord::TakeNew())
    if (r.value("service", "") == "analytics" && r.value("kind", "") == "event") out.push_back(r.value("name", ""));
  return out;
}

// Every test here starts from a set wall clock, because session length and the age of the rates
// are both measured against it. Tests move it with Advance instead of waiting.
class Earnings : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    engine::WallClock::Set(1'798'000'000'000'000);
  }
  void TearDown() override {
    // The wall clock is shared by the whole process; left set, it would carry over into later
    // tests.
    engine::WallClock::UseSystem();
    StoreFixture::TearDown();
  }
  // An adult player's front and an earnings controller that downloads from
  // `url` (nothing answers by default).
  UEC& Start(const std::string& url = "http://127.0.0.1:9/rates") {
    // Without a stored age of 13 or more the front holds back the revenue events, and the
    // milestone checks would see nothing.
    PlayerPrefs::SetInt("userAgePrefsKey", 30);
    engine::GameObject::Create("EventLogManager")->AddComponent<EventLogManager>();
    // Marked ready by hand, so events go out without waiting for remote settings.
    engine::GameObject::Create("FirebaseSve")->AddComponent<FirebaseSve>()->initialized = true;
    auto* o = engine::GameObject::Create("UserEarningsController");
    auto* c = o->AddComponent<UEC>();
    // Set before the first frame runs, so no frame sees the controller with another address.
    c->ratesUrl = url;
    Frames(1);
    // Drops whatever the start itself logged; the tests then see only their own events.
    Events();
    return *c;
  }
};

TEST_F(Earnings, PaidAdsAddUpAndEachMilestonePastTheTotalIsLoggedOnce) {
  UEC& c = Start();
  // The running total goes 0.04, 0.05, 0.12, 0.12, 0.62. The step to 0.12 passes two floors at
  // once and logs both, and adding 0 afterwards repeats neither.
  struct Step { float amount; std::vector<std::string> logged; };
  // The total must pass a floor: reaching 0.05 exactly logs nothing.
  for (Step s : {Step{0.04f, {}}, {0.01f, {}}, {0.07f, {"ltv_0005", "ltv_0010"}}, {0.0f, {}}, {0.5f, {"ltv_0050"}}}) {
    UEC::addNewUserEarningsEvent().Raise(s.amount, true);
    EXPECT_EQ(Events(), s.logged) << s.amount;
  }
  EXPECT_NEAR(PlayerPrefs::GetFloat("USER_TOTAL_EARNINGS_PREFS_KEY"), 0.62f, 1e-5);
  EXPECT_NEAR(PlayerPrefs::GetFloat("USER_ADS_EARNINGS_PREFS_KEY"), 0.62f, 1e-5);
  // The flag says whether the money came from ads: false raises the total to 0.72 and leaves the
  // ads sum at 0.62.
  UEC::addNewUserEarningsEvent().Raise(0.1f, false);
  EXPECT_NEAR(PlayerPrefs::GetFloat("USER_TOTAL_EARNINGS_PREFS_KEY"), 0.72f, 1e-5);
  EXPECT_NEAR(PlayerPrefs::GetFloat("USER_ADS_EARNINGS_PREFS_KEY"), 0.62f, 1e-5);
  // The property is text and compared exactly, so float noise in the sum must not show in it.
  EXPECT_EQ(platform::OfflineAnalyticsOrNull()->UserProperties().at(UEC::rev_property_name), "0.72");
  EXPECT_TRUE(PlayerPrefs::HasKey("logFloorPrefsKeyPrefix_ltv_0050"));
  EXPECT_FALSE(PlayerPrefs::HasKey("logFloorPrefsKeyPrefix_ltv_0100"));

  // Each pause logs the session's revenue and starts it again.
  platform::EventRecord::TakeNew();
  c.OnApplicationPause(true);
  auto sent = platform::EventRecord::TakeNew();
  // An assert, since the lines below index both records. It counts records of every service, so
  // the pause may send nothing else.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].value("name", ""), "ltv_total");
  EXPECT_NEAR(sent[0]["params"][0][1].get<double>(), 0.72, 1e-5);
  EXPECT_EQ(sent[1].value("name", ""), "ltv_adrevenue");
  EXPECT_NEAR(sent[1]["params"][0][1].get<double>(), 0.62, 1e-5);
  EXPECT_EQ(c.currentSessionRevenue, 0.0f);
  EXPECT_EQ(c.currentSessionRevenueForAds, 0.0f);
}

TEST_F(Earnings, TwentySecondsAwayKeepTheSessionAndFortyStartANewOne) {
  UEC& c = Start();
  EXPECT_EQ(PlayerPrefs::GetInt("SessionsCount"), 1);
  struct Away { double seconds; int sessions; };
  // The absences run on one controller, so the counts build up. The limit lies between 29 and 31
  // seconds.
  for (Away a : {Away{20, 1}, {40, 2}, {29, 2}, {31, 3}}) {
    engine::WallClock::Advance(10);
    c.OnApplicationFocus(false);
    engine::WallClock::Advance(a.seconds);
    c.OnApplicationFocus(true);
    EXPECT_EQ(PlayerPrefs::GetInt("SessionsCount"), a.sessions) << a.seconds;
  }
  // Time in the app: a short absence counts into its session, a long one
  // does not (10 + 20 + 10, then 10 + 29 + 10).
  EXPECT_NEAR(std::stod(PlayerPrefs::GetString("TimeSpentInApplication")), 89, 0.5);
}

TEST_F(Earnings, PricesConvertThroughTheBuiltInRatesUntilOthersAreStored) {
  // An amount is divided by its own rate per euro and multiplied by the dollar's: 0.8571 pounds
  // are one euro, hence 1.0842 dollars. An unknown or empty code gives 0.
  struct Case { const char* code; float value; float usd; };
  for (Case k : {Case{"EUR", 10, 10.842f}, {"USD", 3, 3}, {"GBP", 0.8571f, 1.0842f}, {"XXX", 5, 0}, {"", 5, 0}})
    EXPECT_NEAR(CurrencyConversationHelper::ReturnPriceInUSDollars(k.code, k.value), k.usd, 1e-3) << k.code;
  EXPECT_TRUE(PlayerPrefs::HasKey("json_currency_prefs_key"));

  EXPECT_FALSE(CurrencyConversationHelper::Kursevi("<html>502</html>"));
  // A dollar rate given as text refuses the whole document, while another entry that is no number,
  // like the note below, is just left out.
  EXPECT_FALSE(CurrencyConversationHelper::Kursevi(R"({"rates": {"EUR": 1, "USD": "1.1"}})"));
  EXPECT_FALSE(CurrencyConversationHelper::Kursevi(R"({"rates": [1, 2]})"));
  auto k = CurrencyConversationHelper::Kursevi(R"({"rates": {"EUR": 1, "USD": 2, "note": "x"}})");
  ASSERT_TRUE(k);
  EXPECT_EQ(k->size(), 2u);
}

// It works when an error page from the rates address leaves the stored
// rates and their time as they were, and a rates document replaces them.
TEST_F(Earnings, OnlyARatesDocumentFromTheServerReplacesTheStoredRates) {
  const std::string good = R"({"base": "EUR", "rates": {"EUR": 1, "USD": 2}})";
  // The second answer has status 200 but no dollar rate, so the status alone must not be enough to
  // store it.
  LoopbackServer server({{"/error", Response("500 Internal Server Error", "<html>down for maintenance</html>")},
                         {"/norates", Response("200 OK", R"({"rates": {"EUR": 1}})")},
                         {"/rates", Response("200 OK", good)}});
  PlayerPrefs::SetString("json_currency_prefs_key", "old");
  // Two days old, so a download is due in each case. The successful case comes last because it
  // renews this time.
  const std::string oldTime = engine::DateTime::Now().AddSeconds(-2 * 86400).ToStoredText();
  PlayerPrefs::SetString("currency_fetch_success_time_prefs_key", oldTime);
  struct Case { const char* path; bool stored; };
  for (Case k : {Case{"/error", false}, {"/norates", false}, {"/rates", true}}) {
    SCOPED_TRACE(k.path);
    auto* c = &Start(server.Url(k.path));
    ASSERT_TRUE(c->TrebaOsveziti());
    int before = server.connections();
    // Waits for a new connection and then for the download to end, at most 400 rounds. The sleep
    // gives the real socket time that simulated frames do not.
    for (int i = 0; i < 400 && (server.connections() == before || c->SkidaKurseve()); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(PlayerPrefs::GetString("json_currency_prefs_key"), k.stored ? good : "old");
    EXPECT_EQ(PlayerPrefs::GetString("currency_fetch_success_time_prefs_key") != oldTime, k.stored);
    // The next case creates objects with the same names, so these go first and a frame runs in
    // between.
    engine::Destroy(c->gameObject());
    engine::Destroy(*engine::GameObject::Find("EventLogManager"));
    engine::Destroy(*engine::GameObject::Find("FirebaseSve"));
    Frames(1);
  }
  // Fresh rates are not asked for again within the day.
  auto& c = Start(server.Url("/rates"));
  // Relies on the time stored by the last case above.
  EXPECT_FALSE(c.TrebaOsveziti());
}

}  // namespace
