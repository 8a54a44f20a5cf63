/*
 * Takes a non-blocking exclusive flock on a file in the data folder and keeps its descriptor open
 * while the lock is held. Acquire fails when the lock is held elsewhere; other errors log a
 * warning and let the launch go on unlocked.
 */
#include "engine/base/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

bool FolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
  // A lock this object still held would conflict with the new descriptor, even within one process.
  Release();
  std::string file = (folder / kFileName).string();
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);  // a lock needs no writing
  if (fd < 0) {
    Log::Warning("data folder " + folder.string() + " is used without a lock: " + std::strerror(errno));
    return true;
  }
  int rc;
  while ((rc = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {}
  if (rc != 0) {
    // Saved first, because close may overwrite errno.
    int why = errno;
    close(fd);
    if (why == EWOULDBLOCK) {
      error = "the data folder " + folder.string() + " is in use by another launch of the game";
      return false;
    }
    Log::Warning("data folder " + folder.string() + " is used without a lock: " + std::strerror(why));
    return true;
  }
  fd_ = fd;
  return true;
}

void FolderLock::Release() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace engine
