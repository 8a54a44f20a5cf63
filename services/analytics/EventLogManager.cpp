/*
 * Sends the game's events to three destinations: the cloud hub, the platform analytics directly,
 * and the attribution service. The gated methods ask Zabranjeno first and return quietly when it
 * says no. Names for the attribution service are cleaned on the way out. One instance survives
 * scene changes, and callers reach it through the static slot.
 */
#include "services/analytics/EventLogManager.h"

#include "core/Konstante.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "platform/Analytics.h"
#include "services/analytics/FlurryStart.h"
#include "services/cloud/FirebaseSve.h"
#include "startup/consent/GDPRController.h"

namespace {
// Works character by character and does not merge neighbours: a slash vanishes, a character listed
// in koje becomes an underscore, the rest is kept.
std::string Zameni(std::string text, const std::string& koje) {
  std::string out;
  for (char c : text) {
    if (c == '/') continue;
    out += koje.find(c) != std::string::npos ? '_' : c;
  }
  return out;
}
}  // namespace

// Asked again for each event, so a change in the stored age applies from the next one.
bool EventLogManager::Zabranjeno() { return GDPRController::IsUserUnderAge(); }

// For example, "a/b c.d: e" becomes "ab_c_d__e" here, while the attribution variant keeps the dot
// and gives "ab_c.d__e".
std::string EventLogManager::FirebaseSafeString(std::string text) { return Zameni(std::move(text), ". :"); }
std::string EventLogManager::AppsFlyerSafeString(std::string text) { return Zameni(std::move(text), " :"); }

std::string EventLogManager::MiniIgraVideoDogadjaj(const std::string& placement) {
  // back() on an empty string is undefined, so this test has to come first.
  if (placement.empty()) return "";
  // Only the last character decides and the prefix is not checked: "minigames7" takes case '7',
  // while "dugme_spin" ends in a letter and yields no event.
  switch (placement.back()) {
    case '4': return "rw_Rezir_Eruzid_start";
    case '5': return "rw_Tic_Tac_Toe_start";
    case '6': return "rw_Duruz_ed_Aded_start";
    case '7': return "rw_Zerid_ori_Vada_start";
    case '8': return "rw_Rorad_Avivor_start";
    case '9': return "rw_Draw_Lines_start";
    default: return "";
  }
}

void EventLogManager::Awake() {
  // The first manager stays. A later one must return before the lines below, or it would take over
  // the slot while being destroyed.
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  engine::DontDestroyOnLoad(&gameObject());
  instance = this;
}

void EventLogManager::LogujFirebase(const std::string& name) {
  if (Zabranjeno()) return;
  engine::Log::Debug("LOGUJ FIREBASE : " + name);
  // Without a hub object the event ends up in the log only.
  if (FirebaseSve::firebaseSve) FirebaseSve::firebaseSve->LogujFirebaseEvent(name);
}

void EventLogManager::LogujFlurryDogadjaj(const std::string& name) {
  if (Zabranjeno()) return;
  // This call has an empty body, so what is actually sent goes through LogujFirebase, which checks
  // the age again.
  FlurryStart::LogFlurryEvent(name);
  LogujFirebase(name);
}

void EventLogManager::LogujFirebaseFTU(const std::string& name) {
  if (Zabranjeno() || !Konstante::FirstTimeUser) return;
  LogujFirebase(name);
}

void EventLogManager::LogujStartVideoReklameMiniGames(const std::string& placement) {
  if (Zabranjeno()) return;
  // An empty name means the placement belongs to no mini-game; it must not be sent as an event.
  if (auto ime = MiniIgraVideoDogadjaj(placement); !ime.empty()) LogujFirebase(ime);
}

void EventLogManager::LogujFirebaseLevel(const std::string& levelcompleted, const std::string& coinsbalans,
                                         const std::string& diamondsbalans) {
  if (Zabranjeno()) return;
  if (FirebaseSve::firebaseSve) FirebaseSve::firebaseSve->LogujFirebaseLevel(levelcompleted, coinsbalans, diamondsbalans);
}

void EventLogManager::LogEventForUserEarningsFloors(const std::string& eventName) {
  if (Zabranjeno()) return;
  // Goes straight to the platform analytics, so it does not depend on the hub object.
  platform::Analytics().LogEvent(eventName);
}

void EventLogManager::LogEventForCurrentSessionEarnings(float dollars) {
  if (Zabranjeno()) return;
  // The currency is fixed, so the caller has to pass an amount already converted to dollars.
  platform::Analytics().LogEvent("ltv_total", {{"value", static_cast<double>(dollars)}, {"currency", "USD"}});
}

void EventLogManager::LogEventForCurrentSessionEarningsForAds(float dollars) {
  if (Zabranjeno()) return;
  // Same form as the total event, under its own name, so ad income can be read separately.
  platform::Analytics().LogEvent("ltv_adrevenue", {{"value", static_cast<double>(dollars)}, {"currency", "USD"}});
}

void EventLogManager::SetUserProperty(const std::string& propertyName, const std::string& prop_value) {
  if (Zabranjeno()) return;
  platform::Analytics().SetUserProperty(propertyName, prop_value);
}

void EventLogManager::LogPaidAdImpressionEvent(const std::string& valuemicros, const std::string& currency,
                                               const std::string& precision, const std::string& adunitid,
                                               const std::string& adapterClassName) {
  // The values, including valuemicros, are sent as text, unlike the numeric value of the session
  // events.
  platform::Analytics().LogEvent("paid_ad_impression", {{"valuemicros", valuemicros},
                                                        {"currency", currency},
                                                        {"precision", precision},
                                                        {"adunitid", adunitid},
                                                        {"network", adapterClassName}});
}

void EventLogManager::LogujAppsFlyer(const std::string& eventName) {
  auto& a = platform::Attribution();
  // While the attribution service is stopped, the event is dropped, not queued.
  if (a.IsStopped()) return;
  a.LogEvent(AppsFlyerSafeString(eventName), {});
}

void EventLogManager::AppsFlyerCrossPromo(const std::string& paket, const std::string& odakle) {
  // The campaign name is the same for each click; odakle travels as a parameter and tells the
  // places apart.
  platform::Attribution().CrossPromoClick(paket, "PurrnovaCampaign", {{"odakle", odakle}});
}

ENGINE_CLASS(EventLogManager, engine::Component)
    .Method(ENGINE_METHOD(EventLogManager, LogujFirebase))
    .Method(ENGINE_METHOD(EventLogManager, LogujFlurryDogadjaj))
    .Method(ENGINE_METHOD(EventLogManager, LogujAppsFlyer));
