/*
 * Serves remote settings as text from three maps: defaults, fetched values and active values.
 * Fetch fills the fetched map after a delay, and nothing there shows through Value until Activate
 * copies it to the active map. Value looks in the active map first, then in the defaults.
 * Completions are queued through Timers rather than called directly.
 */
#include "platform/RemoteConfig.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/Slot.h"
#include "platform/Timers.h"

namespace platform {
namespace {
Slot<RemoteConfigService, OfflineRemoteConfig> gRemote;

std::string TextOf(const nlohmann::json& v) {
  // Strings skip dump, which would add quotes; true becomes "true" and 1.5 becomes "1.5".
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return "";
  return v.dump();
}

std::map<std::string, std::string> Flatten(const nlohmann::json& object) {
  std::map<std::string, std::string> out;
  for (auto& [k, v] : object.items()) out[k] = TextOf(v);
  return out;
}
}  // namespace

RemoteConfigService& RemoteConfig() { return gRemote.Get(); }
void SetRemoteConfig(std::unique_ptr<RemoteConfigService> rc) { gRemote.Set(std::move(rc)); }
OfflineRemoteConfig* OfflineRemoteConfigOrNull() { return gRemote.Offline(); }

std::optional<bool> RemoteValue::AsBool() const {
  std::string t;
  for (char c : text) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t == "true" || t == "1" || t == "yes" || t == "on" || t == "y" || t == "t") return true;
  // Empty text, which a JSON null also becomes, reads as false, while "2" or "maybe" falls through
  // to nullopt.
  if (t == "false" || t == "0" || t == "no" || t == "off" || t == "n" || t == "f" || t.empty()) return false;
  return std::nullopt;
}

void OfflineRemoteConfig::SetDefaults(const nlohmann::json& defaults, std::function<void(const TaskOutcome&)> done) {
  TaskOutcome outcome;
  // Takes effect at once and replaces the whole map; a non-object leaves the old defaults alone.
  if (defaults.is_object()) defaults_ = Flatten(defaults);
  else outcome = TaskOutcome::Fault("defaults are not a JSON object");
  Timers::After(0, [done = std::move(done), outcome] { if (done) done(outcome); });
}

void OfflineRemoteConfig::Fetch(std::function<void(const TaskOutcome&)> done) {
  ++fetches_;
  Timers::After(kDelaySeconds, life_.Guard([this, done = std::move(done)] {
    TaskOutcome outcome;
    const auto& file = Settings::Current().remoteConfigFile;
    if (!Device().IsNetworkAvailable()) {
      outcome = TaskOutcome::Fault("network unavailable");
    } else if (file.empty()) {
      // An empty result is still a successful fetch: the next Activate clears the remote values
      // and the defaults show again.
      fetched_.clear();
      haveFetched_ = true;
    } else {
      std::ifstream in(file, std::ios::binary);
      // The false argument turns parse exceptions off: bad JSON gives a discarded value, which
      // fails the is_object test below.
      nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
      if (!in) outcome = TaskOutcome::Fault("cannot read the remote settings file");
      else if (!j.is_object()) outcome = TaskOutcome::Fault("remote settings file is not a JSON object");
      if (outcome.Succeeded()) {
        fetched_ = Flatten(j);
        haveFetched_ = true;
      }
    }
    status_ = outcome.Succeeded() ? FetchStatus::Success : FetchStatus::Failure;
    if (!outcome.Succeeded()) engine::Log::Warning("remote settings: fetch failed: " + outcome.error);
    if (done) done(outcome);
  }));
}

void OfflineRemoteConfig::Activate(std::function<void(const TaskOutcome&)> done) {
  // Before a first successful fetch the active map is left alone; after a failed one, the last
  // good values are copied.
  if (haveFetched_) active_ = fetched_;
  Timers::After(0, [done = std::move(done)] { if (done) done(TaskOutcome::Ok()); });
}

RemoteValue OfflineRemoteConfig::Value(const std::string& key) {
  if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
  if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
  return {"", ValueSource::Static};
}

}  // namespace platform
