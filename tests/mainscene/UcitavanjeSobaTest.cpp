// The main scene's rooms read their furniture when first shown: a launch
// drawing the living room leaves the other rooms' meshes on file, and a
// room opened later shows exactly what its mesh files hold.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/gfx/AssetCache.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "tests/engine/gfx/SameMesh.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using Sobe = GlavnaScenaFixture;

// The room's meshes; with `naVidiku`, only the pieces the room shows when
// it is on (a decoration theme's other pieces stay switched off).
std::vector<engine::MeshFilter*> Namestaj(const std::string& soba, bool naVidiku = false) {
  engine::GameObject* s = Sobe::At(soba);
  std::vector<engine::MeshFilter*> out;
  for (auto* f : s->GetComponentsInChildren<engine::MeshFilter>(true)) {
    bool on = true;
    for (engine::GameObject* o = &f->gameObject(); on && o != s; o = &o->transform().parent()->gameObject())
      on = o->activeSelf();
    if (on || !naVidiku) out.push_back(f);
  }
  return out;
}
// Each of the room's meshes still on file, by its path.
std::map<engine::MeshFilter*, std::string> Neprocitano(const std::string& soba, bool naVidiku = false) {
  std::map<engine::MeshFilter*, std::string> out;
  for (auto* f : Namestaj(soba, naVidiku))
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
  EXPECT_TRUE(Neprocitano("Sobe3D/DnevnaSoba", true).empty());
  for (const auto& soba : skrivene) {
    ASSERT_FALSE(Shown(soba));
    EXPECT_FALSE(Neprocitano(soba).empty()) << soba;
    EXPECT_EQ(Procitano(soba), 0u) << soba;
  }

  auto kuhinja = Neprocitano("Sobe3D/KuhinjaSoba", true);
  ASSERT_FALSE(kuhinja.empty());
  nav()->UpaliSobuKuhinju();
  Frames(2);
  engine::SceneRenderer::RenderScreen();
  ASSERT_TRUE(Shown("Sobe3D/KuhinjaSoba"));
  EXPECT_TRUE(Neprocitano("Sobe3D/KuhinjaSoba", true).empty());
  // The other themes' units and windows wait until a theme shows them.
  EXPECT_FALSE(Neprocitano("Sobe3D/KuhinjaSoba").empty());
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
