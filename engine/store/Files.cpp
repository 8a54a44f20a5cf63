/*
 * Reads, writes, lists and deletes files for callers who name them by text, and keeps them inside
 * the data folder. The work runs within Guard, which turns an exception into the failure value,
 * and starts with Resolve, which answers the full path or nothing. Reading then goes through
 * ReadBytes and writing through WriteAtomic, so Copy is a whole read followed by an atomic write.
 * No state is kept between calls.
 */
#include "engine/store/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Empty parts are dropped because a trailing slash yields one: "/data/saves/" and "/data/saves"
// both give "/", "data", "saves".
std::vector<std::string> Parts(const fs::path& p) {
  std::vector<std::string> out;
  for (const fs::path& part : p) {
    if (!part.empty()) out.push_back(part.string());
  }
  return out;
}

// Compares whole parts, not characters, so "/database" is not inside "/data". The root counts as
// inside itself. The size test comes first because std::equal reads as many parts of `a` as `r`
// has.
bool Within(const fs::path& p, const fs::path& root) {
  std::vector<std::string> a = Parts(p), r = Parts(root);
  return a.size() >= r.size() && std::equal(r.begin(), r.end(), a.begin());
}

std::string Printable(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\0' ? std::string("\\0") : std::string(1, c);
  return out;
}

void Fail(const std::string& what, const std::string& path, const std::string& why) {
  Log::Error("files: " + what + " " + Printable(path) + ": " + why);
}

// The path inside the data folder that `text` names, or nothing (with an
// error line) when it would lead anywhere else.
std::optional<fs::path> Resolve(const std::string& text, const char* what) {
  auto refuse = [&] {
    Fail(what, text, "refused, outside the data folder");
    return std::nullopt;
  };
  // The system calls further on take C strings and would stop at the NUL, acting on a shorter path
  // than the one checked here.
  if (text.find('\0') != std::string::npos) return refuse();
  const fs::path& root = DataFolder::Path();
  fs::path given(text);
  // Folding ".." before the comparison is what shows an escape: with the root "/data", "a/../../x"
  // becomes "/x" and is refused. An empty text names the root itself.
  fs::path full = (given.is_absolute() ? given : root / given).lexically_normal();
  // Drops a trailing slash, so that filename() and parent_path() later speak of the entry itself.
  if (!full.has_filename() && full.has_relative_path()) full = full.parent_path();
  if (!Within(full, root)) return refuse();
  // Symlinks in the part that exists must not lead out either.
  std::error_code ec1, ec2;
  // The root is resolved too: if a link leads to it, both resolved paths still begin alike.
  fs::path realRoot = fs::weakly_canonical(root, ec1);
  fs::path real = fs::weakly_canonical(full, ec2);
  if (ec1 || ec2 || !Within(real, realRoot)) return refuse();
  return full;
}

bool IsRoot(const fs::path& p) { return Parts(p) == Parts(DataFolder::Path()); }

bool ReadBytes(const fs::path& p, const std::string& text, std::string& out) {
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) {
    Fail("read", text, "no such file");
    return false;
  }
  std::FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) {
    Fail("read", text, std::strerror(errno));
    return false;
  }
  out.clear();
  char buf[1 << 16];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  // fread answers 0 both at the end and on an error; ferror tells them apart, and must be asked
  // before fclose.
  bool bad = std::ferror(f);
  std::fclose(f);
  if (bad) Fail("read", text, "read error");
  return !bad;
}

// Until the rename the old file is untouched, and a failure up to there removes the temporary one.
// mkstemp creates its file with mode 0600, which the target then has.
bool WriteAtomic(const fs::path& p, const std::string& text, const char* data, size_t size) {
  fs::path dir = p.parent_path();
  // Same folder, so the rename cannot cross file systems.
  std::string name = p.filename().string().substr(0, 200);
  // The cut to 200 bytes keeps long names within the usual limit of 255: 1 + 200 + 11 is at most
  // 212.
  std::string tmpl = (dir / ("." + name + ".tmp-XXXXXX")).string();
  std::vector<char> tmp(tmpl.begin(), tmpl.end());
  tmp.push_back('\0');
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) {
    Fail("write", text, std::strerror(errno));
    return false;
  }
  auto abandon = [&](const char* why) {
    Fail("write", text, why);
    ::unlink(tmp.data());
    return false;
  };
  // write may take fewer bytes than asked, so the rest is offered again. A size of zero leaves an
  // empty file.
  while (size > 0) {
    ssize_t w = ::write(fd, data, size);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      const char* why = std::strerror(errno);
      ::close(fd);
      return abandon(why);
    }
    data += w;
    size -= static_cast<size_t>(w);
  }
  // The bytes must reach the disk before the name moves, or a power cut could leave the target's
  // name on an incomplete file.
  if (::fsync(fd) != 0) {
    const char* why = std::strerror(errno);
    ::close(fd);
    return abandon(why);
  }
  if (::close(fd) != 0) return abandon(std::strerror(errno));
  if (::rename(tmp.data(), p.c_str()) != 0) return abandon(std::strerror(errno));
  // The rename itself reaches the disk with the folder.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

template <class F, class R>
R Guard(R failed, F&& f) {
  try {
    return f();
  } catch (const std::exception& e) {
    Log::Error(std::string("files: ") + e.what());
  } catch (...) {
    Log::Error("files: failed");
  }
  return failed;
}

}  // namespace

bool Files::Exists(const std::string& path) {
  return Guard(false, [&] {
    auto p = Resolve(path, "exists");
    std::error_code ec;
    return p && fs::is_regular_file(*p, ec);
  });
}

bool Files::FolderExists(const std::string& path) {
  return Guard(false, [&] {
    auto p = Resolve(path, "folder exists");
    std::error_code ec;
    return p && fs::is_directory(*p, ec);
  });
}

std::vector<std::uint8_t> Files::ReadAllBytes(const std::string& path) {
  return Guard(std::vector<std::uint8_t>{}, [&] {
    std::string bytes;
    auto p = Resolve(path, "read");
    if (!p || !ReadBytes(*p, path, bytes)) return std::vector<std::uint8_t>{};
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  });
}

std::string Files::ReadAllText(const std::string& path) {
  return Guard(std::string{}, [&] {
    std::string text;
    auto p = Resolve(path, "read");
    if (!p || !ReadBytes(*p, path, text)) return std::string{};
    return text;
  });
}

bool Files::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  return Guard(false, [&] {
    auto p = Resolve(path, "write");
    return p && WriteAtomic(*p, path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
  });
}

bool Files::WriteAllText(const std::string& path, std::string_view text) {
  return Guard(false, [&] {
    auto p = Resolve(path, "write");
    return p && WriteAtomic(*p, path, text.data(), text.size());
  });
}

bool Files::Copy(const std::string& from, const std::string& to, bool overwrite) {
  return Guard(false, [&] {
    auto src = Resolve(from, "copy");
    auto dst = Resolve(to, "copy");
    if (!src || !dst) return false;
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is missing also counts as
    // existing.
    if (!overwrite && fs::exists(fs::symlink_status(*dst, ec))) {
      Fail("copy", to, "already exists");
      return false;
    }
    std::string bytes;
    return ReadBytes(*src, from, bytes) && WriteAtomic(*dst, to, bytes.data(), bytes.size());
  });
}

bool Files::DeleteFile(const std::string& path) {
  return Guard(false, [&] {
    auto p = Resolve(path, "delete");
    std::error_code ec;
    if (!p || !fs::is_regular_file(*p, ec)) return false;
    bool removed = fs::remove(*p, ec);
    if (ec) Fail("delete", path, ec.message());
    return removed && !ec;
  });
}

bool Files::CreateFolder(const std::string& path) {
  return Guard(false, [&] {
    auto p = Resolve(path, "create folder");
    if (!p) return false;
    std::error_code ec;
    fs::create_directories(*p, ec);
    std::error_code dec;
    // Success is judged by the folder being there afterwards, so one that existed before counts
    // too. The second error code keeps the first one's message for the log.
    if (fs::is_directory(*p, dec)) return true;
    Fail("create folder", path, ec ? ec.message() : "not a folder");
    return false;
  });
}

bool Files::DeleteFolder(const std::string& path) {
  return Guard(false, [&] {
    auto p = Resolve(path, "delete folder");
    if (!p) return false;
    // Resolve accepts the root as inside itself, so "", "." and "a/.." all arrive here as the data
    // folder.
    if (IsRoot(*p)) {
      Fail("delete folder", path, "refused, the data folder itself");
      return false;
    }
    std::error_code ec;
    if (!fs::is_directory(*p, ec)) return false;
    fs::remove_all(*p, ec);
    if (ec) Fail("delete folder", path, ec.message());
    return !ec;
  });
}

std::vector<std::string> Files::ListFiles(const std::string& folder) {
  return Guard(std::vector<std::string>{}, [&] {
    std::vector<std::string> names;
    auto p = Resolve(folder, "list");
    if (!p) return names;
    std::error_code ec;
    // increment(ec) reports an error where ++ would throw. A listing that breaks off is dropped
    // whole, not answered in part.
    for (fs::directory_iterator it(*p, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code sec;
      if (it->is_regular_file(sec)) names.push_back(it->path().filename().string());
    }
    if (ec) {
      Fail("list", folder, ec.message());
      return std::vector<std::string>{};
    }
    std::sort(names.begin(), names.end());
    // The caller's spelling is kept: "" adds nothing, "saves" becomes "saves/", and "saves/" stays
    // as it is.
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (std::string& n : names) n = prefix + n;
    return names;
  });
}

}  // namespace engine
