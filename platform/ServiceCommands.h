#pragma once
// Shared by the services' command handlers; each service adds its own.
#include <string>

#include "engine/base/Commands.h"

namespace platform {

// "yes"/"on"/"true"/"1" or "no"/"off"/"false"/"0"; anything else is a CommandError.
bool YesNo(const std::string& word);
// The stand-in behind an accessor, or a CommandError when a test or the
// window host has put another implementation in.
template <class T>
T& NeedOffline(T* offline, const char* service) {
  if (!offline) throw engine::CommandError(std::string(service) + " is not the offline stand-in");
  return *offline;
}

void AddHostCommands();
void AddDeviceCommands();
void AddNotificationCommands();
void AddShareCommands();
void AddAnalyticsCommands();
void AddNetworkTimeCommands();
void AddGameServicesCommands();
void AddAdsCommands();
void AddWebCommands();
void AddConsentCommands();

}  // namespace platform
