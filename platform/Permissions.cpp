/*
 * Simulates the system's permission prompt. Request picks the answer at once from the recorded
 * grants, refusals and preset answers, then posts a main-thread step that records it, calls the
 * matching callback and tells the host. That step does nothing if the service has been destroyed
 * by then.
 */
#include "platform/Permissions.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "platform/HostActivity.h"
#include "platform/Slot.h"

namespace platform {
namespace {
Slot<PermissionsService, OfflinePermissions> gPermissions;
}

PermissionsService& Permissions() { return gPermissions.Get(); }
void SetPermissions(std::unique_ptr<PermissionsService> p) { gPermissions.Set(std::move(p)); }
OfflinePermissions* OfflinePermissionsOrNull() { return gPermissions.Offline(); }

std::optional<PermissionAnswer> ParsePermissionAnswer(const std::string& word) {
  if (word == "granted") return PermissionAnswer::Granted;
  if (word == "denied") return PermissionAnswer::Denied;
  if (word == "forever" || word == "forgood") return PermissionAnswer::DeniedForGood;
  return std::nullopt;
}

void OfflinePermissions::SetGranted(const std::string& permission, bool granted) {
  if (granted) {
    granted_.insert(permission);
    refusedForGood_.erase(permission);
  } else {
    // A refusal for good is left standing, so requests still answer that way; only a grant lifts
    // it.
    granted_.erase(permission);
  }
}

void OfflinePermissions::Request(const std::string& permission, PermissionCallbacks callbacks) {
  requests_.push_back(permission);
  engine::Log::Debug("permissions: request " + permission);
  PermissionAnswer answer = PermissionAnswer::Granted;
  // Order matters: a grant wins over a refusal for good, which wins over a preset answer. A
  // permission refused for good but preset to Granted still gets DeniedForGood.
  if (IsGranted(permission)) {
    answer = PermissionAnswer::Granted;
  } else if (refusedForGood_.count(permission)) {
    answer = PermissionAnswer::DeniedForGood;
  } else if (auto it = answers_.find(permission); it != answers_.end()) {
    answer = it->second;
  }
  engine::MainThread::Post(life_.Guard([this, permission, answer, cb = std::move(callbacks)] {
    switch (answer) {
      case PermissionAnswer::Granted:
        // Recorded before the callback, so an IsGranted call inside it already returns true.
        granted_.insert(permission);
        if (cb.granted) cb.granted(permission);
        break;
      case PermissionAnswer::Denied:
        // A plain denial is not recorded, so the next request looks up the preset answer again.
        if (cb.denied) cb.denied(permission);
        break;
      case PermissionAnswer::DeniedForGood:
        refusedForGood_.insert(permission);
        if (cb.deniedForGood) cb.deniedForGood(permission);
        break;
    }
    if (auto* host = OfflineHost()) host->PermissionAnswered(permission, answer);
  }));
}

}  // namespace platform
