/*
 * Checks materials from creation or file loading to their release, each test in an assets folder
 * of its own. Renderers point at a shared material until one asks for its own copy, after which
 * changes no longer pass between the two. Files are written before they are loaded, and repeated
 * loads of a path share one material until unused assets are unloaded. Faults are reported through
 * the log, with a null material for a bad file and a remembered path for a missing picture.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/TextureResources.h"
#include "tests/engine/gfx/GfxFixture.h"

namespace {
using namespace engine;

class Materials : public gfxtest::AssetsFolder {};

TEST_F(Materials, SharedMaterialChangesEveryUserUntilOneTakesItsOwnCopy) {
  auto shared = Material::Create("Unlit/Transparent");
  auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
  a->setSharedMaterial(shared);
  b->setSharedMaterial(shared);

  // Set on the material after both renderers took it, so seeing it through both proves that they
  // share the object.
  shared->SetColor("_TintColor", {1, 0, 0, 0.5f});
  EXPECT_EQ(a->sharedMaterial()->GetColor("_TintColor"), (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(b->sharedMaterial()->GetColor("_TintColor"), (Color{1, 0, 0, 0.5f}));

  // a's own copy starts as the shared one and from then on goes its own way.
  auto own = a->material();
  // Asking for material() is what makes the copy; sharedMaterial() above did not.
  EXPECT_NE(own, shared);
  EXPECT_EQ(own->GetColor("_TintColor"), (Color{1, 0, 0, 0.5f}));
  // A second call returns the same copy, and sharedMaterial() now answers with it too, so a no
  // longer leads to the shared one.
  EXPECT_EQ(a->material(), own);
  EXPECT_EQ(a->sharedMaterial(), own);
  EXPECT_TRUE(a->hasInstanceMaterial());
  own->setMainTextureScale({7, 6});
  // Changed after the copy was made, so it reaches b but not own. The scale set on own stays away
  // from b in the same way.
  shared->SetFloat("RepeatX", 3);
  EXPECT_EQ(b->sharedMaterial()->mainTextureScale(), (Vector2{1, 1}));
  EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("RepeatX"), 3);
  EXPECT_FALSE(own->HasProperty("RepeatX"));

  // Putting a shared material back ends the copy.
  a->setSharedMaterial(shared);
  EXPECT_FALSE(a->hasInstanceMaterial());
  EXPECT_EQ(a->sharedMaterial(), shared);
}

TEST_F(Materials, FileFormWithTexturesPropertiesAndAMissingPicture) {
  // The picture has to be on disk before the material that names it is loaded.
  WritePicture("Rooms/Wall3", 4, 2, {10, 20, 30, 255});
  Write("Materials/Wall.json", R"({
    "shader": "Unlit/Texture", "renderQueue": 3000, "color": [0.5, 0.5, 0.5],
    "mainTexture": "Rooms/Wall3", "mainTextureScale": [7, 6],
    "textures": {"_AlphaTest": {"path": "Masks/Missing", "offset": [0.25, 0]}},
    "floats": {"RepeatX": 7, "RepeatY": 6},
    "colors": {"_TintColor": [1, 1, 1, 0]}})");
  auto m = Material::Load("Materials/Wall");
  ASSERT_TRUE(m);
  // The same pointer, not just an equal material: the second load shares the first one's object.
  EXPECT_EQ(m, Material::Load("Materials/Wall"));
  // The name is the last part of the path.
  EXPECT_EQ(m->name(), "Wall");
  EXPECT_EQ(m->shader(), "Unlit/Texture");
  EXPECT_EQ(m->renderQueue(), 3000);
  // The file gives three numbers; alpha is filled in as 1.
  EXPECT_EQ(m->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
  ASSERT_TRUE(m->mainTexture());
  EXPECT_EQ(m->mainTexture(), TextureResources::Load("Rooms/Wall3"));
  EXPECT_EQ(m->mainTextureScale(), (Vector2{7, 6}));
  EXPECT_FLOAT_EQ(m->GetFloat("RepeatY"), 6);
  EXPECT_EQ(m->GetColor("_TintColor"), (Color{1, 1, 1, 0}));

  // The missing mask is no texture but keeps its name for a placeholder.
  EXPECT_EQ(m->GetTexture("_AlphaTest"), nullptr);
  // Guards the dereference on the next line; the property exists although its texture is null.
  ASSERT_TRUE(m->GetTextureProperty("_AlphaTest"));
  EXPECT_EQ(m->GetTextureProperty("_AlphaTest")->path, "Masks/Missing");
  EXPECT_EQ(m->GetTextureOffset("_AlphaTest"), (Vector2{0.25f, 0}));
  EXPECT_TRUE(m->HasProperty("_AlphaTest"));
  EXPECT_FALSE(m->HasProperty("_Glitter"));
  EXPECT_TRUE(Log::Contains("Masks/Missing"));

  // Setting a missing picture from the resources answers false and keeps the name.
  EXPECT_FALSE(m->SetMainTextureFromResource("MenjanjeSoba/ZidoviDnevna/Default/9"));
  // The picture loaded before is not kept as a fallback: the main texture becomes null and the
  // property takes the new path.
  EXPECT_EQ(m->mainTexture(), nullptr);
  EXPECT_EQ(m->GetTextureProperty(Material::kMainTex)->path, "MenjanjeSoba/ZidoviDnevna/Default/9");
}

TEST_F(Materials, BadFilesAreErrorsNotMaterials) {
  struct Case {
    const char* text;
    const char* fault;
  } cases[] = {
      {"{not json", "not valid JSON"},
      {R"({"colour": [1, 1, 1]})", "unknown key"},
      {R"({"floats": {"RepeatX": "seven"}})", "expected a number"},
      {R"({"color": [1]})", "color"},
      {R"([1, 2])", "a material is an object"},
  };
  for (auto& c : cases) {
    // Each case overwrites the same file and expects its own message, so a refused load must not
    // be remembered for the path.
    Write("Materials/Bad.json", c.text);
    // Without this, a message from an earlier case could satisfy the check below.
    Log::Clear();
    EXPECT_EQ(Material::Load("Materials/Bad"), nullptr) << c.text;
    EXPECT_TRUE(Log::Contains(c.fault)) << c.text;
  }
  EXPECT_EQ(Material::Load("Materials/None"), nullptr);
  // A path that climbs out of the assets folder gives no material.
  EXPECT_EQ(Material::Load("../outside"), nullptr);
}

TEST_F(Materials, UnusedMaterialsAndTheirPicturesGoWithUnloadAndComeBackPristine) {
  WritePicture("Rooms/Floor", 2, 2, {0, 0, 255, 255});
  Write("Materials/Floor.json", R"({"mainTexture": "Rooms/Floor"})");
  {
    // The inner block ends the life of m before the unload; a pointer still held would keep the
    // material in use.
    auto m = Material::Load("Materials/Floor");
    m->setMainTextureScale({3, 3});
    // Changes the pixel in memory; the PNG on disk stays blue.
    m->mainTexture()->SetPixel32(0, 0, {255, 0, 0, 255});
  }
  Resources::UnloadUnusedAssets();
  auto again = Material::Load("Materials/Floor");
  // The file sets no scale, so a fresh load has the default of 1, 1 and not the 3, 3 set above.
  EXPECT_EQ(again->mainTextureScale(), (Vector2{1, 1}));
  EXPECT_EQ(again->mainTexture()->GetPixel32(0, 0), (Color32{0, 0, 255, 255}));
}

}  // namespace
