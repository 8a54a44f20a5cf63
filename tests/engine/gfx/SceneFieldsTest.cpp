/*
 * Writes scene, material, mesh and picture files into the fixture's assets folder, loads the scene
 * by its index and checks the component fields that come out of the JSON. The first test loads one
 * scene with several kinds of renderer and compares what they hold with what the loaders return
 * for the same paths. The second feeds in scenes whose load must fail. The last needs no files: it
 * sets a static field, reads it through the class registry and resets it.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TextMesh.h"
#include "engine/gfx/TextureResources.h"
#include "tests/engine/gfx/GfxFixture.h"

namespace {
using namespace engine;

// A game component holding a texture and a material from the scene.
class WallPainter : public Component {
 public:
  std::shared_ptr<Texture2D> pattern;
  std::shared_ptr<Material> wall;
};
// The scene's "pattern" and "wall" keys reach the component through these registered fields; both
// are written as paths in the file.
ENGINE_CLASS(WallPainter, Component).Field(ENGINE_FIELD(WallPainter, pattern)).Field(ENGINE_FIELD(WallPainter, wall));

class SceneFields : public gfxtest::AssetsFolder {};

TEST_F(SceneFields, RenderersTakeTexturesMaterialsMeshesAndLayersByName) {
  // The files are in place before the scene loads, because a material or mesh file missing at that
  // point fails the load.
  WritePicture("Avatar/Default/Body", 8, 8, {200, 100, 50, 255});
  WritePicture("Stickers/Star", 50, 50, {255, 255, 0, 255});
  Write("Materials/Room.json", R"({"shader": "Unlit/Texture", "mainTexture": "Avatar/Default/Body"})");
  Write("Meshes/Cat.json", R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 2, 1],
    "blendShapes": [{"name": "Belly", "deltaVertices": [[0, 0, 1], [0, 0, 1], [0, 0, 1]]}]})");
  // Materials and meshes come in several forms here: a path, an inline object and, for Floor, a
  // list that mixes the two. The layer "Ceiling" and the picture "Stickers/Lost" do not exist, and
  // neither stops the load.
  Write("scenes/room.json", R"({"objects": [
    {"name": "Wall", "components": [
      {"type": "MeshFilter", "mesh": {"shape": "quad", "size": [4, 3]}},
      {"type": "MeshRenderer", "material": "Materials/Room", "sortingLayerName": "UI", "sortingOrder": 3}]},
    {"name": "Floor", "components": [
      {"type": "MeshRenderer", "materials": ["Materials/Room", {"shader": "Unlit/Color", "color": [1, 0, 0]}],
       "sortingLayerName": "Ceiling"}]},
    {"name": "Cat", "components": [
      {"type": "SkinnedMeshRenderer", "mesh": "Meshes/Cat", "blendShapeWeights": [60], "material": "Materials/Room"}]},
    {"name": "Sticker", "position": [1, 0, 0], "components": [
      {"type": "SpriteRenderer", "sprite": "Stickers/Star", "color": [1, 1, 1, 0.5], "flipX": true}]},
    {"name": "Ghost", "components": [{"type": "SpriteRenderer", "sprite": "Stickers/Lost"}]},
    {"name": "Path", "components": [
      {"type": "LineRenderer", "positions": [[0, 0, -2], [1, 1, -2]], "startWidth": 0.1, "endColor": [0, 0, 1]}]},
    {"name": "Label", "components": [{"type": "TextMesh", "text": "Mjau", "characterSize": 0.5, "anchor": 4}]},
    {"name": "Painter", "components": [{"type": "WallPainter", "pattern": "Avatar/Default/Body", "wall": "Materials/Room"}]}
  ]})");
  Scenes({"room"});
  std::string error;
  ASSERT_TRUE(SceneManager::LoadNow(0, &error)) << error;

  auto* wall = GameObject::Find("Wall")->GetComponent<MeshRenderer>();
  auto room = Material::Load("Materials/Room");
  EXPECT_EQ(wall->sharedMaterial(), room);
  EXPECT_EQ(wall->sortingLayerName(), "UI");
  EXPECT_EQ(wall->sortingOrder, 3);
  // The renderer takes its box from the MeshFilter on the same object: a quad of 4 by 3, flat in
  // z.
  EXPECT_EQ(wall->bounds().size(), (Vector3{4, 3, 0}));

  auto* floor = GameObject::Find("Floor")->GetComponent<MeshRenderer>();
  ASSERT_EQ(floor->sharedMaterials().size(), 2u);
  EXPECT_EQ(floor->sharedMaterials()[0], room);
  // The file gives three colour components; alpha is then 1.
  EXPECT_EQ(floor->sharedMaterials()[1]->color(), (Color{1, 0, 0, 1}));
  // An unknown layer name falls back to "Default" and leaves a log line that names it.
  EXPECT_EQ(floor->sortingLayerName(), "Default");
  EXPECT_TRUE(Log::Contains("Ceiling"));

  auto* cat = GameObject::Find("Cat")->GetComponent<SkinnedMeshRenderer>();
  // This compares pointers, not contents: the renderer must hold the very instance that Load
  // returns.
  EXPECT_EQ(cat->sharedMesh(), Mesh::Load("Meshes/Cat"));
  // The weights in the file go by index, so the single entry 60 belongs to "Belly", the mesh's
  // only shape.
  EXPECT_FLOAT_EQ(cat->GetBlendShapeWeight("Belly"), 60);

  auto* sticker = GameObject::Find("Sticker")->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(sticker->sprite());
  EXPECT_EQ(sticker->sprite()->texture, TextureResources::Load("Stickers/Star"));
  EXPECT_TRUE(sticker->flipX);
  // The sprite is centred on the object's position, and its 50 pixels make 0.5 units, at 100
  // pixels to the unit.
  EXPECT_EQ(sticker->bounds().center, (Vector3{1, 0, 0}));
  EXPECT_EQ(sticker->bounds().size(), (Vector3{0.5f, 0.5f, 0}));

  // A missing picture loads the scene and keeps its name.
  auto* ghost = GameObject::Find("Ghost")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(ghost->sprite(), nullptr);
  EXPECT_EQ(ghost->spritePath(), "Stickers/Lost");

  auto* path = GameObject::Find("Path")->GetComponent<LineRenderer>();
  EXPECT_EQ(path->positionCount(), 2);
  EXPECT_EQ(path->GetPosition(1), (Vector3{1, 1, -2}));
  EXPECT_FLOAT_EQ(path->startWidth, 0.1f);
  EXPECT_EQ(path->endColor, (Color{0, 0, 1, 1}));

  auto* label = GameObject::Find("Label")->GetComponent<TextMesh>();
  EXPECT_EQ(label->text, "Mjau");
  // The scene names no font for this label, so this is the default. The anchor checked next was
  // given as the number 4.
  EXPECT_EQ(label->fontName, "Fonts/Standard");
  EXPECT_EQ(label->anchor, TextAnchor::MiddleCenter);

  // The scene's objects share the resources' instances.
  auto* painter = GameObject::Find("Painter")->GetComponent<WallPainter>();
  EXPECT_EQ(painter->pattern, room->mainTexture());
  EXPECT_EQ(painter->wall, room);

  // Copies share the shared materials and keep the weights.
  auto* copy = Instantiate(&cat->gameObject())->GetComponent<SkinnedMeshRenderer>();
  EXPECT_EQ(copy->sharedMaterial(), room);
  EXPECT_FLOAT_EQ(copy->GetBlendShapeWeight(0), 60);
}

TEST_F(SceneFields, AMissingMaterialOrMeshFailsTheLoadWithItsName) {
  // Each entry is the JSON of one component, set into an otherwise valid scene: a material path
  // without a file, a mesh path without a file, and a material given as a number.
  for (const char* comp : {R"({"type": "MeshRenderer", "material": "Materials/Nope"})",
                           R"({"type": "MeshFilter", "mesh": "Meshes/Nope"})",
                           R"({"type": "MeshRenderer", "material": 5})"}) {
    Write("scenes/bad.json", std::string(R"({"objects": [{"name": "X", "components": [)") + comp + "]}]}");
    Scenes({"bad"});
    std::string error;
    EXPECT_FALSE(SceneManager::LoadNow(0, &error)) << comp;
    // "X" is the name of the object that holds the component.
    EXPECT_NE(error.find("X"), std::string::npos) << error;
  }
}

TEST(RenderSettingsState, AmbientLightIsSetAndResetPerProcess) {
  // Relies on nothing earlier in the process having left another colour behind; the reset at the
  // end does the same service for later tests.
  EXPECT_EQ(RenderSettings::ambientLight, Color::white());
  RenderSettings::ambientLight = {0.5f, 0.5f, 0.5f, 1};
  auto* info = Classes::Find("RenderSettings");
  ASSERT_TRUE(info);
  // Read through the registry, a colour is an array of four numbers. 0.5 and 1 are exact in
  // binary, so comparing them for equality works.
  EXPECT_EQ(ValueOf(*info->FindStatic("ambientLight")), Json::parse("[0.5, 0.5, 0.5, 1.0]"));
  ProcessState::ResetAll();
  EXPECT_EQ(RenderSettings::ambientLight, Color::white());
}

}  // namespace
