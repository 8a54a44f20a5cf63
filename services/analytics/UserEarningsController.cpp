/*
 * Keeps the player's lifetime and session earnings, measures play time, and refreshes the currency
 * rates. Earnings arrive through a static event into DodajZaradu, which stores the totals and
 * reports newly passed floors; a pause reports and clears the session sums. Focus changes open,
 * continue and close sessions through stored timestamps. Start fetches new rates when the last
 * successful fetch is old enough. Only the instance kept by Awake does this work.
 */
#include "services/analytics/UserEarningsController.h"

#include <chrono>
#include <cstdio>

#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/formats/Http.h"
#include "platform/Settings.h"
#include "services/analytics/CurrencyConversationHelper.h"
#include "services/analytics/EventLogManager.h"

using engine::DateTime;
using engine::Log;
using engine::TimeSpan;

namespace {
// The event is static and outlives the controller, so its handlers have to be cleared separately.
const bool kReset = engine::ProcessState::Register([] { UserEarningsController::addNewUserEarningsEvent().Clear(); });

// A rates document is a few kilobytes.
constexpr size_t kNajvisePodataka = size_t{256} * 1024;

// Six significant digits: 1234.567 becomes "1234.57", and 12345678 becomes "1.23457e+07", which
// the sscanf in FokusDobijen can still read.
std::string Decimalno(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

// A missing or unreadable time counts as now, so the time elapsed since it comes out near zero.
DateTime Procitano(const PrefsKljuc<std::string>& kljuc) {
  auto t = DateTime::ParseStored(kljuc.Get());
  return t ? t->ToLocalTime() : DateTime::Now();
}

EventLogManager* Analitika() { return EventLogManager::instance.get(); }
}  // namespace

engine::Event<float, bool>& UserEarningsController::addNewUserEarningsEvent() {
  static engine::Event<float, bool> e;
  return e;
}

void UserEarningsController::Awake() {
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(&gameObject());
  // Subscribed after the duplicate check, so an earning is not added twice when a later scene
  // brings another controller.
  addNewUserEarningsEvent().Add(this, [this](float amount, bool isAd) { DodajZaradu(amount, isAd); });
}

void UserEarningsController::Start() {
  // Start can still run on a duplicate that Awake has given up; it must not open a session or
  // fetch rates.
  if (instance.get() != this) return;
  if (ratesUrl.empty()) ratesUrl = platform::Settings::Current().ratesUrl;
  FokusDobijen();
  currentDate = DateTime::Now();
  if (TrebaOsveziti()) StartCoroutine("OsveziKurseve", OsveziKurseve());
}

void UserEarningsController::OnDestroy() {
  if (instance.get() != this) return;
  addNewUserEarningsEvent().Remove(this);
  instance.Clear(this);
}

void UserEarningsController::DodajZaradu(float amount, bool isAd) {
  float ukupno = Kljuc::USER_TOTAL_EARNINGS_PREFS_KEY.Get() + amount;
  Kljuc::USER_TOTAL_EARNINGS_PREFS_KEY.Set(ukupno);
  PlayerPrefs::Save();
  currentSessionRevenue += amount;
  if (auto* a = Analitika()) a->SetUserProperty(rev_property_name, Decimalno(ukupno));
  for (const auto& prag : _userEarningsFloorList) {
    // Relies on the floors being in ascending order, as the loop stops at the first one not yet
    // passed. With floors 1, 5 and 10 and a total of 6, the first two are handled; a total of
    // exactly 5 would not pass the floor of 5.
    if (!(prag.user_floor_value < ukupno)) break;
    // The stored mark makes a floor count once, across launches too; continue lets higher floors
    // still be checked.
    if (PlayerPrefs::HasKey(prag.PrefsKey())) continue;
    // Marked handled also when the front drops it (under age).
    if (auto* a = Analitika()) a->LogEventForUserEarningsFloors(prag.event_name);
    PlayerPrefs::SetInt(prag.PrefsKey(), 1);
    PlayerPrefs::Save();
  }
  // Ad income is already in the overall sums above; here it is also counted on its own.
  if (isAd) {
    currentSessionRevenueForAds += amount;
    Kljuc::USER_ADS_EARNINGS_PREFS_KEY.Set(Kljuc::USER_ADS_EARNINGS_PREFS_KEY.Get() + amount);
    PlayerPrefs::Save();
  }
}

void UserEarningsController::ResetRevenueForCurrentSession() { currentSessionRevenue = 0; }

void UserEarningsController::OnApplicationPause(bool paused) {
  if (!paused || instance.get() != this) return;
  Log::Debug("UserEarnings session revenue: " + Decimalno(currentSessionRevenue) +
             " ads: " + Decimalno(currentSessionRevenueForAds));
  if (auto* a = Analitika()) {
    a->LogEventForCurrentSessionEarnings(currentSessionRevenue);
    a->LogEventForCurrentSessionEarningsForAds(currentSessionRevenueForAds);
  }
  // Cleared after reporting, so the next pause sends only what was earned since this one. This
  // happens even when no analytics object exists.
  currentSessionRevenue = 0;
  currentSessionRevenueForAds = 0;
}

void UserEarningsController::OnApplicationFocus(bool focused) {
  if (instance.get() != this) return;
  if (focused) FokusDobijen();
  else FokusIzgubljen();
}

void UserEarningsController::FokusDobijen() {
  DateTime sada = DateTime::Now();
  // With no earlier end on record, one is set just past the limit so that the test below starts a
  // new session. Were the limit 30 s, the end would be placed 31 s back.
  if (!Kljuc::EndSessionTimestamp.Has())
    Kljuc::EndSessionTimestamp.Set((sada - TimeSpan::FromSeconds(kNovaSesijaPosle + 1)).ToStoredText());
  // A short absence continues the session: its stored start is read back and the session count
  // stays unchanged.
  if ((sada - Procitano(Kljuc::EndSessionTimestamp)).TotalSeconds() <= kNovaSesijaPosle) {
    currentSessionStartTime = Kljuc::StartSessionTimestamp.Has() ? Procitano(Kljuc::StartSessionTimestamp) : sada;
    return;
  }
  currentSessionStartTime = sada;
  currentSessionTimeSpan = TimeSpan::Zero();
  totalTimeSpan = TimeSpan::Zero();
  // A stored start means there were earlier sessions whose time must be carried over. This has to
  // be tested before the new start is written below.
  if (Kljuc::StartSessionTimestamp.Has()) {
    double sekunde = 0;
    // Text that is not a number leaves sekunde at 0.
    std::sscanf(Kljuc::TimeSpentInApplication.Get().c_str(), "%lf", &sekunde);
    totalTimeSpan = TimeSpan::FromSeconds(sekunde);
  }
  Kljuc::StartSessionTimestamp.Set(sada.ToStoredText());
  Kljuc::SessionsCount.Set(Kljuc::SessionsCount.Has() ? Kljuc::SessionsCount.Get() + 1 : 1);
}

void UserEarningsController::FokusIzgubljen() {
  DateTime sada = DateTime::Now();
  currentSessionTimeSpan = sada - currentSessionStartTime;
  // Written as earlier time plus the whole current session, not added to the stored value, so
  // repeated focus losses do not count twice. With 100 s before, losses at 20 s and 50 s store
  // 120, then 150.
  Kljuc::TimeSpentInApplication.Set(Decimalno((totalTimeSpan + currentSessionTimeSpan).TotalSeconds()));
  Kljuc::EndSessionTimestamp.Set(sada.ToStoredText());
}

bool UserEarningsController::TrebaOsveziti() const {
  // No successful fetch on record means the rates are due at once.
  if (!Kljuc::currency_fetch_success_time_prefs_key.Has()) return true;
  double minuti = (DateTime::Now() - Procitano(Kljuc::currency_fetch_success_time_prefs_key)).TotalMinutes();
  Log::Warning("difference.Minutes: " + Decimalno(minuti));
  return minuti > min_time_diff_between_requests;
}

bool UserEarningsController::SacuvajKurseve(int status, const std::string& telo) {
  // An error page or a broken answer would leave every conversion at 0.
  if (status != 200 || !CurrencyConversationHelper::Kursevi(telo)) {
    Log::Warning("Conversion CurrencyRefresher: the answer is no rates document; the old rates stay");
    return false;
  }
  // The document is stored before its time, so a run that ends between the two fetches again at
  // the next start. A table already read in this run keeps its old rates until the next one.
  Kljuc::json_currency_prefs_key.Set(telo);
  PlayerPrefs::Save();
  Log::Debug("Conversion CurrencyRefresher finished download");
  Kljuc::currency_fetch_success_time_prefs_key.Set(DateTime::Now().ToStoredText());
  PlayerPrefs::Save();
  return true;
}

engine::Routine UserEarningsController::OsveziKurseve() {
  engine::HttpOptions opcije;
  opcije.timeout = std::chrono::seconds(20);
  opcije.maxBytes = kNajvisePodataka;
  zahtev_ = engine::Http::Get(ratesUrl, {}, opcije);
  // The local handle keeps the request usable after the member is reset below.
  auto zahtev = zahtev_;
  while (!zahtev->done()) co_await engine::WaitForNextFrame{};
  zahtev_.reset();
  // A failed transfer leaves both the old rates and the old fetch time, so a later Start finds the
  // refresh still due.
  if (zahtev->failure() != engine::HttpFailure::None) {
    Log::Warning("Conversion CurrencyRefresher: " + zahtev->error());
    co_return;
  }
  SacuvajKurseve(zahtev->status(), zahtev->text());
}

ENGINE_CLASS(UserEarningsController, engine::Component)
    .Field(ENGINE_FIELD(UserEarningsController, ratesUrl));
