#pragma once
// The preferences store open in a private folder, and an assets folder of
// the test's own (documents, scenes) in place of the game's.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/DataFolder.h"
#include "engine/core/Runtime.h"
#include "tests/core/StoreFixture.h"

class AssetsFixture : public StoreFixture {
 protected:
  std::filesystem::path assets, previousAssets;

  void SetUp() override {
    StoreFixture::SetUp();
    previousAssets = engine::AssetsFolder::Path();
    assets = dir / "assets";
    std::filesystem::create_directories(assets);
    engine::AssetsFolder::Set(assets);
  }
  void TearDown() override {
    engine::AssetsFolder::Set(previousAssets);
    StoreFixture::TearDown();
  }
  void Write(const std::string& rel, const std::string& text) {
    std::filesystem::create_directories((assets / rel).parent_path());
    std::ofstream(assets / rel) << text;
  }
  // "Lokalizacija/<folder>/<language>.xml": text n is texts[n] (text, scale
  // attribute; an empty scale writes no attribute).
  void Document(const std::string& folder, const std::string& language,
                const std::vector<std::pair<std::string, std::string>>& texts) {
    std::string xml = "<texts>\n";
    for (const auto& [text, scale] : texts)
      xml += (scale.empty() ? std::string("<t>") : "<t s=\"" + scale + "\">") + text + "</t>\n";
    Write("Lokalizacija/" + folder + "/" + language + ".xml", xml + "</texts>\n");
  }
  // Frames of the game with the sound clock moving along.
  static void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) {
      engine::Runtime::Step(dt);
      engine::Audio::Advance(dt);
    }
  }
};
