#pragma once
// Files and folders under the private data folder. Paths are either relative
// to the data folder or absolute paths inside it (DataFolder::PathText() +
// "/MyPurrnova/Photo01.png"). Anything that would reach outside it (".."
// escapes, other absolute paths, NUL bytes, symlinks pointing out) is refused
// with an error line. Every operation answers false or empty on failure and
// never throws.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
 public:
  static bool Exists(const std::string& path);        // a file
  static bool FolderExists(const std::string& path);  // a folder

  static std::vector<std::uint8_t> ReadAllBytes(const std::string& path);
  static std::string ReadAllText(const std::string& path);
  // Replaces the file whole or not at all: a temporary file in the same
  // folder is written, flushed to disk and renamed over the target. The
  // folder must exist.
  static bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes);
  static bool WriteAllText(const std::string& path, std::string_view text);
  static bool Copy(const std::string& from, const std::string& to, bool overwrite = false);
  static bool DeleteFile(const std::string& path);

  static bool CreateFolder(const std::string& path);  // with parents; true if it exists
  static bool DeleteFolder(const std::string& path);  // with everything in it
  // The files (not folders) directly in a folder, sorted, each as `folder`
  // + "/" + name so they can be passed back here.
  static std::vector<std::string> ListFiles(const std::string& folder);
};

}  // namespace engine
