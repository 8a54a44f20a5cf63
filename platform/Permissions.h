#pragma once
// Runtime permissions ("android.permission.RECORD_AUDIO",
// "android.permission.POST_NOTIFICATIONS"): check, and ask with the answer
// delivered later on the main thread.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Lifetime.h"

namespace platform {

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

inline constexpr const char* kMicrophonePermission = "android.permission.RECORD_AUDIO";

struct PermissionCallbacks {
  std::function<void(const std::string& permission)> granted;
  std::function<void(const std::string& permission)> denied;
  std::function<void(const std::string& permission)> deniedForGood;
};

class PermissionsService {
 public:
  virtual ~PermissionsService() = default;
  virtual bool IsGranted(const std::string& permission) = 0;
  // Exactly one callback runs, at a later frame step.
  virtual void Request(const std::string& permission, PermissionCallbacks callbacks) = 0;
};

PermissionsService& Permissions();
void SetPermissions(std::unique_ptr<PermissionsService> permissions);

std::optional<PermissionAnswer> ParsePermissionAnswer(const std::string& word);

// Offline default: nothing granted at first (a fresh install), every request
// answered as told (granted unless told otherwise). Once denied for good, a
// permission is no longer asked and every request answers denied for good.
// The host activity stand-in hears each answer after the game does.
class OfflinePermissions : public PermissionsService {
 public:
  bool IsGranted(const std::string& permission) override { return granted_.count(permission) > 0; }
  void Request(const std::string& permission, PermissionCallbacks callbacks) override;

  void SetGranted(const std::string& permission, bool granted);
  void SetAnswer(const std::string& permission, PermissionAnswer answer) { answers_[permission] = answer; }
  const std::vector<std::string>& Requests() const { return requests_; }

 private:
  std::set<std::string> granted_, refusedForGood_;
  std::map<std::string, PermissionAnswer> answers_;
  std::vector<std::string> requests_;
  Lifetime life_;
};

OfflinePermissions* OfflinePermissionsOrNull();

}  // namespace platform
