#pragma once
// Everything the services are configured with, in one place: the files the
// driver names on its command line and the account values (ad units,
// attribution keys, addresses, store ids). The account values come from
// assets/platform/settings.json; none of them is ever written to the log.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace platform {

struct Settings {
  // Command-line files (empty: the default).
  std::filesystem::path remoteConfigFile;  // --remote-config FILE
  std::filesystem::path databaseFile;      // --database FILE
  std::filesystem::path micFile;           // --mic FILE
  // --version-document FILE: the version document is read from this file
  // in place of versionDocumentUrl.
  std::filesystem::path versionDocumentFile;

  // The game's own package as the host's package manager reports it.
  std::string appId = "com.purrnova.game";
  std::string versionName = "1.0.0";
  int versionCode = 1;
  std::string productName = "Purrnova";
  std::string deviceModel = "Purrnova Phone";

  // Account values.
  std::map<std::string, std::string> adUnits;  // slot name -> unit id
  std::string adPublisher;
  std::string attributionDevKey, attributionAppId, secondAnalyticsKey;
  std::string databaseUrl, versionDocumentUrl, ratesUrl;
  std::string storeLink, developerPage, supportEmail;
  // The store's details page of an application: the package id is appended.
  std::string storeAppPage;
  std::vector<std::string> leaderboardIds, achievementIds, crossPromoPackages;

  // The unit id of a slot ("interstitial", "rewarded", ...), empty if none.
  std::string AdUnit(const std::string& slot) const;

  // The current settings: the assets file on first use, then whatever the
  // driver sets. A process reset goes back to the file.
  static Settings& Current();
  // Reads a settings file over the current values; false (and a log line)
  // when it cannot be read or is not a JSON object.
  static bool LoadFile(const std::filesystem::path& file);
};

}  // namespace platform
