/*
 * Asks the platform host for the version name at each call.
 */
#include "startup/VersionController.h"

#include "platform/HostActivity.h"

std::string VersionController::GetCurrentVersionName() { return platform::Host().VersionName(); }
