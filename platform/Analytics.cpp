/*
 * Turns each call to the offline analytics and attribution services into a JSON record. The
 * logging methods start from Record, add their own fields and hand the result to EventRecord::Add,
 * which appends it to a file and to a list in memory under one mutex. The `events` command reads
 * that list through a cursor, so reading never removes a record. The install id takes a separate
 * path, cached in the object and kept in its own file.
 */
#include "platform/Analytics.h"

#include <filesystem>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/values/WallClock.h"
#include "platform/ServiceCommands.h"
#include "platform/Settings.h"
#include "platform/Slot.h"
#include "platform/WebOpener.h"

namespace platform {
namespace {
Slot<AnalyticsService, OfflineAnalytics> gAnalytics;
Slot<AttributionService, OfflineAttribution> gAttribution;

std::mutex gRecordMutex;
std::vector<nlohmann::json> gRecords;
// Index of the first record TakeNew has not yet returned. It never exceeds gRecords.size(), since
// the list only grows except where both are reset together.
size_t gReported = 0;
// The list and the cursor must be reset under one lock: a cursor of 5 left over an empty list
// would make TakeNew start past the end. The event file is not touched here, so it keeps its
// earlier lines.
const bool kReg = engine::ProcessState::Register([] {
  std::lock_guard lock(gRecordMutex);
  gRecords.clear();
  gReported = 0;
});

nlohmann::json Record(const char* service, const char* kind, const std::string& name) {
  return {{"service", service}, {"kind", kind}, {"name", name},
          {"time_ms", engine::WallClock::NowUtcMicros() / 1000}};
}
}  // namespace

AnalyticsService& Analytics() { return gAnalytics.Get(); }
void SetAnalytics(std::unique_ptr<AnalyticsService> a) { gAnalytics.Set(std::move(a)); }
AttributionService& Attribution() { return gAttribution.Get(); }
void SetAttribution(std::unique_ptr<AttributionService> a) { gAttribution.Set(std::move(a)); }
OfflineAnalytics* OfflineAnalyticsOrNull() { return gAnalytics.Offline(); }
OfflineAttribution* OfflineAttributionOrNull() { return gAttribution.Offline(); }

std::filesystem::path EventRecord::File() { return engine::DataFolder::Path() / "platform" / "events.jsonl"; }

// The lock covers the file write as well as the list, so lines stay whole and both hold the
// records in the same order. If the file can't be opened, the record is still kept in memory.
void EventRecord::Add(nlohmann::json record) {
  std::lock_guard lock(gRecordMutex);
  std::error_code ec;
  std::filesystem::create_directories(File().parent_path(), ec);
  std::ofstream out(File(), std::ios::app | std::ios::binary);
  // Event names and values come from the game and may hold any bytes.
  if (out) out << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  else engine::Log::Warning("analytics: cannot write the event file");
  // Moving the record has to come after dump, which still reads it.
  gRecords.push_back(std::move(record));
}

std::vector<nlohmann::json> EventRecord::All() {
  std::lock_guard lock(gRecordMutex);
  return gRecords;
}

// With 5 records and gReported at 3, this returns records 3 and 4 and sets the cursor to 5; a
// second call straight after returns an empty list.
std::vector<nlohmann::json> EventRecord::TakeNew() {
  std::lock_guard lock(gRecordMutex);
  std::vector<nlohmann::json> out(gRecords.begin() + static_cast<long>(gReported), gRecords.end());
  gReported = gRecords.size();
  return out;
}

// The answer is fixed when asked: ready_ is copied into the task, so a later SetReady doesn't
// change it and the task doesn't need this object.
void OfflineAnalytics::CheckReady(std::function<void(bool ready)> done) {
  engine::MainThread::Post([done = std::move(done), ready = ready_] { if (done) done(ready); });
}

void OfflineAnalytics::LogEvent(const std::string& name, const EventParams& params) {
  auto r = Record("analytics", "event", name);
  r["params"] = nlohmann::json::array();
  // Stored as [name, value] pairs, for example ["level", 3], which keeps the order and any
  // repeated names that an object would lose.
  for (auto& [k, v] : params) r["params"].push_back({k, v});
  EventRecord::Add(std::move(r));
}

void OfflineAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  properties_[name] = value;
  auto r = Record("analytics", "user_property", name);
  r["value"] = value;
  EventRecord::Add(std::move(r));
}

// Missing keys only cause a warning; the service still counts as started and the call is recorded.
void OfflineAttribution::Start(bool debug, bool reportConversionData) {
  const auto& s = Settings::Current();
  if (s.attributionDevKey.empty() || s.attributionAppId.empty())
    engine::Log::Warning("attribution: started without its keys");
  started_ = true;
  auto r = Record("attribution", "start", "");
  r["debug"] = debug;
  r["conversion_data"] = reportConversionData;
  EventRecord::Add(std::move(r));
}

void OfflineAttribution::SetConsent(const AttributionConsent& c) {
  consent_ = c;
  auto r = Record("attribution", "consent", "");
  r["subject_to_rules"] = c.subjectToRules;
  r["data_usage"] = c.allowsDataUsage;
  r["ad_personalisation"] = c.allowsAdPersonalisation;
  EventRecord::Add(std::move(r));
}

void OfflineAttribution::EnableConsentCollection(bool on) {
  consentCollection_ = on;
  auto r = Record("attribution", "consent_collection", "");
  r["on"] = on;
  EventRecord::Add(std::move(r));
}

// While stopped, events are dropped without a record. The other recording methods here don't check
// stopped_.
void OfflineAttribution::LogEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  if (stopped_) return;
  auto r = Record("attribution", "event", name);
  r["values"] = values;
  EventRecord::Add(std::move(r));
}

void OfflineAttribution::CrossPromoClick(const std::string& appId, const std::string& campaign,
                                         const std::map<std::string, std::string>& params) {
  auto r = Record("attribution", "cross_promo", appId);
  r["campaign"] = campaign;
  r["params"] = params;
  EventRecord::Add(std::move(r));
  // The id is appended directly, so the storeAppPage setting must end exactly where an app id can
  // follow.
  Web().Open(Settings::Current().storeAppPage + appId);
}

// Looks in memory first, then in the file, and only then makes a new id of 21 characters:
// milliseconds, a dash, then digits. A 13-digit time such as 1700000000000 plus the dash gives 14,
// leaving 7 digits to fill.
std::string OfflineAttribution::InstallId() {
  if (!installId_.empty()) return installId_;
  // Kept in the data folder so that it lasts as long as the install does.
  auto file = engine::DataFolder::Path() / "platform" / "install_id";
  std::ifstream in(file);
  std::getline(in, installId_);
  // A missing, empty or cut-off file fails this length check and leads to a new id, so the length
  // made below must match it.
  if (installId_.size() == 21) return installId_;
  static const char* digits = "0123456789";
  installId_ = std::to_string(engine::WallClock::NowUtcMicros() / 1000) + "-";
  while (installId_.size() < 21) installId_ += digits[engine::Random::Range(0, 10)];
  installId_.resize(21);
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream(file) << installId_ << '\n';
  return installId_;
}

void AddAnalyticsCommands() {
  engine::Commands::Add("events", "analytics and attribution records since the last call",
                        [](const engine::CommandArgs& a) -> engine::Json {
                          engine::Commands::NeedArgs(a, 0, "events");
                          return {{"events", EventRecord::TakeNew()}};
                        });
}

}  // namespace platform
