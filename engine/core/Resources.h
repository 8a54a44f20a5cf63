#pragma once
// The read-only resource tree under the assets folder, addressed by path
// without extension ("Lokalizacija/Interfejs/Engleski"). A missing
// resource answers none; callers decide what that means.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Resources {
 public:
  // The file behind `path` with the first of `extensions` that exists
  // (each with its dot, "" for none); empty when none does or the path is
  // not a plain relative path.
  static std::filesystem::path Resolve(const std::string& path, const std::vector<std::string>& extensions);
  static std::optional<std::string> LoadText(const std::string& path);
  static std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path);
  static bool Exists(const std::string& path);
  // A whole file by its own path (outside the tree too), read at once.
  static std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& file);
  // The first `max` bytes of a file (all of it when shorter) and the file's
  // size, in one read: what a header says, before the rest is wanted.
  struct Head {
    std::vector<uint8_t> bytes;
    uint64_t size = 0;
  };
  static std::optional<Head> ReadHead(const std::filesystem::path& file, size_t max);
  // The resource paths of the files under `folder` (its subfolders too)
  // that have one of `extensions`, each once, in name order (byte order
  // of the path inside the folder); empty for a missing folder.
  static std::vector<std::string> PathsIn(const std::string& folder, const std::vector<std::string>& extensions);
  // A template object from "<path>.json" (the scene object form), loaded
  // once and kept until unused assets are released; never active.
  static GameObject* LoadTemplate(const std::string& path);

  // Drops cached resources nobody holds (each resource cache registers
  // how), so that a later load is pristine.
  static void UnloadUnusedAssets();
  static void AddUnloadHook(std::function<void()> hook);

  static const std::vector<std::string>& TextExtensions();
};

}  // namespace engine
