#pragma once
// The tree's assets, seen from the working folder or from the executable.
#include <filesystem>
#include <system_error>

#include "engine/base/DataFolder.h"

inline void FindAssets() {
  namespace fs = std::filesystem;
  if (fs::exists(engine::AssetsFolder::Path() / "scenes")) return;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec).parent_path();
  for (const fs::path& from : {fs::current_path(), exe})
    for (const char* p : {"assets", "../assets", "../../assets", "../../../assets"})
      if (fs::exists(from / p / "scenes")) return engine::AssetsFolder::Set(fs::absolute(from / p));
}
