// The consent state, the analytics front's gate and names, the consent
// scene's language and the year list of the age screen.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/store/Store.h"
#include "platform/Analytics.h"
#include "platform/Consent.h"
#include "services/analytics/AppsFlyerObjectScript.h"
#include "services/analytics/EventLogManager.h"
#include "services/cloud/FirebaseSve.h"
#include "startup/consent/GDPRController.h"
#include "startup/consent/LocalizationManager.h"
#include "startup/consent/NeutralAgeScreenController.h"
#include "tests/core/StoreFixture.h"

namespace {
std::vector<std::string> Sent() {
  std::vector<std::string> out;
  for (auto& r : platform::EventRecord::TakeNew())
    out.push_back(r.value("service", "") + ":" + r.value("kind", "") + ":" + r.value("name", ""));
  return out;
}
void Frames(int n) {
  for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0 / 60);
}
}  // namespace

using Consent = StoreFixture;

// It works when a child or a player with no age yet sends only the
// attribution events, and anyone of 13 or more sends everything.
TEST_F(Consent, StoredAgeDecidesWhatReachesAnalytics) {
  struct Case { std::optional<int> age; bool child; };
  for (Case c : {Case{std::nullopt, true}, {12, true}, {13, false}, {15, false}, {17, false}, {18, false}}) {
    SCOPED_TRACE(c.age ? std::to_string(*c.age) : "none");
    Reopen();
    if (c.age) engine::Store::SetInt("userAgePrefsKey", *c.age);
    EXPECT_EQ(GDPRController::IsUserUnderAge(), c.child);
    EXPECT_EQ(GDPRController::UserAge(), c.age.value_or(0));
    auto* m = engine::GameObject::Create("EventLogManager")->AddComponent<EventLogManager>();
    engine::GameObject::Create("FirebaseSve")->AddComponent<FirebaseSve>()->initialized = true;
    platform::EventRecord::TakeNew();
    m->LogujFirebase("Level up: 5/30");
    m->LogujFirebaseLevel("2", "10", "1");
    m->LogEventForCurrentSessionEarnings(0.5f);
    m->SetUserProperty("total_rev_property", "1");
    m->LogujStartVideoReklameMiniGames("minigames7");
    m->LogujAppsFlyer("a b:c/d");
    m->LogPaidAdImpressionEvent("1", "USD", "0", "unit", "net");
    std::vector<std::string> always = {"attribution:event:a_b_cd", "analytics:event:paid_ad_impression"};
    std::vector<std::string> adult = {"analytics:event:Level_up__530", "analytics:event:level",
                                      "analytics:event:ltv_total", "analytics:user_property:total_rev_property",
                                      "analytics:event:rw_Zerid_ori_Vada_start"};
    std::vector<std::string> want = c.child ? always : adult;
    if (!c.child) want.insert(want.end(), always.begin(), always.end());
    EXPECT_EQ(Sent(), want);

    // The attribution start reads the stored age on every launch.
    engine::GameObject::Create("Attribution")->AddComponent<AppsFlyerObjectScript>();
    Frames(1);
    auto* a = platform::OfflineAttributionOrNull();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Consent().subjectToRules, c.child);
  }
}

TEST_F(Consent, NamesAreCleanedForEachService) {
  EXPECT_EQ(EventLogManager::FirebaseSafeString("Level up: 5/30"), "Level_up__530");
  EXPECT_EQ(EventLogManager::AppsFlyerSafeString("a b:c/d.e"), "a_b_cd.e");
  EXPECT_EQ(EventLogManager::MiniIgraVideoDogadjaj("minigames3"), "");
  EXPECT_EQ(EventLogManager::MiniIgraVideoDogadjaj("minigames7"), "rw_Zerid_ori_Vada_start");
}

TEST_F(Consent, SystemLocaleGivesTheConsentLanguage) {
  using L = LocalizationManager::LaguageEnums;
  struct Case { const char* kod; L jezik; };
  for (Case c : {Case{"pt_BR", L::pt}, {"he", L::en}, {"ar", L::ar}, {"nb", L::nb}, {"EN", L::en}, {"", L::en}})
    EXPECT_EQ(LocalizationManager::JezikZaKod(c.kod), c.jezik) << c.kod;
}

// It works when the year list of 2026 holds 1900..2026 with the placeholder
// between 2007 and 2008, and each year gives the age before its birthday.
TEST_F(Consent, YearListOf2026) {
  auto* o = engine::GameObject::Create("Age");
  auto* s = o->AddComponent<NeutralAgeScreenController>();
  s->endYear = 2026;
  for (int i = 0; i < 4; ++i) {  // an even count still works
    auto* slot = engine::GameObject::Create("Slot");
    slot->transform().SetParent(&o->transform());
    s->TransformsArray.emplace_back(slot);
  }
  s->Start();
  EXPECT_EQ(s->yearRange, 128);
  EXPECT_EQ(s->ReturnStringValueForIndex(s->initialIndex), "----");
  EXPECT_FALSE(s->ConfirmEnabled());
  struct Case { int pomak; const char* godina; int age; };
  for (Case c : {Case{-1, "2007", 18}, {1, "2008", 17}, {6, "2013", 12}, {5, "2012", 13}}) {
    int k = s->initialIndex + c.pomak;
    EXPECT_EQ(s->ReturnStringValueForIndex(k), c.godina);
    EXPECT_EQ(s->AgeForIndex(k), c.age) << c.godina;
  }
  EXPECT_EQ(s->ReturnStringValueForIndex(0), "1900");
  EXPECT_EQ(s->ReturnStringValueForIndex(-1), "2026");   // below 1900 wraps to 2026
  EXPECT_EQ(s->ReturnStringValueForIndex(128), "1900");  // and back
}

// It works when the form shows only while consent is required, the next
// scene is asked for once, and a dismissed form is not shown again.
TEST_F(Consent, FormOnlyWhenRequiredAndOneContinue) {
  struct Case { const char* ime; bool regija; bool greska; int forme; };
  for (Case c : {Case{"error", true, true, 0}, {"not required", false, false, 0}, {"required", true, false, 1}}) {
    SCOPED_TRACE(c.ime);
    Reopen();
    engine::Store::SetInt("userAgePrefsKey", 30);
    auto* off = platform::OfflineConsentOrNull();
    ASSERT_NE(off, nullptr);
    off->SetInRegulatedRegion(c.regija);
    if (c.greska) off->SetErrors("down", std::nullopt, std::nullopt);
    auto* g = engine::GameObject::Create("GDPR")->AddComponent<GDPRController>();
    g->sceneToLoadIndex = 99;  // no such scene: the ask is what counts
    Frames(8);
    EXPECT_FALSE(g->gotoappOnce);
    EXPECT_EQ(off->FormsShown(), c.forme);
    g->ContinueToApp();
    Frames(8);
    EXPECT_EQ(off->FormsShown(), c.forme);
  }
}
