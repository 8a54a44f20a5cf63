/*
 * Drives full-screen, native and in-scene ads and the consent form through their offline services
 * and checks which callbacks arrive, and when. An ad test asks for an ad, lets frames run past the
 * load time, drains the service's thread and then compares what a Recorder collected with the
 * expected events. The Recorder is written on that thread and read on the test's, so it locks. The
 * consent and in-scene tests need no draining: they look at their callbacks right after running
 * frames.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "engine/base/Commands.h"
#include "engine/core/Json.h"
#include "platform/Ads.h"
#include "platform/Consent.h"
#include "platform/InSceneAds.h"
#include "platform/Settings.h"
#include "platform/WebOpener.h"
#include "tests/platform/PlatformTest.h"

using namespace platform;

namespace {
// What arrived from the service's thread, in order.
struct Recorder {
  std::mutex mutex;
  std::vector<std::string> seen;
  // Holds one id per entry of seen, at the same index, telling which thread delivered that event.
  std::vector<std::thread::id> threads;
  void operator()(const std::string& what) {
    std::lock_guard lock(mutex);
    seen.push_back(what);
    threads.push_back(std::this_thread::get_id());
  }
  // Returns a copy made under the lock, so the caller can compare it while more events may still
  // come in.
  std::vector<std::string> Seen() {
    std::lock_guard lock(mutex);
    return seen;
  }
};
}  // namespace

class AdsTest : public PlatformTest {
 protected:
  // Frames until the service's thread has delivered what became due.
  void Settle(double seconds) {
    // Time has to pass first, since Drain can only wait for callbacks that are already due.
    Frames(seconds);
    // A failed ASSERT leaves Settle alone; the test that called it carries on.
    ASSERT_TRUE(OfflineAdsOrNull()->Drain());
  }
  // Gives back the loaded ad, or null when the load failed; either way the result is also recorded
  // in rec.
  std::shared_ptr<FullScreenAd> Load(AdFormat f, Recorder& rec) {
    std::shared_ptr<FullScreenAd> got;
    std::mutex m;
    Ads().LoadFullScreen(f, Settings::Current().AdUnit("rewarded"),
                         [&](std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& e) {
                           std::lock_guard lock(m);
                           got = ad;
                           rec(e ? "load failed " + e->message : "loaded");
                         });
    // The callback writes to locals of this function, so it has to run before Load returns.
    // Waiting 0.2 s beyond the load time and then draining brings that about.
    Settle(OfflineAds::kLoadSeconds + 0.2);
    std::lock_guard lock(m);
    return got;
  }
  // Each handler keeps a reference to rec, so the recorder has to outlive the ad's last event. A
  // payment is written as micros and currency: 12000 micros in USD reads "paid 12000 USD".
  static FullScreenEvents Events(Recorder& rec) {
    FullScreenEvents e;
    e.opened = [&rec] { rec("opened"); };
    e.closed = [&rec] { rec("closed"); };
    e.impression = [&rec] { rec("impression"); };
    e.clicked = [&rec] { rec("clicked"); };
    e.failedToShow = [&rec](const std::string& m) { rec("failed " + m); };
    e.paid = [&rec](const AdValue& v) { rec("paid " + std::to_string(v.micros) + " " + v.currency); };
    return e;
  }
};

TEST_F(AdsTest, RewardedAdEventsArriveInOrderWithTheRewardOnTheServiceThread) {
  Recorder rec;
  Ads().SetRequestConfiguration({std::nullopt, "PG"});
  EXPECT_EQ(Ads().RequestConfiguration().maxContentRating, "PG");
  Ads().Initialize([&] { rec("initialised"); });
  auto ad = Load(AdFormat::Rewarded, rec);
  ASSERT_TRUE(ad);
  EXPECT_TRUE(ad->CanShow());
  ad->SetEvents(Events(rec));
  ad->Show([&](const AdReward& r) { rec("reward " + r.type); });
  // A tenth of a second is enough to open the ad but not to finish it, so it still counts as
  // showing; the next Settle takes it past its end.
  Settle(0.1);
  EXPECT_TRUE(OfflineAdsOrNull()->Showing());
  Settle(OfflineAds::kShowSeconds);
  EXPECT_FALSE(OfflineAdsOrNull()->Showing());
  // Comparing the whole list catches a changed order as well as a missing or repeated event. The
  // reward has to come before closed.
  EXPECT_EQ(rec.Seen(), (std::vector<std::string>{"initialised", "loaded", "opened", "impression", "paid 12000 USD",
                                                  "reward coins", "closed"}));
  // Holds for every callback so far, from initialised to closed: none may run on the test's own
  // thread.
  for (auto id : rec.threads) EXPECT_NE(id, std::this_thread::get_id());

  // An ad is shown once.
  ad->Show();
  // The handlers set before the first Show still apply, so the refusal lands in the same recorder.
  Settle(0.1);
  EXPECT_EQ(rec.Seen().back(), "failed The ad has already been shown.");
}

TEST_F(AdsTest, ClosedEarlyPaysNoRewardAndNoFillFailsTheLoad) {
  RegisterCommands();
  Recorder rec;
  // Makes the offline ad end without a reward; it still opens and closes as usual.
  EXPECT_EQ(engine::Commands::Run("ads reward no")["ok"], true);
  auto ad = Load(AdFormat::Rewarded, rec);
  ASSERT_TRUE(ad);
  ad->SetEvents(Events(rec));
  ad->Show([&](const AdReward&) { rec("reward"); });
  Settle(OfflineAds::kShowSeconds + 0.2);
  EXPECT_EQ(rec.Seen().back(), "closed");
  // Count matches whole strings, which works because this test's callback records a bare "reward"
  // without the type.
  EXPECT_EQ(std::count(rec.seen.begin(), rec.seen.end(), "reward"), 0);

  EXPECT_EQ(engine::Commands::Run("ads fill off")["ok"], true);
  EXPECT_FALSE(Load(AdFormat::Interstitial, rec));
  EXPECT_EQ(rec.Seen().back(), "load failed No fill.");
  EXPECT_EQ(engine::Commands::Run("ads fill maybe")["ok"], false);
}

TEST_F(AdsTest, WindowPresenterDecidesWhenTheAdEndsAndOnlyOneShowsAtATime) {
  Recorder rec;
  // Receives the callback that the service hands to the presenter. Calling it ends the ad, and
  // true earns the reward.
  std::function<void(bool)> finish;
  AdCard shown{};
  OfflineAdsOrNull()->SetPresenter([&](const AdCard& card, std::function<void(bool)> f) {
    shown = card;
    finish = std::move(f);
  });
  auto first = Load(AdFormat::Rewarded, rec);
  auto second = Load(AdFormat::Interstitial, rec);
  ASSERT_TRUE(first && second);
  first->SetEvents(Events(rec));
  second->SetEvents(Events(rec));
  first->Show([&](const AdReward&) { rec("reward"); });
  // There is no Settle before this check, so the presenter has to be called before Show returns.
  ASSERT_TRUE(finish);
  EXPECT_TRUE(shown.rewarded);
  second->Show();
  Settle(OfflineAds::kShowSeconds * 2);  // no countdown of our own while the window shows it
  EXPECT_EQ(rec.Seen().back(), "failed Another ad is already showing.");
  finish(true);
  finish(false);  // a second close changes nothing
  ASSERT_TRUE(OfflineAdsOrNull()->Drain());
  auto seen = rec.Seen();
  // Had the second finish counted, another closed would have pushed the reward out of the last two
  // entries.
  EXPECT_EQ(std::vector<std::string>(seen.end() - 2, seen.end()), (std::vector<std::string>{"reward", "closed"}));
}

TEST_F(AdsTest, NativeAdGivesItsAssetsAndPaysOnceOnItsFirstRegisteredView) {
  Recorder rec;
  std::shared_ptr<NativeAd> ad;
  Ads().LoadNative(Settings::Current().AdUnit("native_bubble"),
                   {[&](std::shared_ptr<NativeAd> a) { ad = a; rec("loaded"); },
                    [&](const AdError& e) { rec("failed " + e.message); }, [&] { rec("clicked"); }});
  Settle(OfflineAds::kLoadSeconds + 0.2);
  ASSERT_TRUE(ad);
  EXPECT_FALSE(ad->Headline().empty());
  ASSERT_TRUE(ad->Icon());
  // 128 by 128 pixels at four bytes each make 65536 bytes.
  EXPECT_EQ(ad->Icon()->rgba.size(), 128u * 128u * 4u);
  ASSERT_EQ(ad->Images().size(), 1u);
  EXPECT_EQ(ad->Images()[0].width, 1200);
  // Has to be set before the first asset is registered, because that registration is what pays.
  ad->SetPaid([&](const AdValue& v) { rec("paid " + std::to_string(v.micros)); });

  // An empty object name is refused. The two registrations after it succeed, yet only one payment
  // is recorded.
  EXPECT_FALSE(ad->RegisterAsset(NativeAsset::Headline, ""));
  EXPECT_TRUE(ad->RegisterAsset(NativeAsset::CallToAction, "Install1Dugme"));
  EXPECT_TRUE(ad->RegisterImages({"bigImage1DijalogSaSlikom"}));
  ad->Click("Install1Dugme");
  // A click on a name that was never registered is ignored: it records no second clicked and opens
  // no second page.
  ad->Click("notRegistered");
  ASSERT_TRUE(OfflineAdsOrNull()->Drain());
  EXPECT_EQ(rec.Seen(), (std::vector<std::string>{"loaded", "paid 1500", "clicked"}));
  EXPECT_EQ(OfflineWebOrNull()->Opened().size(), 1u);

  OfflineAdsOrNull()->SetRefuseRegistration(true);
  EXPECT_FALSE(ad->RegisterAsset(NativeAsset::Icon, "logoImage1DijalogSaSlikom"));

  // Told to serve an ad without pictures, it does; the game decides what to do with it.
  NativeAdContent bare;
  OfflineAdsOrNull()->SetNativeContent(bare);
  Ads().LoadNative("unit", {[&](std::shared_ptr<NativeAd> a) { ad = a; }, {}, {}});
  Settle(OfflineAds::kLoadSeconds + 0.2);
  EXPECT_FALSE(ad->Icon());
  EXPECT_TRUE(ad->Images().empty());
}

using ConsentTest = PlatformTest;

TEST_F(ConsentTest, RequiredOnlyWhereTheRulesApplyAndShowingTheFormObtainsIt) {
  // The last two rows differ only in the request's first flag, which turns Required into
  // NotRequired inside a regulated region. The second row gets Required outside such a region
  // through its second flag, the 1 and the listed hash.
  struct Case { ConsentRequest request; bool regulated; ConsentStatus expect; } cases[] = {
      {{false, false, 0, {}}, false, ConsentStatus::NotRequired},
      {{false, true, 1, {"hash"}}, false, ConsentStatus::Required},
      {{true, false, 0, {}}, true, ConsentStatus::NotRequired},
      {{false, false, 0, {}}, true, ConsentStatus::Required}};
  for (auto& c : cases) {
    // Clears the status the previous case reached. It comes before the region is set, so that it
    // cannot undo it.
    engine::ProcessState::ResetAll();
    OfflineConsentOrNull()->SetInRegulatedRegion(c.regulated);
    // The outer optional tells whether the callback ran, the inner one holds its error. Empty
    // before the frame means not called yet; an empty inner value afterwards means no error.
    std::optional<std::optional<std::string>> updated;
    Consent().Update(c.request, [&](const std::optional<std::string>& e) { updated = e; });
    EXPECT_FALSE(updated);
    Frame();
    ASSERT_TRUE(updated);
    EXPECT_FALSE(*updated);
    EXPECT_EQ(Consent().Status(), c.expect);
    EXPECT_EQ(Consent().IsFormAvailable(), c.expect == ConsentStatus::Required);
  }
  // Carries on from the last case, which left the status at Required, so there is a form to load.
  std::shared_ptr<ConsentForm> form;
  Consent().LoadForm([&](std::shared_ptr<ConsentForm> f, const std::optional<std::string>&) { form = f; });
  Frame();
  ASSERT_TRUE(form);
  bool shown = false;
  form->Show([&](const std::optional<std::string>& e) { shown = !e; });
  Frame();
  EXPECT_TRUE(shown);
  EXPECT_EQ(Consent().Status(), ConsentStatus::Obtained);
  EXPECT_TRUE(Consent().IsFormAvailable());

  OfflineConsentOrNull()->SetErrors("update failed", "load failed", std::nullopt);
  std::optional<std::string> err;
  Consent().LoadForm([&](std::shared_ptr<ConsentForm> f, const std::optional<std::string>& e) { form = f; err = e; });
  Frame();
  // The variable still held the form shown above, so null proves that the failed load called back
  // and replaced it.
  EXPECT_FALSE(form);
  EXPECT_EQ(err, "load failed");
}

using InSceneAdsTest = PlatformTest;

TEST_F(InSceneAdsTest, ReadyAfterTheDownloadUnlessThereIsNoFill) {
  std::vector<std::string> ready;
  InSceneAds().SetReadyCallback([&](const std::string& m) { ready.push_back(m); });
  EXPECT_FALSE(InSceneAds().IsStarted());
  InSceneAds().Start();
  EXPECT_TRUE(InSceneAds().IsStarted());
  Frames(1);
  EXPECT_TRUE(ready.empty());
  Frames(OfflineInSceneAds::kDownloadSeconds);
  EXPECT_EQ(ready.size(), 1u);
  InSceneAds().SetPaused(true);
  EXPECT_TRUE(InSceneAds().IsPaused());

  // After the reset the callback is set and Start is called again, since the second half begins
  // with fresh services.
  engine::ProcessState::ResetAll();
  ready.clear();
  RegisterCommands();
  engine::Commands::Run("ads fill off");
  InSceneAds().SetReadyCallback([&](const std::string& m) { ready.push_back(m); });
  InSceneAds().Start();
  // Waits twice as long as a download takes, so an empty list means no message and not merely a
  // late one.
  Frames(OfflineInSceneAds::kDownloadSeconds * 2);
  EXPECT_TRUE(ready.empty());
}
