#pragma once
// Where the game keeps its private files (the phone's private data folder):
// --data DIR, else $XDG_DATA_HOME/purrnova, else ~/.local/share/purrnova.
// And where its read-only resources are: --assets DIR, else
// $PURRNOVA_ASSETS, else the assets/ folder found beside the executable.
#include <filesystem>
#include <string>

namespace engine {

class DataFolder {
 public:
  static void Set(const std::filesystem::path& dir);
  // The folder, created on first use.
  static const std::filesystem::path& Path();
  // The platform-style text form used by the game ("persistentDataPath").
  static std::string PathText() { return Path().string(); }
  static std::filesystem::path DefaultPath();
};

class AssetsFolder {
 public:
  static void Set(const std::filesystem::path& dir);
  static const std::filesystem::path& Path();
};

}  // namespace engine
