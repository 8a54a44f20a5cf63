/*
 * Stands in for the phone's host activity by recording the game's calls and launches and sending
 * messages back to the game's receiver. A call is stored and logged, then its registered replies
 * go out through SendToGame, the same path that permission answers and the host command use.
 * SendToGame posts to the main thread, so the receiver is looked up at delivery and not at
 * sending.
 */
#include "platform/HostActivity.h"

#include <nlohmann/json.hpp>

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
  // Every reply registered for the method is sent, in the order of registration, because ReplyTo
  // appends and does not replace.
  for (auto& [m, reply] : replies_)
    if (m == method) SendToGame(reply.first, reply.second);
}

// Being in the installed set is all that counts as having a launch intent.
bool OfflineHostActivity::HasLaunchIntent(const std::string& package) { return installed_.count(package) > 0; }

bool OfflineHostActivity::Launch(const std::string& package) {
  if (!HasLaunchIntent(package)) {
    engine::Log::Warning("host activity: no launch intent for " + package);
    return false;
  }
  // Only successful launches are recorded; a refused one leaves just the warning.
  launched_.push_back(package);
  engine::Log::Debug("host activity: launched " + package);
  return true;
}

std::string OfflineHostActivity::VersionName() { return Settings::Current().versionName; }
int OfflineHostActivity::VersionCode() { return Settings::Current().versionCode; }

// Assigns into the shared object and keeps the pointer, so messages already queued reach the new
// receiver too.
void OfflineHostActivity::SetReceiver(HostMessageReceiver receiver) { *receiver_ = std::move(receiver); }

void OfflineHostActivity::SendToGame(const std::string& operation, const std::string& argument) {
  // The receiver is read when the message is delivered, as a message to a
  // named object finds whoever is there at that moment.
  engine::MainThread::Post([receiver = std::weak_ptr<HostMessageReceiver>(receiver_), operation, argument] {
    auto r = receiver.lock();
    // The first test covers an activity destroyed while the message was queued, which the weak
    // pointer makes visible; the second covers a receiver that was never set or was set empty.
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

void OfflineHostActivity::PermissionAnswered(const std::string& permission, PermissionAnswer answer) {
  // Answers about other permissions send the hub nothing.
  if (permission != kMicrophonePermission) return;
  switch (answer) {
    case PermissionAnswer::Granted: SendToGame("ImaPermisiju", "microphone"); break;
    case PermissionAnswer::Denied: SendToGame("NemaPermisiju", "microphone"); break;
    case PermissionAnswer::DeniedForGood:
      SendToGame("PrikaziDrugiDijalog", "microphone");
      SendToGame("InitCheckedMicPermission", "drugiEkran");
      break;
  }
}

std::pair<std::vector<OfflineHostActivity::CallRecord>, std::vector<std::string>> OfflineHostActivity::TakeNew() {
  // The two counters mark how much was already handed out, while the full lists stay for Calls()
  // and Launched(). With three calls and a counter of 2, only the third is returned, and the next
  // TakeNew gives none. This relies on both lists only growing.
  std::vector<CallRecord> calls(calls_.begin() + static_cast<long>(reportedCalls_), calls_.end());
  std::vector<std::string> launched(launched_.begin() + static_cast<long>(reportedLaunches_), launched_.end());
  reportedCalls_ = calls_.size();
  reportedLaunches_ = launched_.size();
  return {std::move(calls), std::move(launched)};
}

void AddHostCommands() {
  engine::Commands::Add("host [NAME [ARG]]",
                        "send the hub a message from the host activity (next frame); without arguments, "
                        "the activity's method calls and launched apps since the last call",
                        [](const engine::CommandArgs& a) -> engine::Json {
                          if (a.size() > 2) throw engine::CommandError("usage: host [NAME [ARG]]");
                          if (a.empty()) {
                            auto [calls, launched] = NeedOffline(OfflineHost(), "host activity").TakeNew();
                            engine::Json list = engine::Json::array();
                            for (auto& c : calls) list.push_back({{"method", c.method}, {"args", c.args}});
                            return {{"calls", list}, {"launched", launched}};
                          }
                          // Sending works through whichever host is installed, while the listing
                          // above needs the offline one for its records. A missing ARG is sent as
                          // empty text.
                          Host().SendToGame(a[0], a.size() > 1 ? a[1] : "");
                          return {{"sent", a[0]}};
                        });
}

}  // namespace platform
