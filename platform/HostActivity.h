#pragma once
// The host activity that hosts the game on the phone: its methods called by
// name with text arguments, its package manager, and the messages it sends
// to the game's hub object (operation name + one text), which arrive
// between frames on the main thread.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Permissions.h"

namespace platform {

using HostMessageReceiver = std::function<void(const std::string& operation, const std::string& argument)>;

class HostActivity {
 public:
  virtual ~HostActivity() = default;
  // Calls the activity's method `method` with text arguments.
  virtual void Call(const std::string& method, const std::vector<std::string>& args) = 0;
  // Package manager.
  virtual bool HasLaunchIntent(const std::string& package) = 0;
  // Starts the package's launch intent; false (and a log line) when it has none.
  virtual bool Launch(const std::string& package) = 0;
  virtual std::string VersionName() = 0;  // of the game's own package
  virtual int VersionCode() = 0;
  // Where messages to the hub go (the hub sets itself; empty: dropped).
  virtual void SetReceiver(HostMessageReceiver receiver) = 0;
  // Sends a message to the hub; delivered at the next frame step.
  virtual void SendToGame(const std::string& operation, const std::string& argument) = 0;
};

HostActivity& Host();
void SetHost(std::unique_ptr<HostActivity> host);

// Offline default: records every call, answers from the installed set and
// the settings' version, and can be told to answer a method call with a
// message to the hub.
//
// Like the phone's activity, it also hears the system's answer to the
// game's microphone question and passes it on to the hub by the short name
// "microphone" (the game's own answer carries the full permission name):
// granted: ImaPermisiju "microphone"; denied: NemaPermisiju "microphone";
// denied for good: the settings road instead, PrikaziDrugiDijalog
// "microphone" (the first scene's second screen) and
// InitCheckedMicPermission "drugiEkran" (the main scene's second dialog),
// each of which does nothing where its scene is not loaded.
class OfflineHostActivity : public HostActivity {
 public:
  struct CallRecord {
    std::string method;
    std::vector<std::string> args;
  };

  void Call(const std::string& method, const std::vector<std::string>& args) override;
  bool HasLaunchIntent(const std::string& package) override;
  bool Launch(const std::string& package) override;
  std::string VersionName() override;
  int VersionCode() override;
  void SetReceiver(HostMessageReceiver receiver) override;
  void SendToGame(const std::string& operation, const std::string& argument) override;

  void SetInstalled(const std::string& package, bool installed);
  const std::set<std::string>& Installed() const { return installed_; }
  // When the game calls `method`, the host answers with this hub message.
  void ReplyTo(const std::string& method, const std::string& operation, const std::string& argument);
  // The system answered a permission request (called by the permissions
  // stand-in after the game's own callback).
  void PermissionAnswered(const std::string& permission, PermissionAnswer answer);

  const std::vector<CallRecord>& Calls() const { return calls_; }
  const std::vector<std::string>& Launched() const { return launched_; }
  // Calls and launches since the last call (for the driver).
  std::pair<std::vector<CallRecord>, std::vector<std::string>> TakeNew();

 private:
  std::set<std::string> installed_;
  std::vector<CallRecord> calls_;
  std::vector<std::string> launched_;
  size_t reportedCalls_ = 0, reportedLaunches_ = 0;
  std::vector<std::pair<std::string, std::pair<std::string, std::string>>> replies_;
  std::shared_ptr<HostMessageReceiver> receiver_ = std::make_shared<HostMessageReceiver>();
};

OfflineHostActivity* OfflineHost();

}  // namespace platform
