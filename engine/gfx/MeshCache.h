#pragma once
// Mesh files in a compact binary form, so that a launch copies the floats
// as they lie instead of parsing megabytes of their text. The build makes
// one entry per file of assets/Meshes (tools/meshpack) in its own folder,
// never in the resources or the data folder.
//
// An entry names the JSON file it was made from by size, modification
// time and a hash of its bytes: it is taken while size and time still
// match, or while the bytes hash the same (a fresh checkout of the same
// file); an entry that is missing, stale or damaged leaves the JSON to be
// parsed as before. Entry form (little-endian, as written here):
//   "PNMESH02", u64 hash, u64 size, i64 time (ns) of the file, name,
//   u32 vertices, u32 parts (1 normals, 2 uv, 4 colours), the vertex lists
//   as floats, u32 submeshes each u32 n + n i32 indices, u32 blend shapes
//   each name, u32 has normals, u32 k moved vertices, their k u32
//   indices, k offsets (and k normal offsets) as floats. A name is u32
//   length + bytes.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/gfx/BuildCache.h"
#include "engine/gfx/Mesh.h"

namespace engine {

class MeshCache {
 public:
  using Source = BuildCache::Source;

  // The folder of the entries: the build's, unless set; empty turns the
  // cache off.
  static const std::filesystem::path& Folder();
  static void SetFolder(std::filesystem::path folder);
  static std::filesystem::path EntryFile(const std::string& path);

  static std::vector<uint8_t> Encode(const Mesh& mesh, const Source& source);
  // The mesh of an entry made from `source` (the JSON file); null when it
  // was made from other bytes or is not whole.
  static std::shared_ptr<Mesh> Decode(std::span<const uint8_t> entry, const std::filesystem::path& source);

  // The cached mesh of resource `path` made from `source`, or null.
  static std::shared_ptr<Mesh> Read(const std::string& path, const std::filesystem::path& source);
  // Writes the entry of `path` (false with `error` when it cannot).
  static bool Write(const std::string& path, const Mesh& mesh, const std::filesystem::path& source,
                    std::string& error);
};

}  // namespace engine
