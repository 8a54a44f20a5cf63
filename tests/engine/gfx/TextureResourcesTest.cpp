/*
 * Writes picture files into the fixture's assets folder and checks how TextureResources loads,
 * shares, releases and warns about them. A path leads to one shared instance for as long as
 * somebody holds it. UnloadUnusedAssets lets go of textures that nobody holds, while ReleaseUnused
 * drops only the pixels of textures still held, to be decoded again at the next read. The tests
 * drop their pointers and advance the rounds by hand, so the order of those calls matters.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/gfx/TextureResources.h"
#include "engine/picture/Texture2D.h"
#include "tests/engine/gfx/GfxFixture.h"

namespace {
using namespace engine;

class Pictures : public gfxtest::AssetsFolder {};

TEST_F(Pictures, OneSharedInstancePerPathUntilNobodyHoldsIt) {
  WritePicture("Avatar/Eyes/Default/3", 4, 4, {0, 128, 0, 255});
  auto a = TextureResources::Load("Avatar/Eyes/Default/3");
  auto b = TextureResources::Load("Avatar/Eyes/Default/3");
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);
  // The name is only the last part of the path; PathOf gives the whole path back.
  EXPECT_EQ(a->name(), "3");
  EXPECT_EQ(a->width(), 4);
  EXPECT_EQ(TextureResources::PathOf(a.get()), "Avatar/Eyes/Default/3");

  // A write through one holder is what the other sees.
  a->SetPixel32(1, 1, {255, 255, 255, 255});
  EXPECT_EQ(b->GetPixel32(1, 1), (Color32{255, 255, 255, 255}));

  // Held: the unload keeps it.
  b.reset();
  Resources::UnloadUnusedAssets();
  EXPECT_EQ(TextureResources::Load("Avatar/Eyes/Default/3"), a);

  // Nobody holds it: the next load reads the file again.
  a.reset();
  Resources::UnloadUnusedAssets();
  auto fresh = TextureResources::Load("Avatar/Eyes/Default/3");
  // The white pixel was written in memory only, so finding the file's colour here shows that a new
  // instance was read.
  EXPECT_EQ(fresh->GetPixel32(1, 1), (Color32{0, 128, 0, 255}));
}

TEST_F(Pictures, PicturesUnusedForRoundsLetGoOfTheirPixelsUntilReadAgain) {
  // The four left columns have alpha 0 but still carry colours, so the full comparisons below also
  // cover what lies under transparent pixels.
  Texture2D mixed(9, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 9; ++x) mixed.SetPixel32(x, y, {uint8_t(x * 20), uint8_t(y * 40), 7, uint8_t(x < 4 ? 0 : 255)});
  auto png = mixed.EncodeToPNG();
  Write("Rooms/Plate.png", std::string(png.begin(), png.end()));
  WritePicture("Rooms/Edited", 4, 4, {0, 128, 0, 255});
  WritePicture("Rooms/Unread", 4, 4, {0, 0, 128, 255});
  auto plate = TextureResources::Load("Rooms/Plate");
  auto edited = TextureResources::Load("Rooms/Edited");
  auto unread = TextureResources::Load("Rooms/Unread");
  ASSERT_TRUE(plate && edited && unread);
  // Reading the pixels decodes the plate and counts as its use in this round. The unread picture
  // gets no such call.
  EXPECT_EQ(plate->GetPixels32(), mixed.GetPixels32());
  // From here on the texture differs from its file, so dropping its pixels would lose the change.
  edited->SetPixel32(1, 1, {1, 1, 1, 255});
  auto rounds = [](int n) {
    for (int i = 0; i < n; ++i) Texture2D::NextRound();
  };

  rounds(10);
  EXPECT_EQ(TextureResources::ReleaseUnused(10), 0u);  // used ten rounds ago
  // Ten rounds were still within the limit; the eleventh goes past it.
  rounds(1);
  EXPECT_EQ(TextureResources::ReleaseUnused(10), 1u);  // the changed and the unread stay
  EXPECT_TRUE(plate->decodeWaiting());
  // This one was still waiting for its first decode, so it had no pixels to drop and is not part
  // of the count of 1.
  EXPECT_TRUE(unread->decodeWaiting());
  EXPECT_EQ(edited->GetPixel32(1, 1), (Color32{1, 1, 1, 255}));
  // Reading decodes the file again and makes the plate used as of this round.
  EXPECT_EQ(plate->GetPixels32(), mixed.GetPixels32());

  // Drawn (its list made, or kept by the frame cache) counts as used.
  rounds(8);
  plate->MarkUsed();
  rounds(8);
  // Sixteen rounds have passed since the pixels were read but only eight since MarkUsed, so the
  // plate is within the limit of ten.
  EXPECT_EQ(TextureResources::ReleaseUnused(10), 0u);
  EXPECT_FALSE(plate->decodeWaiting());
}

TEST_F(Pictures, SpritesShowTheSharedTextureWhole) {
  WritePicture("Stickers/Cat", 200, 100, {1, 2, 3, 255});
  auto s = TextureResources::LoadSprite("Stickers/Cat");
  ASSERT_TRUE(s);
  EXPECT_EQ(s, TextureResources::LoadSprite("Stickers/Cat"));
  EXPECT_EQ(s->texture, TextureResources::Load("Stickers/Cat"));
  EXPECT_EQ(s->rect, (Rect{0, 0, 200, 100}));
  EXPECT_EQ(s->pivot, (Vector2{0.5f, 0.5f}));
  // At 100 pixels to the unit, 200 by 100 pixels make 2 by 1.
  EXPECT_EQ(s->size(), (Vector2{2, 1}));
}

TEST_F(Pictures, AFolderLoadsWholeInNameOrder) {
  for (const char* name : {"b", "a", "10", "2", "Sub/c"})
    WritePicture(std::string("Album/") + name, 2, 2, {9, 9, 9, 255});
  // Both files answer to the path "Album/a", which must be listed once. This text cannot be
  // decoded, so picking the JPG would lose "a" from the loaded list.
  Write("Album/a.jpg", "the PNG of the same name is the one loaded");
  Write("Album/broken.png", "not a picture");
  Write("Album/notes.txt", "not a picture either");
  WritePicture("Albums/z", 2, 2, {9, 9, 9, 255});  // a neighbour whose name starts the same

  // Paths sort by character code and not by number or folder: "10" comes before "2", and the
  // capital in "Sub" before the small "a". The broken file is listed too, since its name fits;
  // only loading finds out that it is no picture.
  EXPECT_EQ(Resources::PathsIn("Album/", TextureResources::Extensions()),
            (std::vector<std::string>{"Album/10", "Album/2", "Album/Sub/c", "Album/a", "Album/b", "Album/broken"}));
  auto all = TextureResources::LoadAll("Album");
  std::vector<std::string> names;
  for (auto& t : all) names.push_back(t->name());
  EXPECT_EQ(names, (std::vector<std::string>{"10", "2", "c", "a", "b"}));  // the broken one is left out
  EXPECT_EQ(all[3], TextureResources::Load("Album/a"));
  auto sprites = TextureResources::LoadAllSprites("Album");
  ASSERT_EQ(sprites.size(), 5u);
  EXPECT_EQ(sprites[4], TextureResources::LoadSprite("Album/b"));

  // A folder that does not exist, a way out through "..", an empty name and an absolute path each
  // give an empty list.
  for (const char* folder : {"Nowhere", "../Album", "", "/tmp"})
    EXPECT_TRUE(TextureResources::LoadAll(folder).empty()) << folder;
}

TEST_F(Pictures, APictureLongerThanItsHeaderDecodesWholeWhenFirstRead) {
  // Noise compresses badly: the file is many times the header read at load.
  Texture2D noise(96, 80);
  // The fixed seed makes the same noise on every run.
  uint32_t seed = 7;
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) {
      // Unsigned arithmetic wraps around by definition, so the overflow is part of the generator.
      // The colours come from the upper bytes because the low bits of such a generator repeat
      // soonest.
      seed = seed * 1664525u + 1013904223u;
      noise.SetPixel32(x, y, {uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(seed >> 8), uint8_t(x % 3 ? 255 : 40)});
    }
  auto png = noise.EncodeToPNG();
  // Makes sure the noise did give a large file; with a small one the test would pass without
  // reaching its case.
  ASSERT_GT(png.size(), 16384u);
  Write("Big/Noise.png", std::string(png.begin(), png.end()));
  auto t = TextureResources::Load("Big/Noise");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->width(), 96);
  // Every third column has alpha 40, so the picture needs an alpha channel. Size and format are
  // asked for before any pixel is read.
  EXPECT_EQ(t->format(), TextureFormat::RGBA32);
  EXPECT_EQ(t->GetPixels32(), noise.GetPixels32());
}

TEST_F(Pictures, AHeaderReadAheadLoadsAsTheFileWouldUntilTheNextUnload) {
  Texture2D clear(3, 2);
  clear.SetPixel32(1, 1, {10, 20, 30, 0});
  auto png = clear.EncodeToPNG();
  Write("Ahead/Clear.png", std::string(png.begin(), png.end()));
  WritePicture("Ahead/Solid", 5, 4, {0, 128, 0, 255});
  for (const char* path : {"Ahead/Clear", "Ahead/Solid"}) TextureResources::ReadAhead(path);
  auto read = TextureResources::Load("Ahead/Clear");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->name(), "Clear");
  EXPECT_EQ(read->format(), TextureFormat::RGBA32);
  EXPECT_EQ(read->GetPixels32(), clear.GetPixels32());
  // Dropped so that no texture from this folder is held when the unload runs.
  read.reset();

  // What no load took goes with the unload: a changed file is read anew.
  Resources::UnloadUnusedAssets();
  // The header read ahead said 5 by 4 and no load has used it. The file now holds 2 by 2, so a
  // width of 5 below would mean the old header outlived the unload.
  WritePicture("Ahead/Solid", 2, 2, {0, 0, 128, 255});
  auto solid = TextureResources::Load("Ahead/Solid");
  ASSERT_TRUE(solid);
  EXPECT_EQ(solid->width(), 2);
  EXPECT_EQ(solid->GetPixel32(1, 1), (Color32{0, 0, 128, 255}));

  // A missing or broken picture read ahead still warns at its load.
  Write("Ahead/Broken.png", "this is text");
  for (const char* path : {"Ahead/Missing", "Ahead/Broken"}) {
    TextureResources::ReadAhead(path);
    // Cleared after ReadAhead, so a line found below was written by Load itself.
    Log::Clear();
    EXPECT_EQ(TextureResources::Load(path), nullptr) << path;
    EXPECT_FALSE(Log::Take().empty()) << path;
  }
}

TEST_F(Pictures, MissingOrBrokenPicturesAnswerNullWithOneWarning) {
  Write("Broken/NotAPicture.png", "this is text");
  // A missing file, a file that is no picture, a path out of the folder and an empty path all give
  // null, for textures and sprites alike.
  for (const char* path : {"Nowhere/Missing", "Broken/NotAPicture", "../escape", ""}) {
    Log::Clear();
    EXPECT_EQ(TextureResources::Load(path), nullptr) << path;
    EXPECT_EQ(TextureResources::LoadSprite(path), nullptr) << path;
  }
  // What has been warned about is remembered apart from the log, so clearing the log does not
  // bring the warning back.
  Log::Clear();
  TextureResources::Load("Nowhere/Missing");
  EXPECT_TRUE(Log::Take().empty());  // warned once already
}

}  // namespace
