/*
 * Finds resources under the assets folder and reads them as text, bytes or template objects. A
 * resource path must pass Plain before Resolve joins it to the folder and tries the extensions in
 * order; ReadFile and ReadHead take a file's own path and skip both steps. Reading goes through
 * OpenFile, which holds the descriptor for the length of one call. A missing file or a failed read
 * gives an empty result. Templates are kept by path in the shared State, so repeated loads return
 * the same object.
 */
#include "engine/core/Resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <string_view>

#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
// The map shares ownership of the templates, which keeps the raw pointers from LoadTemplate valid
// while their entries stay.
struct State {
  std::map<std::string, std::shared_ptr<GameObject>> templates;
  std::vector<std::function<void()>> unloadHooks;
};
State& S() {
  static State s;
  return s;
}
const bool kReg = ProcessState::Register([] {
  // Templates are freed with the world; just forget them.
  for (auto& [k, t] : S().templates) World::Get().Discard(t);
  // Only the templates go; the unload hooks stay registered across a reset.
  S().templates.clear();
});

// A resource path is a plain relative path of names.
bool Plain(const std::string& path) {
  if (path.empty() || path.size() > 1024) return false;
  // The system call stops at a NUL, so the name opened would differ from the one checked.
  if (path.find('\0') != std::string::npos || path.find('\\') != std::string::npos) return false;
  // Joining an absolute path would discard the assets folder in front of it.
  if (path[0] == '/') return false;
  // No "." or ".." between the slashes.
  for (size_t start = 0; start <= path.size();) {
    // "a/../b" is refused at its second part, while "a..b" is one ordinary name and passes.
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string_view part(path.data() + start, end - start);
    if (part == ".." || part == ".") return false;
    start = end + 1;
  }
  return true;
}

// An open regular file and its size; closed when it goes.
struct OpenFile {
  int fd = -1;
  uint64_t size = 0;
  explicit OpenFile(const fs::path& p) : fd(::open(p.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat st{};
    // Kind and size are asked of the open descriptor, so they belong to the very file that is
    // read. A directory can be opened read-only too, and is turned away here.
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0)) {
      ::close(fd);
      // Marks the failure for callers and keeps the destructor from closing the descriptor twice.
      fd = -1;
    }
    if (fd >= 0) size = static_cast<uint64_t>(st.st_size);
  }
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
  // A copy would close the same descriptor a second time.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  // Fills `out` (bytes or a text) up to its size or the file's end; false
  // on an error.
  template <class Bytes>
  bool Read(Bytes& out) const {
    size_t got = 0;
    // One read may deliver less than was asked for, so it goes on until the buffer is full or the
    // file ends.
    while (got < out.size()) {
      ssize_t n = ::read(fd, out.data() + got, out.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return false;
      if (n == 0) break;
      got += static_cast<size_t>(n);
    }
    // Cut to what arrived, which lets callers detect a short file by its size.
    out.resize(got);
    return true;
  }
};

}  // namespace

namespace {
// In one read of the size the file has: a byte at a time costs more than
// parsing what was read, and a stream's set-up more than a small file.
template <class Bytes>
std::optional<Bytes> ReadWhole(const fs::path& p) {
  OpenFile f(p);
  if (f.fd < 0) return std::nullopt;
  // Parentheses matter: braces would make a list of two elements instead of `size` zeros. An empty
  // file gives empty data, not a failure.
  Bytes data(static_cast<size_t>(f.size), 0);
  // A file that shrank while read is not whole.
  if (!f.Read(data) || data.size() != f.size) return std::nullopt;
  return data;
}
}  // namespace

std::optional<std::vector<uint8_t>> Resources::ReadFile(const fs::path& p) { return ReadWhole<std::vector<uint8_t>>(p); }

std::optional<Resources::Head> Resources::ReadHead(const fs::path& p, size_t max) {
  OpenFile f(p);
  if (f.fd < 0) return std::nullopt;
  // The buffer is `max` bytes long until Read trims it: with max 64, a 10-byte file leaves 10
  // bytes. Here a short read is no failure.
  Head head{std::vector<uint8_t>(max), f.size};
  if (!f.Read(head.bytes)) return std::nullopt;
  return head;
}

const std::vector<std::string>& Resources::TextExtensions() {
  // The order is the preference: "a" means a.xml even when a.json lies beside it. The empty one
  // comes last and lets a path that already carries its extension match.
  static const std::vector<std::string> e{".xml", ".txt", ".json", ".bytes", ".csv", ""};
  return e;
}

fs::path Resources::Resolve(const std::string& path, const std::vector<std::string>& extensions) {
  if (!Plain(path)) return {};
  fs::path base = AssetsFolder::Path() / path;
  std::error_code ec;
  for (auto& ext : extensions) {
    fs::path p = base;
    // Appended rather than replaced, so a dot in the name survives: "v1.2" becomes "v1.2.json".
    p += ext;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return {};
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  fs::path p = Resolve(path, TextExtensions());
  if (p.empty()) return std::nullopt;
  // Read as text at once: a copy from bytes went a character at a time.
  auto text = ReadWhole<std::string>(p);
  if (!text) return std::nullopt;
  std::string& s = *text;
  // Drops a UTF-8 byte order mark. The casts are needed because a signed char would never equal
  // 0xEF.
  if (s.size() >= 3 && static_cast<unsigned char>(s[0]) == 0xEF && static_cast<unsigned char>(s[1]) == 0xBB &&
      static_cast<unsigned char>(s[2]) == 0xBF)
    s.erase(0, 3);
  return text;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(const std::string& path) {
  fs::path p = Resolve(path, TextExtensions());
  if (p.empty()) return std::nullopt;
  return ReadFile(p);
}

bool Resources::Exists(const std::string& path) { return !Resolve(path, TextExtensions()).empty(); }

std::vector<std::string> Resources::PathsIn(const std::string& folder, const std::vector<std::string>& extensions) {
  std::string base = folder;
  while (!base.empty() && base.back() == '/') base.pop_back();
  // With its slashes stripped, "/" is empty and refused here.
  if (!Plain(base)) return {};
  fs::path dir = AssetsFolder::Path() / base;
  std::error_code ec;
  std::vector<std::string> inside;
  // A missing folder sets the error at once and nothing is listed; a later error in advancing ends
  // the walk with what was found so far.
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string ext = it->path().extension().string();
    // The comparison is exact, so ".PNG" does not match ".png".
    if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
    fs::path rel = it->path().lexically_relative(dir);
    rel.replace_extension();
    inside.push_back(rel.generic_string());
  }
  std::sort(inside.begin(), inside.end());
  inside.erase(std::unique(inside.begin(), inside.end()), inside.end());  // x.png beside x.jpg
  for (auto& p : inside) p = base + "/" + p;
  return inside;
}

GameObject* Resources::LoadTemplate(const std::string& path) {
  auto& s = S();
  // Only successes are kept: a failed load reads the file again, and logs any parse or build error
  // again, at the next call.
  if (auto it = s.templates.find(path); it != s.templates.end()) return it->second.get();
  fs::path p = Resolve(path, {".json"});
  if (p.empty()) return nullptr;
  auto bytes = ReadFile(p);
  if (!bytes) return nullptr;
  nlohmann::json doc;
  std::string error;
  if (!SceneLoader::Parse(std::string(bytes->begin(), bytes->end()), p.string(), doc, error)) {
    Log::Error(error);
    return nullptr;
  }
  auto o = SceneLoader::BuildObject(doc, p.string(), error);
  if (!o) {
    Log::Error(error);
    return nullptr;
  }
  // Taken before the move below empties `o`.
  GameObject* raw = o.get();
  s.templates[path] = std::move(o);
  return raw;
}

void Resources::UnloadUnusedAssets() {
  // A hook must not add another hook, since growing the list would invalidate this loop.
  for (auto& h : S().unloadHooks) h();
}

void Resources::AddUnloadHook(std::function<void()> hook) { S().unloadHooks.push_back(std::move(hook)); }

}  // namespace engine
