/*
 * Records what a cache entry was built from, tells later whether that source is unchanged, and
 * puts entries on disk. Source::Of takes a file's hash, size and time; Matches compares size
 * first, then time, and calls Of again only when the time differs. Folder names the entry file,
 * which Write fills through a temporary file beside it.
 */
#include "engine/gfx/BuildCache.h"

#include <chrono>
#include <fstream>

#include "engine/base/ProcessState.h"
#include "engine/core/Resources.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
int64_t Nanoseconds(fs::file_time_type t) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}
}  // namespace

BuildCache::Folder::Folder(fs::path byDefault) : default_(std::move(byDefault)), path_(default_) {
  // The callback keeps this object's address, so a Folder must stay in place for as long as a
  // reset can come.
  ProcessState::Register([this] { path_ = default_; });
}

fs::path BuildCache::Folder::Entry(const std::string& resource, const char* extension) const {
  if (path_.empty()) return {};
  fs::path p = path_ / resource;
  // Appended, not replaced: resource "a.b" with extension ".bin" gives "a.b.bin".
  p += extension;
  return p;
}

uint64_t BuildCache::Hash(std::span<const uint8_t> bytes) {
  // FNV-1a, 64 bits.
  uint64_t h = 14695981039346656037ull;
  for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

std::optional<BuildCache::Source> BuildCache::Source::Of(const fs::path& file) {
  std::error_code ec;
  // Read before the bytes: if the file changes in between, the stored time is already old and
  // Matches falls back to the hash.
  auto time = fs::last_write_time(file, ec);
  if (ec) return std::nullopt;
  auto bytes = Resources::ReadFile(file);
  if (!bytes) return std::nullopt;
  return Source{Hash(*bytes), bytes->size(), Nanoseconds(time)};
}

bool BuildCache::Source::Matches(const fs::path& file) const {
  std::error_code sizeError, timeError;
  auto fileSize = fs::file_size(file, sizeError);
  auto fileTime = fs::last_write_time(file, timeError);
  // Another size is another file: no need to read it (its decoder will).
  if (sizeError || timeError || fileSize != size) return false;
  if (Nanoseconds(fileTime) == time) return true;
  auto now = Of(file);
  return now && now->size == size && now->hash == hash;
}

bool BuildCache::Write(const fs::path& file, const std::vector<uint8_t>& bytes, std::string& error) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  fs::path tmp = file;
  tmp += ".tmp";
  {
    // The block closes the stream before the file is renamed.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      error = "cannot write " + tmp.string();
      return false;
    }
  }
  fs::rename(tmp, file, ec);
  if (ec) {
    error = "cannot write " + file.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace engine
