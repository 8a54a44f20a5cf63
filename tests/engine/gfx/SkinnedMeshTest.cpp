/*
 * Checks meshes read from JSON files, meshes generated by MeshShapes, and how components share or
 * copy them. Files go through the fixture's assets folder to Mesh::Load, which answers a bad one
 * with null and a log line. A skinned renderer gets weights for a shared mesh and bakes the result
 * into a separate one. Generated shapes are checked for their size and for triangles that face the
 * way their normals point.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/MeshShapes.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "tests/engine/gfx/GfxFixture.h"

namespace {
using namespace engine;

class Meshes : public gfxtest::AssetsFolder {};

// A quad whose "Belly" pushes the top edge forward and whose "Zone2"
// raises the whole thing.
const char* kBellyQuad = R"({
  "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0], [1, 1, 0]],
  "uv": [[0, 0], [1, 0], [0, 1], [1, 1]],
  "triangles": [0, 2, 3, 0, 3, 1],
  "blendShapes": [
    {"name": "Belly", "deltaVertices": [[0, 0, 0], [0, 0, 0], [0, 0, -2], [0, 0, -2]]},
    {"name": "Zone2", "deltaVertices": [[0, 1, 0], [0, 1, 0], [0, 1, 0], [0, 1, 0]]}]})";

TEST_F(Meshes, BlendShapeWeightsByIndexAndNameClampAndBake) {
  Write("Meshes/Body.json", kBellyQuad);
  auto mesh = Mesh::Load("Meshes/Body");
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh, Mesh::Load("Meshes/Body"));
  EXPECT_EQ(mesh->blendShapeCount(), 2);
  EXPECT_EQ(mesh->GetBlendShapeName(1), "Zone2");
  EXPECT_EQ(mesh->GetBlendShapeIndex("Belly"), 0);
  // Shape names are case-sensitive, and an unknown one gives -1.
  EXPECT_EQ(mesh->GetBlendShapeIndex("belly"), -1);

  auto* r = GameObject::Create("Cat")->AddComponent<SkinnedMeshRenderer>();
  r->setSharedMesh(mesh);
  r->SetBlendShapeWeight(0, 50);
  EXPECT_TRUE(r->SetBlendShapeWeight("Zone2", 250));  // clamped to 100
  EXPECT_FALSE(r->SetBlendShapeWeight("Tail", 10));
  EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(0), 50);
  EXPECT_FLOAT_EQ(r->GetBlendShapeWeight("Zone2"), 100);
  r->SetBlendShapeWeight(0, -5);
  EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(0), 0);
  // The clamp check left this weight at 0; the bake below counts on 50.
  r->SetBlendShapeWeight(0, 50);

  // Out of range: refused with a line, reads as 0, nothing else changes.
  Log::Clear();
  // The mesh has two shapes, so 2 is the first index past the end.
  r->SetBlendShapeWeight(2, 40);
  EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(2), 0);
  EXPECT_TRUE(Log::Contains("out of range"));
  EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(1), 100);

  Mesh baked;
  r->BakeMesh(baked);
  // Weights 50 and 100 add half of "Belly" and all of "Zone2". The third vertex, for example, is
  // {0, 1, 0} plus {0, 0, -1} plus {0, 1, 0}, which makes {0, 2, -1}.
  std::vector<Vector3> want = {{0, 1, 0}, {1, 1, 0}, {0, 2, -1}, {1, 2, -1}};
  EXPECT_EQ(baked.vertices, want);
  EXPECT_EQ(baked.uv, mesh->uv);
  EXPECT_EQ(baked.triangles(), mesh->triangles());
  // The offsets are already in the baked vertices, so no shapes go along that could apply them
  // twice.
  EXPECT_EQ(baked.blendShapeCount(), 0);
  EXPECT_EQ(baked.bounds().min(), (Vector3{0, 1, -1}));
  EXPECT_EQ(baked.bounds().max(), (Vector3{1, 2, 0}));
  // The shared mesh itself is untouched.
  EXPECT_EQ(mesh->vertices[2], (Vector3{0, 1, 0}));
}

TEST_F(Meshes, BadMeshFilesAreRefused) {
  struct Case {
    const char* text;
    // A piece of the log line that this text must cause.
    const char* fault;
  } cases[] = {
      {R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})", "out of range"},
      {R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1]})", "whole triangles"},
      {R"({"vertices": [[0, 0, 0]], "uv": [[0, 0], [1, 1]]})", "uv"},
      {R"({"vertices": [[0, 0, 0]], "blendShapes": [{"name": "Belly", "deltaVertices": []}]})", "Belly"},
      {R"({"vertices": [[0, 0]]})", "vertices"},
      {R"({"shape": "torus"})", "unknown shape"},
      {R"({"verts": []})", "unknown key"},
  };
  // The log is cleared in each round, so a fault found in it comes from this round's file and not
  // from an earlier one.
  for (auto& c : cases) {
    Write("Meshes/Bad.json", c.text);
    Log::Clear();
    EXPECT_EQ(Mesh::Load("Meshes/Bad"), nullptr) << c.text;
    EXPECT_TRUE(Log::Contains(c.fault)) << c.text << " / " << (Log::Lines().empty() ? "" : Log::Lines().back().text);
  }
}

TEST_F(Meshes, GeneratedShapesFaceOutwardAndFitTheirSize) {
  // Quad and Box take full sizes, while Ellipsoid takes half of each: {1, 0.5, 0.25} spans {2, 1,
  // 0.5}.
  struct Case {
    std::shared_ptr<Mesh> mesh;
    Vector3 size;
  } cases[] = {{MeshShapes::Quad(2, 1), {2, 1, 0}},
               {MeshShapes::Box({1, 2, 3}), {1, 2, 3}},
               {MeshShapes::Ellipsoid({1, 0.5f, 0.25f}, 12, 8), {2, 1, 0.5f}}};
  for (auto& c : cases) {
    EXPECT_EQ(c.mesh->Validate(), "") << c.mesh->name;
    Vector3 s = c.mesh->bounds().size();
    EXPECT_NEAR(s.x, c.size.x, 1e-4f) << c.mesh->name;
    EXPECT_NEAR(s.y, c.size.y, 1e-4f) << c.mesh->name;
    EXPECT_NEAR(s.z, c.size.z, 1e-4f) << c.mesh->name;
    // Every triangle's winding normal agrees with the stored normals.
    auto t = c.mesh->triangles();
    ASSERT_FALSE(t.empty());
    for (size_t i = 0; i < t.size(); i += 3) {
      auto& v = c.mesh->vertices;
      // The cross product of two edges gives the side the winding faces. Neither vector is
      // normalized, as only the sign of the dot product counts; a triangle without area gives 0
      // and fails too.
      Vector3 n = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
      Vector3 stored = c.mesh->normals[t[i]] + c.mesh->normals[t[i + 1]] + c.mesh->normals[t[i + 2]];
      EXPECT_GT(Vector3::Dot(n, stored), 0) << c.mesh->name << " triangle " << i / 3;
    }
  }
  // Generated shapes come from files and scenes too.
  Write("Meshes/Table.json", R"({"shape": "box", "size": [2, 1, 1]})");
  auto table = Mesh::Load("Meshes/Table");
  ASSERT_TRUE(table);
  // Six faces with four vertices each make 24: corners are not shared between faces.
  EXPECT_EQ(table->vertexCount(), 24);
}

TEST_F(Meshes, AFilterGivesItsOwnCopyOnFirstAccess) {
  auto shared = MeshShapes::Quad();
  auto* a = GameObject::Create("A")->AddComponent<MeshFilter>();
  auto* b = GameObject::Create("B")->AddComponent<MeshFilter>();
  a->setSharedMesh(shared);
  b->setSharedMesh(shared);
  // Asking for mesh() gives the filter a copy of its own, so this write must not reach the quad
  // that b still shows.
  a->mesh()->vertices[0] = {5, 5, 5};
  EXPECT_EQ(b->sharedMesh()->vertices[0], (Vector3{-0.5f, -0.5f, 0}));
  // After the first access the copy is also what sharedMesh() returns, and asking again makes no
  // second one.
  EXPECT_EQ(a->mesh(), a->sharedMesh());
}

}  // namespace
