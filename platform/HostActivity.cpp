#include "platform/HostActivity.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "platform/ServiceCommands.h"
#include "platform/Settings.h"
#include "platform/Slot.h"

namespace platform {
namespace {
Slot<HostActivity, OfflineHostActivity> gHost;
}

HostActivity& Host() { return gHost.Get(); }
void SetHost(std::unique_ptr<HostActivity> host) { gHost.Set(std::move(host)); }
OfflineHostActivity* OfflineHost() { return gHost.Offline(); }

void OfflineHostActivity::Call(const std::string& method, const std::vector<std::string>& args) {
  calls_.push_back({method, args});
  std::string line = "host activity: " + method + "(";
  for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + args[i];
  engine::Log::Debug(line + ")");
  for (auto& [m, reply] : replies_)
    if (m == method) SendToGame(reply.first, reply.second);
}

bool OfflineHostActivity::HasLaunchIntent(const std::string& package) { return installed_.count(package) > 0; }

bool OfflineHostActivity::Launch(const std::string& package) {
  if (!HasLaunchIntent(package)) {
    engine::Log::Warning("host activity: no launch intent for " + package);
    return false;
  }
  launched_.push_back(package);
  engine::Log::Debug("host activity: launched " + package);
  return true;
}

std::string OfflineHostActivity::VersionName() { return Settings::Current().versionName; }
int OfflineHostActivity::VersionCode() { return Settings::Current().versionCode; }

void OfflineHostActivity::SetReceiver(HostMessageReceiver receiver) { *receiver_ = std::move(receiver); }

void OfflineHostActivity::SendToGame(const std::string& operation, const std::string& argument) {
  // The receiver is read when the message is delivered, as a message to a
  // named object finds whoever is there at that moment.
  engine::MainThread::Post([receiver = std::weak_ptr<HostMessageReceiver>(receiver_), operation, argument] {
    auto r = receiver.lock();
    if (!r || !*r) {
      engine::Log::Warning("host activity: no receiver for " + operation);
      return;
    }
    (*r)(operation, argument);
  });
}

void OfflineHostActivity::SetInstalled(const std::string& package, bool installed) {
  if (installed) installed_.insert(package);
  else installed_.erase(package);
}

void OfflineHostActivity::ReplyTo(const std::string& method, const std::string& operation,
                                  const std::string& argument) {
  replies_.push_back({method, {operation, argument}});
}

void AddHostCommands() {
  engine::Commands::Add("host NAME [ARG]", "send the hub a message from the host activity (next frame)",
                        [](const engine::CommandArgs& a) -> engine::Json {
                          if (a.empty() || a.size() > 2) throw engine::CommandError("usage: host NAME [ARG]");
                          Host().SendToGame(a[0], a.size() > 1 ? a[1] : "");
                          return {{"sent", a[0]}};
                        });
}

}  // namespace platform
