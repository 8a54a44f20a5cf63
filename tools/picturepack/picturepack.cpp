// Decodes the PNGs of a resource tree into the entries a launch copies its
// pictures' pixels from (engine/gfx/PictureCache.h); the build runs it
// over every PNG of assets:
//   picturepack ASSETS OUT PATH...   (PATH as scenes name it, "Sprites/Dnevna/Aktivno")
// A file that is not a whole PNG fails the build with its fault.
#include <iostream>
#include <string>

#include "engine/base/DataFolder.h"
#include "engine/core/Resources.h"
#include "engine/gfx/PictureCache.h"

int main(int argc, char** argv) {
  using namespace engine;
  if (argc < 3) {
    std::cerr << "usage: picturepack ASSETS OUT PATH...\n";
    return 2;
  }
  AssetsFolder::Set(argv[1]);
  PictureCache::SetFolder(argv[2]);
  int faults = 0;
  for (int i = 3; i < argc; ++i) {
    const std::string path = argv[i];
    auto file = Resources::Resolve(path, {".png"});
    auto bytes = file.empty() ? std::nullopt : Resources::ReadFile(file);
    DecodedImage image;
    std::string error;
    if (!bytes) error = "cannot be read";
    else if (ImageCodec::Detect(*bytes) != ImageCodec::Kind::PNG) error = "not a PNG";
    else if (!ImageCodec::Decode(*bytes, image)) error = "not a whole PNG";
    if (error.empty() && PictureCache::Write(path, image, file, error)) continue;
    std::cerr << "picturepack: " << path << ": " << error << "\n";
    ++faults;
  }
  return faults == 0 ? 0 : 1;
}
