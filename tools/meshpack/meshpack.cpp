// Packs mesh files of a resource tree into the binary form a launch reads
// (engine/gfx/MeshCache.h); the build runs it over assets/Meshes:
//   meshpack ASSETS OUT PATH...   (PATH as scenes name it, "Meshes/Macka/Telo")
// A file that is not a whole mesh fails the build with its fault.
#include <iostream>
#include <string>

#include "engine/base/DataFolder.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/gfx/AssetCache.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshCache.h"

int main(int argc, char** argv) {
  using namespace engine;
  if (argc < 3) {
    std::cerr << "usage: meshpack ASSETS OUT PATH...\n";
    return 2;
  }
  AssetsFolder::Set(argv[1]);
  MeshCache::SetFolder(argv[2]);
  int faults = 0;
  for (int i = 3; i < argc; ++i) {
    const std::string path = argv[i];
    auto doc = assetcache::ReadJson(path, "mesh");
    std::string error = doc ? "" : "cannot be read";
    auto mesh = doc ? Mesh::FromJson(*doc, error) : nullptr;
    if (mesh && MeshCache::Write(path, *mesh, Resources::Resolve(path, {".json"}), error)) continue;
    std::cerr << "meshpack: " << path << ": " << error << "\n";
    ++faults;
  }
  return faults == 0 ? 0 : 1;
}
