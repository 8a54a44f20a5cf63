#pragma once
// Callable cloud functions: called by name with a small record; the answer
// (usually a text) comes back on the service's own thread.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Tasks.h"
#include "platform/Worker.h"

namespace platform {

using FunctionDone = std::function<void(const TaskOutcome&, const nlohmann::json& result)>;

class CloudFunctionsService {
 public:
  virtual ~CloudFunctionsService() = default;
  virtual void Call(const std::string& name, const nlohmann::json& data, FunctionDone done) = 0;
};

CloudFunctionsService& CloudFunctions();
void SetCloudFunctions(std::unique_ptr<CloudFunctionsService> f);

// Offline default: functions are handlers registered in-process and run on
// the service's thread. "addMessage" answers whether the device model in
// {"text": model} is a high-value one: "true" for the models it is told
// about, "false" for any other. An unknown name fails as "not found", a
// phone without network as "unavailable".
class OfflineCloudFunctions : public CloudFunctionsService {
 public:
  using Handler = std::function<nlohmann::json(const nlohmann::json& data)>;
  OfflineCloudFunctions();
  ~OfflineCloudFunctions() override { worker_.Stop(); }
  void Call(const std::string& name, const nlohmann::json& data, FunctionDone done) override;

  void Register(const std::string& name, Handler handler);
  void SetHighValueModel(const std::string& model, bool high);
  bool Drain(double timeoutSeconds = 5.0) { return worker_.Drain(timeoutSeconds); }

 private:
  std::mutex mutex_;
  std::map<std::string, Handler> handlers_;
  std::map<std::string, bool> highValue_;
  Worker worker_;
};

OfflineCloudFunctions* OfflineCloudFunctionsOrNull();

}  // namespace platform
