// What a scene reads of its resources, and when: meshes named by path on
// their first use, and what only an unloaded scene used released with it.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TextureResources.h"
#include "tests/engine/gfx/GfxFixture.h"

namespace {
using namespace engine;

class SceneAssets : public gfxtest::AssetsFolder {
 protected:
  static std::string Triangle(int x) {
    return R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, )" + std::to_string(x) + R"(, 0]], "triangles": [0, 2, 1]})";
  }
  static GameObject* At(const std::string& path) {
    std::string root = path.substr(0, path.find('/'));
    GameObject* r = GameObject::Find(root);
    if (!r || root == path) return r;
    Transform* t = r->transform().Find(path.substr(root.size() + 1));
    return t ? &t->gameObject() : nullptr;
  }
};

TEST_F(SceneAssets, AMeshNamedByPathIsReadWhenFirstAskedFor) {
  Write("Meshes/Sofa.json", Triangle(1));
  Write("Meshes/Cat.json", Triangle(1));
  Write("scenes/house.json", R"({"objects": [
    {"name": "Cat", "components": [{"type": "SkinnedMeshRenderer", "mesh": "Meshes/Cat"}]},
    {"name": "House", "children": [{"name": "Kitchen", "active": false, "children": [
      {"name": "Sofa", "components": [{"type": "MeshFilter", "mesh": "Meshes/Sofa"}, {"type": "MeshRenderer"}]},
      {"name": "Stool", "components": [{"type": "MeshFilter", "mesh": "Meshes/Broken"}]}]}]}]})");
  Write("Meshes/Broken.json", Triangle(1));
  Scenes({"house"});
  std::string error;
  ASSERT_TRUE(SceneManager::LoadNow(0, &error)) << error;

  // Still on file: what the files hold at first use is what is shown.
  Write("Meshes/Sofa.json", Triangle(5));
  Write("Meshes/Cat.json", Triangle(6));
  Write("Meshes/Broken.json", "{\"vertices\": 3}");
  auto* sofa = At("House/Kitchen/Sofa")->GetComponent<MeshFilter>();
  const FieldInfo* field = Classes::Find("MeshFilter")->FindField("mesh");
  EXPECT_EQ(ValueOf(*field, sofa), "Meshes/Sofa");  // the scene form, still unread
  GameObject* copy = Instantiate(&sofa->gameObject());

  ASSERT_TRUE(sofa->sharedMesh());
  EXPECT_EQ(sofa->sharedMesh()->vertices[2], (Vector3{0, 5, 0}));
  EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh(), sofa->sharedMesh());
  EXPECT_EQ(ValueOf(*field, sofa), "Meshes/Sofa");
  EXPECT_EQ(At("Cat")->GetComponent<SkinnedMeshRenderer>()->sharedMesh()->vertices[2], (Vector3{0, 6, 0}));
  // A box that knows its mesh only once it is read.
  EXPECT_EQ(sofa->GetComponent<MeshRenderer>()->bounds().max(), (Vector3{1, 5, 0}));

  // A file broken by then shows nothing, said once.
  auto* stool = At("House/Kitchen/Stool")->GetComponent<MeshFilter>();
  Log::Clear();
  EXPECT_EQ(stool->sharedMesh(), nullptr);
  EXPECT_EQ(stool->sharedMesh(), nullptr);
  auto lines = Log::Take();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].text.find("Meshes/Broken"), std::string::npos) << lines[0].text;
}

TEST_F(SceneAssets, ASceneChangeReleasesWhatOnlyTheOldScenesUsed) {
  WritePicture("Pics/Old", 2, 2, {1, 2, 3, 255});
  WritePicture("Pics/Both", 2, 2, {4, 5, 6, 255});
  Write("Meshes/Old.json", Triangle(1));
  Write("scenes/a.json", R"({"objects": [
    {"name": "Shelf", "components": [{"type": "MeshFilter", "mesh": "Meshes/Old"}]},
    {"name": "Old", "components": [{"type": "SpriteRenderer", "sprite": "Pics/Old"}]},
    {"name": "Both", "components": [{"type": "SpriteRenderer", "sprite": "Pics/Both"}]}]})");
  Write("scenes/b.json", R"({"objects": [
    {"name": "Both", "components": [{"type": "SpriteRenderer", "sprite": "Pics/Both"}]}]})");
  Scenes({"a", "b"});
  std::string error;
  ASSERT_TRUE(SceneManager::LoadNow(0, &error)) << error;
  std::weak_ptr<Mesh> mesh = At("Shelf")->GetComponent<MeshFilter>()->sharedMesh();
  std::weak_ptr<Texture2D> old = TextureResources::Load("Pics/Old");
  std::shared_ptr<Texture2D> both = TextureResources::Load("Pics/Both");
  ASSERT_FALSE(mesh.expired());

  // A texture held by code stays whatever the scenes hold.
  std::shared_ptr<Texture2D> held = TextureResources::Load("Pics/Old");
  ASSERT_TRUE(SceneManager::LoadNow(1, &error)) << error;
  EXPECT_TRUE(mesh.expired());
  EXPECT_EQ(TextureResources::Load("Pics/Old"), held);
  held.reset();
  ASSERT_TRUE(SceneManager::LoadNow(1, &error)) << error;
  EXPECT_TRUE(old.expired());
  // Both scenes show it: the same instance goes on.
  EXPECT_EQ(At("Both")->GetComponent<SpriteRenderer>()->sprite()->texture, both);
}

}  // namespace
