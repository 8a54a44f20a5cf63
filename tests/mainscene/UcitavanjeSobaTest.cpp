// The main scene's rooms read their furniture when first shown: a launch
// drawing the living room leaves the other rooms' meshes on file, and a
// room opened later shows exactly what its mesh files hold.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/gfx/AssetCache.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "tests/engine/gfx/SameMesh.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using Sobe = GlavnaScenaFixture;

std::vector<engine::MeshFilter*> Namestaj(const std::string& soba) {
  return Sobe::At(soba)->GetComponentsInChildren<engine::MeshFilter>(true);
}
// Each of the room's meshes still on file, by its path.
std::map<engine::MeshFilter*, std::string> Neprocitano(const std::string& soba) {
  std::map<engine::MeshFilter*, std::string> out;
  for (auto* f : Namestaj(soba))
    if (auto p = f->sharedMeshAsset().pendingPath(); !p.empty()) out[f] = p;
  return out;
}
// How many of the room's meshes were read from their files (an inline
// shape, such as a wall's quad, is made with the scene).
size_t Procitano(const std::string& soba) {
  size_t n = 0;
  for (auto* f : Namestaj(soba))
    if (f->sharedMeshAsset().pendingPath().empty() && f->sharedMesh() && !f->sharedMesh()->resourcePath().empty())
      ++n;
  return n;
}

TEST_F(Sobe, ARoomReadsItsFurnitureWhenFirstShown) {
  const std::vector<std::string> skrivene{"Sobe3D/KuhinjaSoba", "Sobe3D/KupatiloSoba", "Sobe3D/SpavacaSoba",
                                          "Sobe3D/WCSoba",      "Sobe3D/KupanjeSoba",  "Sobe3D/DressUpSoba",
                                          "Sobe3D/LevelUpSoba", "Sobe3D/MuzickaSoba"};
  ASSERT_TRUE(Shown("Sobe3D/DnevnaSoba"));
  engine::SceneRenderer::RenderScreen();
  EXPECT_TRUE(Neprocitano("Sobe3D/DnevnaSoba").empty());
  for (const auto& soba : skrivene) {
    ASSERT_FALSE(Shown(soba));
    EXPECT_FALSE(Neprocitano(soba).empty()) << soba;
    EXPECT_EQ(Procitano(soba), 0u) << soba;
  }

  auto kuhinja = Neprocitano("Sobe3D/KuhinjaSoba");
  ASSERT_FALSE(kuhinja.empty());
  nav()->UpaliSobuKuhinju();
  Frames(2);
  engine::SceneRenderer::RenderScreen();
  ASSERT_TRUE(Shown("Sobe3D/KuhinjaSoba"));
  EXPECT_TRUE(Neprocitano("Sobe3D/KuhinjaSoba").empty());
  for (auto& [filter, path] : kuhinja) {
    SCOPED_TRACE(path);
    std::string error;
    auto doc = engine::assetcache::ReadJson(path, "mesh");
    ASSERT_TRUE(doc);
    auto izFajla = engine::Mesh::FromJson(*doc, error);
    ASSERT_TRUE(izFajla) << error;
    if (izFajla->name.empty()) izFajla->name = engine::assetcache::LastName(path);
    ASSERT_TRUE(filter->sharedMesh());
    gfxtest::ExpectSameMesh(*filter->sharedMesh(), *izFajla);
  }
  EXPECT_EQ(Procitano("Sobe3D/KupatiloSoba"), 0u);
}

}  // namespace
