#pragma once
// Remote settings: defaults, fetch, activate, last fetch status, and values
// by key. Completions arrive on the main thread.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Lifetime.h"
#include "platform/Tasks.h"

namespace platform {

enum class FetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class ValueSource { Static, Default, Remote };

// A value as the service hands it over: its text form and where it came
// from. A value of the wrong type reaches the game as such; AsBool says
// whether it reads as a bool at all.
struct RemoteValue {
  std::string text;
  ValueSource source = ValueSource::Static;
  std::optional<bool> AsBool() const;
};

class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  // `defaults`: a JSON object of key -> bool, number or text.
  virtual void SetDefaults(const nlohmann::json& defaults, std::function<void(const TaskOutcome&)> done) = 0;
  virtual void Fetch(std::function<void(const TaskOutcome&)> done) = 0;
  virtual FetchStatus LastFetchStatus() = 0;
  // Makes the last fetched values the active ones.
  virtual void Activate(std::function<void(const TaskOutcome&)> done) = 0;
  virtual RemoteValue Value(const std::string& key) = 0;
  // Shorthands: false for a value that is no bool, "" for a missing one.
  bool Bool(const std::string& key) { return Value(key).AsBool().value_or(false); }
  std::string Text(const std::string& key) { return Value(key).text; }
};

RemoteConfigService& RemoteConfig();
void SetRemoteConfig(std::unique_ptr<RemoteConfigService> rc);

// Offline default: a fetch reads the JSON object in Settings::remoteConfigFile
// after a short delay; without a file the service has no values of its own
// and the defaults stand. A fetch fails (the values stay as they were) when
// the phone is offline or the file cannot be read or is no JSON object.
class OfflineRemoteConfig : public RemoteConfigService {
 public:
  static constexpr double kDelaySeconds = 0.5;
  void SetDefaults(const nlohmann::json& defaults, std::function<void(const TaskOutcome&)> done) override;
  void Fetch(std::function<void(const TaskOutcome&)> done) override;
  FetchStatus LastFetchStatus() override { return status_; }
  void Activate(std::function<void(const TaskOutcome&)> done) override;
  RemoteValue Value(const std::string& key) override;

  int Fetches() const { return fetches_; }

 private:
  std::map<std::string, std::string> defaults_, fetched_, active_;
  bool haveFetched_ = false;
  FetchStatus status_ = FetchStatus::Pending;
  int fetches_ = 0;
  Lifetime life_;
};

OfflineRemoteConfig* OfflineRemoteConfigOrNull();

}  // namespace platform
