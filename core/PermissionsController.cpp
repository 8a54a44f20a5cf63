/*
 * Asks the platform for runtime permissions and passes the eventual answer to the hub as a message
 * carrying the permission name. The answer comes later, through one of three callbacks, which log
 * it and call TellHub. What a request leaves behind lives in statics and preferences, not in the
 * component.
 */
#include "core/PermissionsController.h"

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "mainscene/Komunikacija.h"
#include "platform/Permissions.h"

using engine::Log;

namespace {
// The hub is looked up when the answer arrives, not when the request is made, so a hub replaced in
// between still gets the message and a missing one is skipped.
void TellHub(const std::string& operation, const std::string& permission) {
  if (Komunikacija::instance)
    Komunikacija::instance->gameObject().SendMessage(operation, engine::Value(permission), false);
}
}  // namespace

void PermissionsController::Awake() {
  _instance = this;
  engine::DontDestroyOnLoad(&gameObject());
}

void PermissionsController::OnDestroy() { _instance.Clear(this); }

bool PermissionsController::CheckIfUserPermissionGranted(const std::string& permission) {
  bool granted = platform::Permissions().IsGranted(permission);
  Log::Debug(std::string("PermissionLogTag, CheckIfUserPermmisionGranted : ") + (granted ? "True" : "False"));
  return granted;
}

void PermissionsController::RequestUserPermission(const std::string& permission) {
  Log::Debug("PermissionLogTag, RequestUserPermission : " + permission);
  Konstante::moguNotifikacije = false;
  // The answers may come after this object is gone; they touch only statics.
  platform::PermissionCallbacks callbacks;
  callbacks.granted = [](const std::string& name) {
    Log::Debug("PermissionLogTag, PermissionCallback : PermissionGranted : " + name);
    TellHub("ImaPermisiju", name);
  };
  callbacks.denied = [](const std::string& name) {
    Log::Debug("PermissionLogTag, PermissionCallback : PermissionDenied : " + name);
    TellHub("NemaPermisiju", name);
  };
  callbacks.deniedForGood = [](const std::string& name) {
    Log::Debug("PermissionLogTag, PermissionCallback : DontAskAgain : " + name);
    // Written before the hub is told, so a handler that reads the marker already finds it. A plain
    // denial sends the same message but leaves no marker.
    Kljuc::SP_KEY_USER_REFUSED_PERMISSION_ONCE_PREFIX(name).Set("sss");
    TellHub("NemaPermisiju", name);
  };
  platform::Permissions().Request(permission, std::move(callbacks));
}

ENGINE_CLASS(PermissionsController, engine::Component)
    .Method(ENGINE_METHOD(PermissionsController, RequestUserPermission));
