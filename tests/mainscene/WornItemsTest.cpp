// The worn costume, outfit and hat or hair put on the cat in scenes other
// than the dress-up room, including wardrobe indexes that the scene's
// tables and arrays do not reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "mainscene/PodesiKapeKoseDrugeScene.h"
#include "mainscene/PodesiOdecuDrugeScene.h"
#include "tests/core/StoreFixture.h"

namespace {
using engine::GameObject;
using Objekti = std::vector<engine::Ref<GameObject>>;

class WornItems : public StoreFixture {
 protected:
  // `n` hidden objects with a renderer whose material is textured "scena".
  static Objekti Napravi(const std::string& ime, int n) {
    Objekti objekti;
    for (int i = 0; i < n; ++i) {
      GameObject* o = GameObject::Create(ime + std::to_string(i));
      o->AddComponent<engine::MeshRenderer>()->material()->SetMainTextureFromResource("scena");
      o->SetActive(false);
      objekti.emplace_back(o);
    }
    return objekti;
  }
  static std::string Tekstura(const engine::Ref<GameObject>& o) {
    return o->GetComponent<engine::MeshRenderer>()->material()->GetTextureProperty(engine::Material::kMainTex)->path;
  }
  // The model's two components over arrays of the scene's lengths, started.
  void Obuci(int kostim, int outfit, int kosa) {
    PlayerPrefs::SetInt("characterActive2", kostim);
    PlayerPrefs::SetInt("characterActive3", outfit);
    PlayerPrefs::SetInt("characterActive5", kosa);
    GameObject* model = GameObject::Create("Macka");
    auto* odeca = model->AddComponent<PodesiOdecuDrugeScene>();
    odeca->outfitObjekti = outfiti = Napravi("Outfit", 23);
    odeca->costumesObjekti = kostimi = Napravi("Kostim", 16);
    auto* kape = model->AddComponent<PodesiKapeKoseDrugeScene>();
    kape->kapeKoseKostimi = kapeKostima = Napravi("KapaKostima", 16);
    kape->kapeKoseRegular = kose = Napravi("Kosa", 12);
    engine::Runtime::Step(1.0 / 60);
  }
  static int Upaljeni(const Objekti& objekti) {
    int n = 0;
    for (const auto& o : objekti) n += o->activeSelf() ? 1 : 0;
    return n;
  }
  Objekti outfiti, kostimi, kapeKostima, kose;
};

TEST_F(WornItems, ACostumeIsShownWithItsTextureAndItsHatTexturesTheRegularOne) {
  Obuci(5, 3, 7);
  EXPECT_TRUE(kostimi[5]->activeSelf());
  EXPECT_EQ(Upaljeni(kostimi), 1);
  EXPECT_EQ(Upaljeni(outfiti), 0);
  EXPECT_EQ(Tekstura(kostimi[5]), "Avatar/Kostimi/Default/4");
  EXPECT_TRUE(kapeKostima[5]->activeSelf());
  EXPECT_EQ(Upaljeni(kose), 0);
  EXPECT_EQ(Tekstura(kose[5]), "Avatar/Kose/Default/5");
  EXPECT_EQ(Tekstura(kose[7]), "scena");
}

TEST_F(WornItems, WithoutACostumeOutfitZeroAndTheFirstHairAreShown) {
  Obuci(0, 0, 0);
  EXPECT_TRUE(outfiti[0]->activeSelf());
  EXPECT_EQ(Upaljeni(outfiti), 1);
  EXPECT_EQ(Upaljeni(kostimi), 0);
  EXPECT_EQ(Tekstura(outfiti[0]), "Avatar/Outfiti/Default/20");
  EXPECT_TRUE(kose[0]->activeSelf());
  EXPECT_EQ(Upaljeni(kose), 1);
  EXPECT_EQ(Tekstura(kose[0]), "scena");
}

// The wardrobe reaches costume 16 and outfits 23 to 31; the tables end at
// 15 and 22, and a scene may carry fewer objects still.
TEST_F(WornItems, IndexesBeyondTheTablesShowNothingNewAndKeepTextures) {
  struct Slucaj {
    int kostim, outfit, kosa;
  };
  for (Slucaj s : {Slucaj{16, 0, 0}, Slucaj{0, 23, 0}, Slucaj{0, 31, 40}, Slucaj{-3, 0, 0}, Slucaj{0, -1, -1},
                   Slucaj{1000000, 0, 0}}) {
    SCOPED_TRACE(std::to_string(s.kostim) + "/" + std::to_string(s.outfit) + "/" + std::to_string(s.kosa));
    Obuci(s.kostim, s.outfit, s.kosa);
    EXPECT_EQ(Upaljeni(kostimi) + Upaljeni(outfiti), 0);
    for (const auto& o : kostimi) EXPECT_EQ(Tekstura(o), "scena");
    for (const auto& o : outfiti) EXPECT_EQ(Tekstura(o), "scena");
    Reopen();
  }
}

// A scene whose arrays are longer than the tables shows the object and
// leaves its texture as the scene set it.
TEST_F(WornItems, AnObjectBeyondTheTableIsShownWithItsOwnTexture) {
  PlayerPrefs::SetInt("characterActive3", 25);
  auto* odeca = GameObject::Create("Macka")->AddComponent<PodesiOdecuDrugeScene>();
  odeca->outfitObjekti = outfiti = Napravi("Outfit", 32);
  engine::Runtime::Step(1.0 / 60);
  EXPECT_TRUE(outfiti[25]->activeSelf());
  EXPECT_EQ(Tekstura(outfiti[25]), "scena");
}

}  // namespace
