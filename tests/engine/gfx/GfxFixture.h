#pragma once
// An assets folder of the test's own with pictures, materials and meshes
// written by the test.
#include <fstream>
#include <string>

#include "engine/picture/Texture2D.h"
#include "tests/engine/core/CoreFixture.h"

namespace gfxtest {

class AssetsFolder : public coretest::SceneFolder {
 protected:
  // The game's own assets come back afterwards, for the tests that use them.
  void SetUp() override {
    saved_ = engine::AssetsFolder::Path();
    coretest::SceneFolder::SetUp();
  }
  void TearDown() override {
    coretest::SceneFolder::TearDown();
    engine::AssetsFolder::Set(saved_);
  }

  // A w x h PNG of one colour at assets/<path>.png.
  void WritePicture(const std::string& path, int w, int h, engine::Color32 colour) {
    engine::Texture2D t(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) t.SetPixel32(x, y, colour);
    auto png = t.EncodeToPNG();
    std::filesystem::create_directories((dir / (path + ".png")).parent_path());
    std::ofstream(dir / (path + ".png"), std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                  static_cast<std::streamsize>(png.size()));
  }

 private:
  std::filesystem::path saved_;
};

}  // namespace gfxtest
