/*
 * Builds one service object on the first Instance() call and returns that same object afterwards.
 * Its constructor records in installerManager whether the device is Android and logs the outcome.
 */
#include "core/AndroidCheckInstallerService.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "platform/Device.h"
#include "platform/HostActivity.h"

namespace {
std::unique_ptr<AndroidCheckInstallerService> gService;
// The callback drops the object, so the next Instance() call builds it and tests the device again.
const bool kReset = engine::ProcessState::Register([] { gService.reset(); });
}  // namespace

AndroidCheckInstallerService& AndroidCheckInstallerService::Instance() {
  // The constructor is private, which std::make_unique could not reach, hence the plain new.
  if (!gService) gService.reset(new AndroidCheckInstallerService());
  return *gService;
}

AndroidCheckInstallerService::AndroidCheckInstallerService() {
  (void)platform::Host().VersionCode();  // the package manager answers; the result is not needed
  installerManager = platform::Device().IsAndroid();
  if (installerManager) {
    engine::Log::Debug("[AndroidNativeVolumeService] Android Audio Manager successfully set up");
  } else {
    engine::Log::Warning("[AndroidNativeVolumeService] Could not read Audio Manager");
  }
}
