#pragma once
// What the build's own caches of resource files share (the meshes' and
// the pictures' binary forms, each in a folder of the build): the file an
// entry was made from, and writing an entry.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class BuildCache {
 public:
  // What an entry knows of the file it was made from.
  struct Source {
    uint64_t hash = 0, size = 0;
    int64_t time = 0;  // modification time, ns
    static std::optional<Source> Of(const std::filesystem::path& file);
    // Whether `file` is still what the entry was made from: its size and
    // time match (which spares reading it), or its bytes hash the same (a
    // fresh checkout of the same file).
    bool Matches(const std::filesystem::path& file) const;
  };

  // The folder of a cache's entries: the build's own (`byDefault`) unless
  // set; empty turns the cache off. A process reset brings the default back.
  class Folder {
   public:
    explicit Folder(std::filesystem::path byDefault);
    const std::filesystem::path& path() const { return path_; }
    void Set(std::filesystem::path folder) { path_ = std::move(folder); }
    // The entry file of resource `resource`; empty while the cache is off.
    std::filesystem::path Entry(const std::string& resource, const char* extension) const;

   private:
    std::filesystem::path default_, path_;
  };

  static uint64_t Hash(std::span<const uint8_t> bytes);
  // Whole or not at all: a launch running meanwhile reads the old entry or
  // the new one. False with `error` when it cannot be written.
  static bool Write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes, std::string& error);
};

}  // namespace engine
