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
#include "engine/base/Log.h"
#include "engine/ui/RichText.h"
#include "startup/consent/AgeDetectionCanvas.h"
#include "startup/consent/ClickableText.h"
#include "startup/consent/GDPRBridge.h"
#include "services/cloud/FirebaseSve.h"
#include "startup/consent/GDPRController.h"
#include "startup/consent/PrivacyPolicyLinkedText.h"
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

// It works when consent already obtained loads a form without showing it.
TEST_F(Consent, ObtainedConsentShowsNoForm) {
  engine::Store::SetInt("userAgePrefsKey", 30);
  auto* off = platform::OfflineConsentOrNull();
  ASSERT_NE(off, nullptr);
  off->SetInRegulatedRegion(true);
  engine::GameObject::Create("GDPR")->AddComponent<GDPRController>()->sceneToLoadIndex = 99;
  Frames(8);
  ASSERT_EQ(off->Status(), platform::ConsentStatus::Obtained);
  auto* g = engine::GameObject::Create("GDPR2")->AddComponent<GDPRController>();
  g->sceneToLoadIndex = 99;
  Frames(8);
  EXPECT_FALSE(g->gotoappOnce);
  EXPECT_TRUE(GDPRController::isFormAvailable);
  EXPECT_EQ(off->FormsShown(), 1);
}

// It works when the consent paragraph gets both links in and a tap acts
// only on a link, and a tapped character names the word around it.
TEST_F(Consent, LinkedParagraphAndTappedWords) {
  std::string p = PrivacyPolicyLinkedText::Paragraph("Read {{TERMS_OF_USE}} and {{PRIVACY_POLICY}}.", "Privacy", "Terms");
  EXPECT_EQ(p,
            "Read <#80ff80><link=\"terms_of_services_id\"><u>Terms</u></link></color > and "
            "<#80ff80><link=\"privacy_policy_id\"><u>Privacy</u></link></color >.");
  engine::RichText shown = engine::RichText::Parse(p, true);
  EXPECT_EQ(shown.ShownUtf8(), "Read Terms and Privacy.");
  EXPECT_EQ(shown.links, (std::vector<std::string>{"terms_of_services_id", "privacy_policy_id"}));

  auto* t = engine::GameObject::Create("Linked")->AddComponent<PrivacyPolicyLinkedText>();
  std::vector<std::string> opened;
  t->privacyPolicyClicked = [&] { opened.push_back("privacy"); };
  t->termsOfServicesClicked = [&] { opened.push_back("terms"); };
  for (const char* id : {"", "terms_of_services_id", "other", "privacy_policy_id"}) t->LinkClicked(id);
  EXPECT_EQ(opened, (std::vector<std::string>{"terms", "privacy"}));

  EXPECT_EQ(ClickableText::WordAround(U"tap the word", 5), U"the");
  EXPECT_EQ(ClickableText::WordAround(U"tap the word", 3), U"");
  EXPECT_EQ(ClickableText::WordAround(U"tap", 9), U"");
}

// It works when the simple age scroller says whether the year is under 13.
TEST_F(Consent, AgeDetectionCanvasSaysUnderThirteen) {
  auto* s = engine::GameObject::Create("Age")->AddComponent<AgeDetectionCanvas>();
  s->endYear = 2026;
  for (int i = 0; i < 3; ++i) s->TransformsArray.emplace_back(engine::GameObject::Create("Slot"));
  s->Start();
  EXPECT_EQ(s->ReturnStringValueForIndex(s->initialIndex), "----");
  EXPECT_EQ(s->ReturnStringValueForIndex(s->initialIndex - 1), "2012");
  EXPECT_EQ(s->ReturnStringValueForIndex(s->initialIndex + 1), "2013");
  EXPECT_FALSE(s->UnderInitialAge(s->initialIndex - 1));
  EXPECT_TRUE(s->UnderInitialAge(s->initialIndex + 1));
  engine::Log::Clear();
  s->currentIndex = s->initialIndex + 1;
  s->ConfirmBtnClicked();
  auto lines = engine::Log::Take();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().text, "User is under initialAge");
}

// It works when the second consent path's answers reach the callbacks kept
// with the last request, and none comes without the library.
TEST_F(Consent, BridgeAnswersReachTheLastRequest) {
  std::vector<std::string> got;
  GDPRBridge::RequestGDPRStatus(
      true, [&] { got.push_back("accepted"); }, [&] { got.push_back("not required"); },
      [&] { got.push_back("own form"); });
  GDPRBridge::PresentCustomGdprFormIfNeeded();
  GDPRBridge::GoogleFormAccepted();
  GDPRBridge::RequestGDPRStatus(false, {}, [&] { got.push_back("second"); }, {});
  GDPRBridge::GoogleFormAccepted();
  GDPRBridge::GoogleFormNotRequired();
  EXPECT_EQ(got, (std::vector<std::string>{"own form", "accepted", "second"}));
}
