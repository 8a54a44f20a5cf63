/*
 * Holds the one shared Settings object, built on first use from the struct's defaults and then the
 * assets file. LoadFile lays a JSON file over the current values key by key through Take, so a
 * file needs to name just what it changes. A process reset destroys the object, so references from
 * Current must not be kept across one.
 */
#include "platform/Settings.h"

#include <fstream>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"

namespace platform {
namespace {
std::unique_ptr<Settings> gCurrent;
const bool kReg = engine::ProcessState::Register([] { gCurrent.reset(); });

template <class T>
void Take(const nlohmann::json& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it == j.end()) return;
  try {
    // The value is built before the assignment, so a wrong type leaves out as it was: a
    // versionCode of "7" in quotes keeps the earlier number and logs the key alone.
    out = it->get<T>();
  } catch (const std::exception&) {
    engine::Log::Warning(std::string("platform settings: wrong type for ") + key);
  }
}
}  // namespace

std::string Settings::AdUnit(const std::string& slot) const {
  auto it = adUnits.find(slot);
  return it == adUnits.end() ? std::string() : it->second;
}

Settings& Settings::Current() {
  if (!gCurrent) {
    // Created before LoadFile runs, which would otherwise call Current again without end.
    gCurrent = std::make_unique<Settings>();
    auto file = engine::AssetsFolder::Path() / "platform" / "settings.json";
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) LoadFile(file);
  }
  return *gCurrent;
}

bool Settings::LoadFile(const std::filesystem::path& file) {
  // With no settings yet, Current loads the assets file first and this file then goes on top.
  Settings& s = gCurrent ? *gCurrent : Current();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::Warning("platform settings: cannot read " + file.string());
    return false;
  }
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object()) {
    engine::Log::Warning("platform settings: not a JSON object: " + file.string());
    return false;
  }
  Take(j, "appId", s.appId);
  Take(j, "versionName", s.versionName);
  Take(j, "versionCode", s.versionCode);
  Take(j, "productName", s.productName);
  Take(j, "deviceModel", s.deviceModel);
  // Maps and lists are replaced whole, not merged, so a file that names adUnits must list each
  // slot it wants.
  Take(j, "adUnits", s.adUnits);
  Take(j, "adPublisher", s.adPublisher);
  Take(j, "attributionDevKey", s.attributionDevKey);
  Take(j, "attributionAppId", s.attributionAppId);
  Take(j, "secondAnalyticsKey", s.secondAnalyticsKey);
  Take(j, "databaseUrl", s.databaseUrl);
  Take(j, "versionDocumentUrl", s.versionDocumentUrl);
  Take(j, "ratesUrl", s.ratesUrl);
  Take(j, "storeLink", s.storeLink);
  Take(j, "developerPage", s.developerPage);
  Take(j, "storeAppPage", s.storeAppPage);
  Take(j, "supportEmail", s.supportEmail);
  Take(j, "leaderboardIds", s.leaderboardIds);
  Take(j, "achievementIds", s.achievementIds);
  Take(j, "crossPromoPackages", s.crossPromoPackages);
  return true;
}

}  // namespace platform
