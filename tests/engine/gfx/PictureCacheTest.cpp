#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "engine/base/DataFolder.h"
#include "engine/core/Resources.h"
#include "engine/gfx/PictureCache.h"
#include "engine/gfx/TextureResources.h"
#include "tests/engine/gfx/GfxFixture.h"

namespace {
using namespace engine;
namespace fs = std::filesystem;

class PictureEntries : public gfxtest::AssetsFolder {
 protected:
  void SetUp() override {
    gfxtest::AssetsFolder::SetUp();
    PictureCache::SetFolder(dir / "build-pictures");
  }
  fs::path File(const std::string& path) { return dir / (path + ".png"); }
  // A picture of its own pixels: every one tells where it is.
  static DecodedImage Noise(int w, int h, bool alpha, uint8_t seed) {
    DecodedImage img{w, h, alpha, {}};
    for (int i = 0; i < w * h; ++i)
      img.pixels.push_back(Color32(uint8_t(i * 7 + seed), uint8_t(i / 3), seed, alpha ? uint8_t(i * 13) : 255));
    return img;
  }
  void WritePng(const std::string& path, const DecodedImage& img) {
    auto png = ImageCodec::EncodePNG(img.width, img.height, img.pixels.data(), img.hasAlpha);
    fs::create_directories(File(path).parent_path());
    std::ofstream(File(path), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  // The pixels a launch shows now, from the entry or the file.
  std::vector<Color32> Fresh(const std::string& path) {
    Resources::UnloadUnusedAssets();
    auto t = TextureResources::Load(path);
    if (!t) return {};
    auto p = t->pixels();
    return {p.begin(), p.end()};
  }
  std::vector<uint8_t> EntryBytes(const std::string& path) {
    std::ifstream in(PictureCache::EntryFile(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

bool Same(const std::vector<Color32>& a, const std::vector<Color32>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](Color32 x, Color32 y) {
           return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
         });
}

TEST_F(PictureEntries, AnEntryIsTakenOnlyWhileItsFileHoldsTheBytesItWasMadeFrom) {
  const DecodedImage picture = Noise(37, 21, true, 1), marker = Noise(37, 21, true, 99);
  WritePng("Sprites/Dot", picture);
  std::string error;
  ASSERT_TRUE(PictureCache::Write("Sprites/Dot", picture, File("Sprites/Dot"), error)) << error;
  DecodedImage read;
  ASSERT_TRUE(PictureCache::Read("Sprites/Dot", File("Sprites/Dot"), read));
  EXPECT_TRUE(Same(read.pixels, picture.pixels));
  EXPECT_TRUE(read.hasAlpha);
  EXPECT_TRUE(Same(Fresh("Sprites/Dot"), picture.pixels));

  // An entry of other pixels for the same file tells which one a load took.
  ASSERT_TRUE(PictureCache::Write("Sprites/Dot", marker, File("Sprites/Dot"), error)) << error;
  EXPECT_TRUE(Same(Fresh("Sprites/Dot"), marker.pixels));
  // A new time on the same bytes (a fresh checkout) keeps the entry.
  fs::last_write_time(File("Sprites/Dot"), fs::last_write_time(File("Sprites/Dot")) + std::chrono::hours(1));
  EXPECT_TRUE(Same(Fresh("Sprites/Dot"), marker.pixels));
  // Other bytes: the file is decoded.
  const DecodedImage edited = Noise(37, 21, true, 2);
  WritePng("Sprites/Dot", edited);
  EXPECT_TRUE(Same(Fresh("Sprites/Dot"), edited.pixels));

  // An entry made for the file, but of another size or another alpha than
  // its header shows, is not taken either.
  for (const DecodedImage& wrong : {Noise(21, 37, true, 99), Noise(37, 21, false, 99)}) {
    ASSERT_TRUE(PictureCache::Write("Sprites/Dot", wrong, File("Sprites/Dot"), error)) << error;
    EXPECT_TRUE(Same(Fresh("Sprites/Dot"), edited.pixels));
  }
  // No cache folder: every load decodes.
  ASSERT_TRUE(PictureCache::Write("Sprites/Dot", marker, File("Sprites/Dot"), error)) << error;
  PictureCache::SetFolder({});
  EXPECT_TRUE(Same(Fresh("Sprites/Dot"), edited.pixels));
  EXPECT_FALSE(PictureCache::Write("Sprites/Dot", marker, File("Sprites/Dot"), error));
}

TEST_F(PictureEntries, ADamagedEntryLeavesTheFileToBeDecoded) {
  const DecodedImage picture = Noise(64, 48, false, 5), marker = Noise(64, 48, false, 77);
  WritePng("Sprites/Box", picture);
  std::string error;
  ASSERT_TRUE(PictureCache::Write("Sprites/Box", marker, File("Sprites/Box"), error)) << error;
  const std::vector<uint8_t> whole = EntryBytes("Sprites/Box");
  DecodedImage out;
  ASSERT_TRUE(PictureCache::Decode(whole, File("Sprites/Box"), out));

  // Cut anywhere, a byte too many, the magic, the width, the height, the
  // alpha, the packed size, the packed pixels.
  std::vector<std::vector<uint8_t>> damaged;
  for (size_t cut : {size_t(0), size_t(7), size_t(40), size_t(48), whole.size() / 2, whole.size() - 1})
    damaged.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
  damaged.push_back(whole);
  damaged.back().push_back(0);
  for (size_t at : {size_t(0), size_t(32), size_t(36), size_t(40), size_t(44), size_t(48), whole.size() - 8}) {
    damaged.push_back(whole);
    for (size_t k = at; k < at + 4; ++k) damaged.back()[k] ^= 0xa5;
  }
  for (size_t i = 0; i < damaged.size(); ++i) {
    EXPECT_FALSE(PictureCache::Decode(damaged[i], File("Sprites/Box"), out)) << i;
    EXPECT_TRUE(out.pixels.empty()) << i;
  }

  // On disk, cut in half: the load shows the file's pixels, not a clear picture.
  const auto& half = damaged[4];
  std::ofstream(PictureCache::EntryFile("Sprites/Box"), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(half.data()), static_cast<std::streamsize>(half.size()));
  EXPECT_TRUE(Same(Fresh("Sprites/Box"), picture.pixels));
}

// A picture let go of and read again comes back from its entry too.
TEST_F(PictureEntries, APictureReleasedIsReadAgainFromItsEntry) {
  const DecodedImage picture = Noise(16, 16, true, 3), marker = Noise(16, 16, true, 55);
  WritePng("Sprites/Back", picture);
  std::string error;
  ASSERT_TRUE(PictureCache::Write("Sprites/Back", marker, File("Sprites/Back"), error)) << error;
  Resources::UnloadUnusedAssets();
  auto t = TextureResources::Load("Sprites/Back");
  ASSERT_TRUE(t);
  EXPECT_TRUE(Same({t->pixels().begin(), t->pixels().end()}, marker.pixels));
  ASSERT_TRUE(t->ReleasePixels());
  fs::remove(PictureCache::EntryFile("Sprites/Back"));
  EXPECT_TRUE(Same({t->pixels().begin(), t->pixels().end()}, picture.pixels));
}

}  // namespace

namespace {
using namespace engine;
namespace fs = std::filesystem;

// The game's own pictures: the build's entry of each is there and holds
// what decoding its PNG gives.
TEST(PictureEntriesOfTheGame, EachResourcePictureComesBackWhole) {
  std::vector<std::string> paths;
  for (const auto& top : fs::directory_iterator(AssetsFolder::Path()))
    if (top.is_directory())
      for (auto& p : Resources::PathsIn(top.path().filename().string(), {".png"})) paths.push_back(p);
  ASSERT_GT(paths.size(), 100u);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    fs::path file = Resources::Resolve(path, {".png"});
    auto bytes = Resources::ReadFile(file);
    ASSERT_TRUE(bytes);
    DecodedImage decoded, built;
    ASSERT_TRUE(ImageCodec::Decode(*bytes, decoded));
    ASSERT_TRUE(PictureCache::Read(path, file, built)) << "no entry in " << PictureCache::EntryFile(path);
    EXPECT_EQ(built.width, decoded.width);
    EXPECT_EQ(built.height, decoded.height);
    EXPECT_EQ(built.hasAlpha, decoded.hasAlpha);
    EXPECT_TRUE(Same(built.pixels, decoded.pixels));
  }
}

}  // namespace
