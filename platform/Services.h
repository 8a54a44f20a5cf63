#pragma once
// Entry points of the platform layer for the frame loop and the driver.
namespace platform {

class Services {
 public:
  // Called by the frame loop every frame with the unscaled delta: pending
  // answers of the stand-ins become due by accumulated time, booked
  // notifications by the wall clock.
  static void Update(double dtSeconds);
};

// Adds every service's driver commands (listed in the README).
void RegisterCommands();

}  // namespace platform
