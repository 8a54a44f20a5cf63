/*
 * Drives the platform layer each frame, timers first and notifications after, and gathers the
 * services' driver commands in one call.
 */
#include "platform/Services.h"

#include "platform/Notifications.h"
#include "platform/ServiceCommands.h"
#include "platform/Timers.h"

namespace platform {

void Services::Update(double dtSeconds) {
  Timers::Advance(dtSeconds);
  Notifications().Update();
}

// Matching is exact, so "Yes" throws; an exception, not a default, reports a wrong word.
bool YesNo(const std::string& w) {
  if (w == "yes" || w == "on" || w == "true" || w == "1") return true;
  if (w == "no" || w == "off" || w == "false" || w == "0") return false;
  throw engine::CommandError("expected yes or no, got: " + w);
}

void RegisterCommands() {
  AddHostCommands();
  AddDeviceCommands();
  AddNotificationCommands();
  AddShareCommands();
  AddAnalyticsCommands();
  AddNetworkTimeCommands();
  AddGameServicesCommands();
  AddAdsCommands();
  AddWebCommands();
  AddConsentCommands();
}

}  // namespace platform
