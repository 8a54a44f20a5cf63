#pragma once
// Reaches the application context's package manager and keeps the device
// audio service; nothing in the game calls it.
class AndroidCheckInstallerService {
 public:
  static AndroidCheckInstallerService& Instance();
  // The device audio service was obtained.
  bool installerManager = false;

 private:
  AndroidCheckInstallerService();
};
