#pragma once
// One launch per data folder: an advisory lock on a file in the folder,
// held until the lock goes (or the process ends, however it ends).
#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock() { Release(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // False with `error` when another process holds `folder`. A folder where
  // no lock file can be made (read-only) is used without one: nothing can
  // be written there either.
  bool Acquire(const std::filesystem::path& folder, std::string& error);
  void Release();

  static constexpr const char* kFileName = "purrnova.lock";

 private:
  int fd_ = -1;
};

}  // namespace engine
