/*
 * Resolves two process-wide folders, one for private data and one for assets, and caches each as
 * an absolute path. A path given to Set is used as it is; otherwise the first Path call works out
 * a default from the environment and keeps it, so later changes to the variables have no effect.
 */
#include "engine/base/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
fs::path gData;
fs::path gAssets;
}  // namespace

fs::path DataFolder::DefaultPath() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "purrnova";
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local/share/purrnova";
  return fs::temp_directory_path() / "purrnova";
}

void DataFolder::Set(const fs::path& dir) { gData = fs::absolute(dir).lexically_normal(); }

const fs::path& DataFolder::Path() {
  if (gData.empty()) gData = fs::absolute(DefaultPath()).lexically_normal();
  // This runs on every call, so a folder deleted meanwhile is made again; a failure is logged and
  // the path is still returned.
  std::error_code ec;
  fs::create_directories(gData, ec);
  if (ec) Log::Error("data folder " + gData.string() + ": " + ec.message());
  return gData;
}

void AssetsFolder::Set(const fs::path& dir) { gAssets = fs::absolute(dir).lexically_normal(); }

const fs::path& AssetsFolder::Path() {
  if (gAssets.empty()) {
    if (const char* e = std::getenv("PURRNOVA_ASSETS"); e && *e) {
      gAssets = fs::absolute(e).lexically_normal();
    } else {
      std::error_code ec;
      fs::path exe = fs::read_symlink("/proc/self/exe", ec);
      // Walk up from the executable to the first folder holding assets/.
      for (fs::path p = exe.parent_path(); !p.empty(); p = p.parent_path()) {
        if (fs::is_directory(p / "assets")) { gAssets = p / "assets"; break; }
        // The root is its own parent, so without this stop the walk would never end.
        if (p == p.root_path()) break;
      }
      if (gAssets.empty()) gAssets = fs::absolute("assets");
    }
  }
  return gAssets;
}

}  // namespace engine
