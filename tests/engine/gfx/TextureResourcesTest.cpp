#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/gfx/TextureResources.h"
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
  EXPECT_EQ(fresh->GetPixel32(1, 1), (Color32{0, 128, 0, 255}));
}

TEST_F(Pictures, SpritesShowTheSharedTextureWhole) {
  WritePicture("Stickers/Cat", 200, 100, {1, 2, 3, 255});
  auto s = TextureResources::LoadSprite("Stickers/Cat");
  ASSERT_TRUE(s);
  EXPECT_EQ(s, TextureResources::LoadSprite("Stickers/Cat"));
  EXPECT_EQ(s->texture, TextureResources::Load("Stickers/Cat"));
  EXPECT_EQ(s->rect, (Rect{0, 0, 200, 100}));
  EXPECT_EQ(s->pivot, (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(s->size(), (Vector2{2, 1}));
}

TEST_F(Pictures, MissingOrBrokenPicturesAnswerNullWithOneWarning) {
  Write("Broken/NotAPicture.png", "this is text");
  for (const char* path : {"Nowhere/Missing", "Broken/NotAPicture", "../escape", ""}) {
    Log::Clear();
    EXPECT_EQ(TextureResources::Load(path), nullptr) << path;
    EXPECT_EQ(TextureResources::LoadSprite(path), nullptr) << path;
  }
  Log::Clear();
  TextureResources::Load("Nowhere/Missing");
  EXPECT_TRUE(Log::Take().empty());  // warned once already
}

}  // namespace
