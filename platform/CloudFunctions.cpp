/*
 * Runs named in-process handlers on a worker thread and reports each result or failure to the
 * caller's callback. One mutex guards both the handler table and the model table, and Call holds
 * it only long enough to copy a handler.
 */
#include "platform/CloudFunctions.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "platform/Device.h"
#include "platform/Slot.h"

namespace platform {
namespace {
Slot<CloudFunctionsService, OfflineCloudFunctions> gFunctions;
}

CloudFunctionsService& CloudFunctions() { return gFunctions.Get(); }
void SetCloudFunctions(std::unique_ptr<CloudFunctionsService> f) { gFunctions.Set(std::move(f)); }
OfflineCloudFunctions* OfflineCloudFunctionsOrNull() { return gFunctions.Offline(); }

OfflineCloudFunctions::OfflineCloudFunctions() {
  // Data without a string "text" is looked up as the empty model name. The answer is a JSON
  // string, not a boolean.
  Register("addMessage", [this](const nlohmann::json& data) -> nlohmann::json {
    std::string model = data.is_object() && data.contains("text") && data["text"].is_string()
                            ? data["text"].get<std::string>() : "";
    std::lock_guard lock(mutex_);
    auto it = highValue_.find(model);
    return (it != highValue_.end() && it->second) ? "true" : "false";
  });
}

void OfflineCloudFunctions::Register(const std::string& name, Handler handler) {
  std::lock_guard lock(mutex_);
  handlers_[name] = std::move(handler);
}

void OfflineCloudFunctions::SetHighValueModel(const std::string& model, bool high) {
  std::lock_guard lock(mutex_);
  highValue_[model] = high;
}

void OfflineCloudFunctions::Call(const std::string& name, const nlohmann::json& data, FunctionDone done) {
  // Read at the time of the call, so a network change while the task waits doesn't affect it.
  const bool online = Device().IsNetworkAvailable();
  worker_.Post([this, name, data, online, done = std::move(done)] {
    // The handler is copied out and run unlocked because addMessage locks mutex_ itself; calling
    // it under the lock would deadlock.
    Handler h;
    {
      std::lock_guard lock(mutex_);
      if (auto it = handlers_.find(name); it != handlers_.end()) h = it->second;
    }
    TaskOutcome o;
    nlohmann::json result;
    if (!online) o = TaskOutcome::Fault("unavailable");
    else if (!h) o = TaskOutcome::Fault("not found: " + name);
    else {
      try {
        result = h(data);
      } catch (const std::exception& e) {
        // A throwing handler becomes a failed outcome, and result stays null.
        o = TaskOutcome::Fault(std::string("internal: ") + e.what());
      }
    }
    if (!o.Succeeded()) engine::Log::Warning("cloud function " + name + ": " + o.error);
    if (done) done(o, result);
  });
}

}  // namespace platform
