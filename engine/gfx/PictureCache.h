#pragma once
// The resource pictures decoded ahead, so that a picture's first drawing
// copies its pixels out of a fast packing instead of decoding its PNG
// (about fourteen times as fast). The build makes one entry per PNG of
// the resources (tools/picturepack) in its own folder, never in the
// resources or the data folder. Like the meshes' entries, one is taken
// while its file is what it was made from (BuildCache::Source); a missing,
// stale or damaged entry leaves the PNG to be decoded as before.
// Entry form (little-endian, as written here):
//   "PNPICT01", the Source (u64 hash, u64 size, i64 time), u32 width,
//   u32 height, u32 alpha (0 or 1), u32 packed size, then the pixels
//   (RGBA, bottom row first, as DecodedImage holds them) as one LZ4 block.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/gfx/BuildCache.h"
#include "engine/picture/ImageCodec.h"

namespace engine {

class PictureCache {
 public:
  // The folder of the entries: the build's, unless set; empty turns the
  // cache off.
  static const std::filesystem::path& Folder();
  static void SetFolder(std::filesystem::path folder);
  static std::filesystem::path EntryFile(const std::string& path);

  static std::vector<uint8_t> Encode(const DecodedImage& image, const BuildCache::Source& source);
  // The picture of an entry made from `source` (the PNG file); false, with
  // `out` left empty, when it was made from other bytes or is not whole.
  static bool Decode(std::span<const uint8_t> entry, const std::filesystem::path& source, DecodedImage& out);

  // The cached picture of resource `path` made from `source`.
  static bool Read(const std::string& path, const std::filesystem::path& source, DecodedImage& out);
  // Writes the entry of `path` (false with `error` when it cannot).
  static bool Write(const std::string& path, const DecodedImage& image, const std::filesystem::path& source,
                    std::string& error);
};

}  // namespace engine
