/*
 * Start-up runs as a chain of flags: a platform callback raises one, and Update clears it and
 * takes the next step, from the defaults through fetch and activation to reading the settings.
 * Success and failure both end in ZavrsiPocetak, so the ads get their signal either way. The
 * segmentation answer and the database fill come in through flags of the same kind. The sending
 * methods return at once until start-up is over, so what is sent earlier is lost, not queued.
 */
#include "services/cloud/FirebaseSve.h"

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/formats/XmlDocument.h"
#include "platform/Analytics.h"
#include "platform/CloudFunctions.h"
#include "platform/NetworkTime.h"
#include "platform/RemoteConfig.h"
#include "platform/Settings.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/EventLogManager.h"

using engine::Log;
using K = Konstante;

namespace {
// Native in place of an interstitial at that place; once set, it stays.
void NativnaZamena(bool& flag, const char* kljuc) {
  // A flag already true stays true whatever the later text is. The comparison is exact, so
  // "native" leaves the flag as it was.
  flag = flag || platform::RemoteConfig().Text(kljuc) == "Native";
}

void SegmentacioniDogadjaj(const std::string& ime) {
  if (auto* e = EventLogManager::instance.get()) {
    e->LogujFlurryDogadjaj(ime);
    e->LogujAppsFlyer(ime);
  }
}
}  // namespace

// With these values no NativnaZamena call raises a flag, since each ad type is "Interstitial", and
// the segmentation call is allowed.
nlohmann::json FirebaseSve::Podrazumevano() {
  return {{"ad_type_dailybonus", "Interstitial"}, {"ad_type_lvl_up", "Interstitial"},
          {"ad_type_makeup", "Interstitial"},     {"ad_type_minigames", "Interstitial"},
          {"ad_type_minigames_AB", "Interstitial"}, {"ad_type_shower", "Interstitial"},
          {"ad_type_sleep", "Interstitial"},      {"ad_type_teeth", "Interstitial"},
          {"ad_type_ulaz", "Interstitial"},       {"churn", false},
          {"cloud_function_enabled", true},       {"new_native_AB", "v1"},
          {"new_native_bedroom_type", "A"},       {"new_native_living_type", "A"},
          {"user_country", "low_country"}};
}

void FirebaseSve::Awake() {
  // A duplicate leaves before it touches the slot or starts any service, so the first hub and its
  // progress stay in place.
  if (firebaseSve && firebaseSve.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  firebaseSve = this;
  engine::DontDestroyOnLoad(&gameObject());
  if (initialized) return;
  // The callback only raises a flag on success; a failed check ends start-up here, with
  // mDatabaseRef still empty.
  platform::Analytics().CheckReady(life_.Guard([this](bool ready) {
    if (ready) initializeFirebaseRemoteConfig = true;
    else Neuspeh("Could not resolve all Firebase dependencies");
  }));
  platform::NetworkTime().Refresh();
}

void FirebaseSve::OnDestroy() { firebaseSve.Clear(this); }

// Each flag is cleared before its step runs, so a callback that answers within the step can raise
// a flag without having it wiped afterwards. The blocks stand in the order of the chain, which
// lets a quick answer be taken up in the same frame.
void FirebaseSve::Update() {
  if (initializeFirebaseRemoteConfig) {
    initializeFirebaseRemoteConfig = false;
    mDatabaseRef = platform::DbRef();
    // The outcome is ignored: the fetch goes ahead even when setting the defaults failed.
    platform::RemoteConfig().SetDefaults(Podrazumevano(),
                                         life_.Guard([this](const platform::TaskOutcome&) { fetchDataAsync = true; }));
  }
  if (fetchDataAsync) {
    fetchDataAsync = false;
    Log::Debug("Fetching data...");
    platform::RemoteConfig().Fetch(life_.Guard([this](const platform::TaskOutcome& o) { ProveriFetch(o); }));
  }
  if (fetchRemoteConfigData) {
    fetchRemoteConfigData = false;
    ProcitajPodesavanja();
  }
  // One of the two per frame: if both flags are up, the answer is handled now and the fill starts
  // on the next Update.
  if (cloudFunctionFetchComplete) {
    cloudFunctionFetchComplete = false;
    OdgovorSegmentacije();
  } else if (populateFirestoreDatabase) {
    populateFirestoreDatabase = false;
    StartCoroutine("PopuniBazu", PopuniBazu());
  }
}

void FirebaseSve::ProveriFetch(const platform::TaskOutcome& outcome) {
  auto status = platform::RemoteConfig().LastFetchStatus();
  // Both the task and the recorded fetch status must report success. Otherwise nothing is copied,
  // and Konstante keeps the values it had.
  if (!outcome.Succeeded() || status != platform::FetchStatus::Success) {
    Neuspeh("remote settings fetch: " + (outcome.error.empty() ? std::string("not fetched") : outcome.error));
    return;
  }
  // Read once activation is over, so a switch acts in this launch.
  platform::RemoteConfig().Activate(life_.Guard([this](const platform::TaskOutcome&) { fetchRemoteConfigData = true; }));
}

// The country is copied before segmentation is asked for, because OdgovorSegmentacije compares it
// when the answer comes.
void FirebaseSve::ProcitajPodesavanja() {
  auto& rc = platform::RemoteConfig();
  cloudFunctionEnabled_ = rc.Bool("cloud_function_enabled");
  K::countryType = rc.Text("user_country");
  K::userIsChurn = rc.Bool("churn");
  K::userFromGDPRcountries = rc.Bool("revoke_consent_settings_required");
  K::newNativeTypeLiving = rc.Text("new_native_living_type");
  K::newNativeTypeBedroom = rc.Text("new_native_bedroom_type");
  K::newNativeTypeAB = rc.Text("new_native_AB");
  NativnaZamena(K::ad_minigame_native_AB, "ad_type_minigames_AB");
  NativnaZamena(K::ad_minigame_native, "ad_type_minigames");
  NativnaZamena(K::ad_ulaz_native, "ad_type_ulaz");
  NativnaZamena(K::ad_teeth_native, "ad_type_teeth");
  NativnaZamena(K::ad_shower_native, "ad_type_shower");
  NativnaZamena(K::ad_makeup_native, "ad_type_makeup");
  NativnaZamena(K::ad_sleep_native, "ad_type_sleep");
  NativnaZamena(K::ad_lvl_up_native, "ad_type_lvl_up");
  NativnaZamena(K::ad_dailybonus_native, "ad_type_dailybonus");
  K::ingame_ads_onoff = rc.Bool("ingame_ads_switch");
  K::native_bubble_ads_onoff = rc.Bool("native_bubble_ads_switch");
  K::cross_promo_bubble_ads_onoff = rc.Bool("cross_promo_bubble_ads_switch");
  K::native_int_button_ads_onoff = rc.Bool("native_interstitial_button_ads_switch");

  // The key is written with the first answer, yes or no; until then each launch that gets this far
  // asks again.
  if (cloudFunctionEnabled_ && !Kljuc::DeviceSegmentationComplete.Has()) PozoviSegmentaciju();
  if (populateDatabase) populateFirestoreDatabase = true;
  // Comes before the churn interstitial, so the ads manager is told to initialise before it is
  // asked to load an ad.
  ZavrsiPocetak();
  if (K::userIsChurn && AdsManager::Instance) AdsManager::Instance->LoadAd(&GameAds::InterstitialChurn());
}

// A failure still counts as the end of start-up, so events and ads are not held back by it.
void FirebaseSve::Neuspeh(const std::string& zasto) {
  Log::Error("FirebaseSve: " + zasto);
  ZavrsiPocetak();
}

void FirebaseSve::ZavrsiPocetak() {
  // Set before the ads call, so code run from there already finds the hub open.
  initialized = true;
  if (AdsManager::Instance) AdsManager::Instance->InitAdsOnFirebaseDone();
}

void FirebaseSve::PozoviSegmentaciju() {
  const char* funkcija = populateDatabase ? "populateDatabase" : "addMessage";
  nlohmann::json zapis = {{"text", platform::Settings::Current().deviceModel}, {"push", true}};
  // The answer comes on the service's thread: only its text is handed over.
  auto predaj = life_.Guard([this](std::string odgovor) {
    claudFunctionResult = std::move(odgovor);
    cloudFunctionFetchComplete = true;
  });
  platform::CloudFunctions().Call(funkcija, zapis,
                                  [predaj](const platform::TaskOutcome& o, const nlohmann::json& rezultat) {
                                    if (!o.Succeeded()) return;  // the next launch asks again
                                    // A text answer is used as it is and anything else as its JSON
                                    // text, so a boolean true also becomes "true" for the search
                                    // in OdgovorSegmentacije.
                                    std::string tekst = rezultat.is_string() ? rezultat.get<std::string>() : rezultat.dump();
                                    // Posting puts the writes of the result and its flag on the
                                    // thread where Update reads them, so they need no lock.
                                    engine::MainThread::Post([predaj, tekst]() mutable { predaj(tekst); });
                                  });
}

void FirebaseSve::OdgovorSegmentacije() {
  // Looks for "true" anywhere in the answer, in lower case: {"high":true} counts as yes, "false"
  // or "True" as no. A yes from "high_country" logs both events below, a yes from elsewhere only
  // the world one.
  K::highLtvDevice = claudFunctionResult.find("true") != std::string::npos;
  Kljuc::DeviceSegmentationComplete.Set(K::highLtvDevice ? "true" : "false");
  if (K::highLtvDevice && K::countryType == "high_country") SegmentacioniDogadjaj("device_high_ltv_buyer");
  if (K::highLtvDevice) SegmentacioniDogadjaj("device_high_ltv_world");
}

engine::Routine FirebaseSve::PopuniBazu() {
  auto tekst = engine::Resources::LoadText("Devices");
  // A missing resource gives an empty result, so it ends in the same error as a broken document or
  // one without entries.
  auto procitano = tekst ? engine::XmlDocument::Parse(*tekst) : engine::XmlParseResult{};
  std::vector<std::string> modeli;
  if (procitano.document)
    if (auto prvi = procitano.document->Root())
      for (size_t i = 0; i < prvi.ChildCount(); ++i) modeli.push_back(prvi.Child(i).InnerText());
  if (modeli.empty()) {
    Log::Error("FirebaseSve: no Devices list to fill the database with");
    co_return;
  }
  // One model every 2 seconds.
  for (const auto& model : modeli) {
    platform::CloudFunctions().Call("populateDatabase", {{"text", model}, {"push", true}},
                                    [](const platform::TaskOutcome& o, const nlohmann::json& r) {
                                      Log::Debug("populateDatabase: " + (o.Succeeded() ? r.dump() : o.error));
                                    });
    // Spaces the calls out without waiting for their answers, so a failed one doesn't stop the
    // rest. Ten models take about 20 seconds, as the last is followed by a wait too.
    co_await engine::WaitForSeconds{2};
  }
  Log::Debug("FirebaseSve: the database is filled");
}

void FirebaseSve::PosaljiFeedback(const std::string& tekst, const std::string& jezik, const std::string& device) {
  if (!initialized) return;
  Feed f{tekst, device, jezik};
  // The ordered type keeps the fields as written here; the plain json type would sort them by key.
  nlohmann::ordered_json j = {{"userRateText", f.userRateText},
                              {"userDeviceModel", f.userDeviceModel},
                              {"userLanguage", f.userLanguage}};
  json = j.dump();
  // Push makes a new child for each feedback, so earlier ones are not overwritten.
  platform::DbRef().Child("rate_feedback").Push().SetRawJson(json);
}

void FirebaseSve::PosaljiLajkoveNaFirebase(const std::string& facebookId, const std::string& likes,
                                           const std::string& dislikes) {
  // Both checks are needed: after a failed readiness check initialized is true but there is no
  // database reference.
  if (!mDatabaseRef || !initialized) return;
  auto korisnik = mDatabaseRef->Child("users").Child("fbId" + facebookId);
  // Written child by child, so the "level" and "data" stored under the same user are left alone.
  korisnik.Child("likes").SetValue(likes);
  korisnik.Child("dislikes").SetValue(dislikes);
}

void FirebaseSve::PosaljiLevelNaFirebase(const std::string& facebookId) {
  if (!mDatabaseRef || !initialized) return;
  // The level comes from Konstante, not from the caller, and is stored as text: 12 becomes "12".
  mDatabaseRef->Child("users").Child("fbId" + facebookId).Child("level").SetValue(std::to_string(K::level));
}

void FirebaseSve::PosaljiNaFirebase(const std::string& facebookId, const std::string& data) {
  if (!mDatabaseRef || !initialized) return;
  mDatabaseRef->Child("users").Child("fbId" + facebookId).Child("data").SetValue(data);
}

std::string FirebaseSve::FirebaseSafeString(const std::string& text) { return EventLogManager::FirebaseSafeString(text); }

void FirebaseSve::LogujFirebaseEvent(const std::string& s) {
  if (!initialized) return;
  platform::Analytics().LogEvent(FirebaseSafeString(s));
}

void FirebaseSve::LogujFirebaseLevel(const std::string& levelcompleted, const std::string& coinsbalans,
                                     const std::string& diamondsbalans) {
  if (!initialized) return;
  // Only the values pass through FirebaseSafeString; the event and parameter names are fixed here.
  platform::Analytics().LogEvent("level", {{"level_completed", FirebaseSafeString(levelcompleted)},
                                           {"coins", FirebaseSafeString(coinsbalans)},
                                           {"diamonds", FirebaseSafeString(diamondsbalans)}});
}

ENGINE_CLASS(FirebaseSve, engine::Component)
    .Field(ENGINE_FIELD(FirebaseSve, populateDatabase))
    .Method(ENGINE_METHOD(FirebaseSve, PoceoBrojanje));
