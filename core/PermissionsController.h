#pragma once
// Runtime permissions ("android.permission.RECORD_AUDIO", ...): check, and
// ask with the answer routed to the hub (Komunikacija's ImaPermisiju or
// NemaPermisiju with the permission name) on the main thread. A refusal
// for good also leaves the marker
// SP_KEY_USER_REFUSED_PERMISSION_ONCE_PREFIX + name. With no hub the
// answer is logged and dropped.
//
// Lives on a persistent object of the first scene; reached through _instance.
#include <string>

#include "core/PrefsKljuc.h"
#include "engine/core/Component.h"
#include "core/PrefsKljuc.h"
#include "engine/core/InstanceSlot.h"

class PermissionsController : public engine::Component {
 public:
  static inline engine::InstanceSlot<PermissionsController> _instance;
  static inline const std::string SP_KEY_USER_REFUSED_PERMISSION_ONCE_PREFIX =
      Kljuc::SP_KEY_USER_REFUSED_PERMISSION_ONCE_PREFIX.Stem();

  void Awake() override;
  void OnDestroy() override;

  bool CheckIfUserPermissionGranted(const std::string& permission);
  // The answer arrives later; no call-back notifications are planned meanwhile.
  void RequestUserPermission(const std::string& permission);
};
