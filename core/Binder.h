#pragma once
// Hooks the iOS build calls into its own native side; nothing here does
// anything on Android, and nothing in the game calls them.
#include <string>

class Binder {
 public:
  static void GameStarted(const std::string&) {}
  static void ToastMessage(const std::string&) {}
  static void ContactUs(const std::string&) {}
  static void CheckDefaultInstalledApps(const std::string&) {}
  static void DodatnaProveraZaPrviMicEkran(const std::string&) {}
};
