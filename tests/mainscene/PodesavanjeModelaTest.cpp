// The cat's pose per room and belly size over the real main scene's model,
// her size change after a potion, and the pregnancy belly.
#include <gtest/gtest.h>

#include <cmath>

#include "beauty/wardrobe/DressCharacter.h"
#include "core/PlayerPrefs.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "mainscene/PodesavanjeModela.h"
#include "tests/mainscene/GlavnaScenaFixture.h"

namespace {
using engine::Vector3;
using K = Konstante;
using Model = GlavnaScenaFixture;
// Runs PodesavanjeModela inside the loaded main scene and reads the results from three nested
// transforms: the outer carries the cat's position, the middle her rotation and the inner her
// scale. The room tests store a belly size in PlayerPrefs, call a pose method and compare the
// transforms with the expected values. Later tests follow a size change spread over frames, and
// the weight of the belly blend shape on her body and costume. The helpers look their objects up
// by path on each call, so no pointer is kept between tests.
const std::string kModel = "Sobe3D/TrideSve/Macka/";
const std::string kAvatar = kModel + "PozicijaModela/RotacijaModela/VelicinaModela/Avatar/";

PodesavanjeModela* pod() { return Model::At(kModel + "PodesavanjeModela")->GetComponent<PodesavanjeModela>(); }
engine::Transform& poz() { return Model::At(kModel + "PozicijaModela")->transform(); }
engine::Transform& rot() { return Model::At(kModel + "PozicijaModela/RotacijaModela")->transform(); }
engine::Transform& vel() { return Model::At(kModel + "PozicijaModela/RotacijaModela/VelicinaModela")->transform(); }

// The tolerance is absolute and applies to each axis. It is fine enough to tell 0.0047 from
// 0.0023, yet leaves room for float rounding at values such as 120.6.
void ExpectNear(Vector3 a, Vector3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}
// Same orientation (Euler angles may come back in another form).
void ExpectSameRotation(Vector3 euler, Vector3 want) {
  // Two directions that are not parallel fix a rotation completely, so comparing where forward and
  // up end up is enough. A yaw of -180 and one of 180 then count as equal, though the raw angles
  // differ by 360.
  Vector3 f1 = engine::Quaternion::Euler(euler) * Vector3{0, 0, 1}, f2 = engine::Quaternion::Euler(want) * Vector3{0, 0, 1};
  Vector3 u1 = engine::Quaternion::Euler(euler) * Vector3{0, 1, 0}, u2 = engine::Quaternion::Euler(want) * Vector3{0, 1, 0};
  ExpectNear(f1, f2, "forward");
  ExpectNear(u1, u2, "up");
}

TEST_F(Model, EachRoomPosesHerByTheTableForEveryBellySize) {
  struct Case {
    const char* name;
    // A pointer to member lets one loop call all the pose methods, which take no arguments and
    // read the belly size from PlayerPrefs.
    void (PodesavanjeModela::*pose)();
    int kojaSoba;
    Vector3 pos, scale, rot;
    Vector3 rot4;  // size 4's rotation
  };
  const Case cases[] = {
      {"living room", &PodesavanjeModela::PodesiModel, 0, {0, -1.031f, 0.49f}, {1.8f, 1.8f, 1.8f}, {2.25f, -180, 0},
       {2.25f, -180, 0}},
      {"kitchen", &PodesavanjeModela::PodesiModelKuhinja, 1, {0.01f, -0.19f, -0.03f}, {0.9f, 0.9f, 0.9f}, {8, 180, 0},
       {8, 180, 0}},
      {"bathroom", &PodesavanjeModela::PodesiModelKupatilo, 2, {0.046f, 0.049f, -0.18f}, {0.29f, 0.29f, 0.29f},
       {0, -180, 0}, {0, 180, 0}},
      {"bedroom", &PodesavanjeModela::PodesiModelSpavaca, 3, {0.0109024f, -0.112f, 0.1352f}, {0.3f, 0.3f, 0.3f},
       {4, -180, 0}, {4, -180, 0}},
      {"level-up", &PodesavanjeModela::PodesiModelZaLevelUp, 4, {0, -1.031f, 0.49f}, {1.8f, 1.8f, 1.8f},
       {2.25f, -180, 0}, {2.25f, -180, 0}},
      {"shower", &PodesavanjeModela::PodesiModelTusiranje, 4, {1.4f, -53.1f, 120.6f}, {45.2f, 45.2f, 45.2f},
       {0, -180, 0}, {0, -180, 0}},
      {"after the toilet", &PodesavanjeModela::PodesiModelPosleNuzde, 4, {0.021f, 0.0023f, -0.0712f},
       {0.2f, 0.2f, 0.2f}, {-3, -180, 0}, {-3, -180, 0}},
  };
  for (const Case& c : cases) {
    for (int size = 1; size <= 6; ++size) {
      SCOPED_TRACE(std::string(c.name) + " size " + std::to_string(size));
      PlayerPrefs::SetInt("velicinaModela", size);
      // Reset before each call so that a room number left by the previous row cannot pass for this
      // one's. Rows that expect 0 to 3 need the pose to write it; rows that expect 4 pass when the
      // pose leaves the field alone.
      pod()->kojaSoba = 4;
      (pod()->*c.pose)();
      ExpectNear(poz().localPosition(), c.pos, "position");
      ExpectNear(vel().localScale(), c.scale, "scale");
      ExpectSameRotation(rot().eulerAngles(), size == 4 ? c.rot4 : c.rot);
      EXPECT_EQ(pod()->kojaSoba, c.kojaSoba);
    }
  }
  // The bathroom's size-4 row is written as 180 but faces the same way.
  EXPECT_EQ(K::rotModelaKup4.y, 180);
}

TEST_F(Model, ToiletPosesTakeTheSizeTheyAreGiven) {
  // The stored size stays 1 while 5, 2 and 7 are passed in, because these two methods take the
  // size as an argument.
  PlayerPrefs::SetInt("velicinaModela", 1);
  pod()->PodesiModelPisanje(5);
  ExpectNear(poz().localPosition(), {0.0152f, 0.0047f, 0.0228f}, "small need position");
  ExpectNear(vel().localScale(), {0.185f, 0.185f, 0.185f}, "small need scale");
  ExpectSameRotation(rot().eulerAngles(), {-5, -180, 0});
  pod()->PodesiModelSranje(2);
  ExpectNear(poz().localPosition(), {0.017f, 0.03498f, 0.0228f}, "big need position");
  ExpectNear(vel().localScale(), {0.2f, 0.2f, 0.2f}, "big need scale");
  ExpectSameRotation(rot().eulerAngles(), {6, -180, 0});
  pod()->PodesiModelSranje(7);  // no such row: unchanged
  ExpectNear(poz().localPosition(), {0.017f, 0.03498f, 0.0228f}, "unchanged");
}

TEST_F(Model, DressUpUsesItsOwnPlaceAndScaleWithTheLivingRoomRotation) {
  PlayerPrefs::SetInt("velicinaModela", 3);
  // Posing in the kitchen first gives each value something to change from: scale 0.9 becomes 1.6
  // and pitch 8 becomes 2.25. It also sets kojaSoba to 1, which the dress-up pose must not
  // overwrite.
  pod()->PodesiModelKuhinja();
  pod()->PodesiModelDressUp();
  ExpectNear(poz().localPosition(), {0, -1.25f, 1}, "position");
  ExpectNear(vel().localScale(), {1.6f, 1.6f, 1.6f}, "scale");
  ExpectSameRotation(rot().eulerAngles(), {2.25f, -180, 0});
  EXPECT_EQ(pod()->kojaSoba, 1);
  pod()->PodesiModelPranjeZuba();
  ExpectNear(poz().localPosition(), {100, -30, 21.15f}, "teeth position");
  ExpectNear(vel().localScale(), {50, 50, 50}, "teeth scale");
}

TEST_F(Model, SizesOutsideTheTablesLeaveThePoseAlone) {
  PlayerPrefs::SetInt("velicinaModela", 2);
  // A pose at a valid size gives a known starting point; 0 and 7, the nearest values outside 1 to
  // 6, must then leave it as it is.
  pod()->PodesiModelKupatilo();
  for (int bad : {0, 7}) {
    PlayerPrefs::SetInt("velicinaModela", bad);
    pod()->PodesiModel();
    pod()->PodesiModelSpavaca();
    ExpectNear(poz().localPosition(), {0.046f, 0.049f, -0.18f}, "position");
    ExpectNear(vel().localScale(), {0.29f, 0.29f, 0.29f}, "scale");
  }
  pod()->PodesiPozicijuModela(5, 1);
  // Code 99 picks the dress-up scale even with 0 as the second argument, so the scale goes from
  // the bathroom's 0.29 to 1.6.
  pod()->PodesiVelicinuModela(99, 0);
  ExpectNear(vel().localScale(), {1.6f, 1.6f, 1.6f}, "dress-up scale by code 99");
}

TEST_F(Model, TheMainSceneStoresTheLargestBellySize) {
  // Nothing in this test has written the size yet, so the 6 comes from bringing up the scene.
  EXPECT_EQ(PlayerPrefs::GetInt("velicinaModela"), 6);
  // Moving the size slider re-poses her for the stored size, which stays 6.
  PlayerPrefs::SetInt("velicinaModela", 2);
  pod()->PodesiModelKuhinja();
  // Neither the 2 stored above nor the 3 set here is what PlayerPrefs holds after the frame.
  pod()->velModela = 3;
  Frames(1);
  EXPECT_EQ(PlayerPrefs::GetInt("velicinaModela"), 6);
  ExpectNear(vel().localScale(), {0.9f, 0.9f, 0.9f}, "kitchen size 6");
}

TEST_F(Model, APotionGrowsHerScaleSmoothlyToTheNewSize) {
  // Starts well below the kitchen's 0.9, so that there is a gap to close over several frames.
  vel().setLocalScale({0.5f, 0.5f, 0.5f});
  PlayerPrefs::SetInt("velicinaModela", 2);
  // The argument 1 is the kitchen's room number. Position jumps at once, and only the scale is
  // spread over the following frames.
  pod()->LerpujVelicinuModela(1);
  ExpectNear(poz().localPosition(), {0.01f, -0.19f, -0.03f}, "kitchen position at once");
  int frames = 0;
  // The flag stays true while the scale is still moving. The limit of 100 ends the loop if it
  // never clears, and the frame count below then fails.
  while (pod()->podesiVelicinu && frames < 100) {
    Frames(1);
    ++frames;
  }
  // t = 1/6 a frame: within 0.001 of 0.9 after 33 frames, the next one ends it.
  EXPECT_EQ(frames, 34);
  EXPECT_NEAR(vel().localScale().x, 0.9f, 0.001f);
}

TEST_F(Model, TheBellyWeightGoesOnHerBodyAndTheCostumeSheWears) {
  auto* telo = At(kAvatar + "Telo")->GetComponent<engine::SkinnedMeshRenderer>();
  engine::GameObject* kostim = At(kAvatar + "DressUp/Kostimi/Kostim1");
  auto* deo = kostim->GetComponent<engine::SkinnedMeshRenderer>();
  // The scene's costume as a wardrobe element, whatever the catalogue holds.
  auto* garderoba = At(kAvatar + "DressUp")->GetComponent<DressCharacter>();
  garderoba->catArray.resize(3);
  // The costume goes in at category 2, element 1, so it is found only if the search goes on past
  // the first category and the first element.
  garderoba->catArray[2].elements.resize(2);
  garderoba->catArray[2].elements[1].partsOfCostumes = {engine::Ref<engine::GameObject>(kostim)};
  // The body's weight is read by index 0 below, so that index must be the belly shape. The costume
  // is asked by name, and its shape may sit at any index.
  ASSERT_EQ(telo->sharedMesh()->GetBlendShapeName(0), "Belly");
  ASSERT_GE(deo->sharedMesh()->GetBlendShapeIndex("Belly"), 0);

  // PodesiNivoTrudnoce takes no argument: it reads this shared static value, which therefore has
  // to be set before the call.
  K::BellyBlendShapeWeight = 85;
  pod()->PodesiNivoTrudnoce();
  EXPECT_EQ(telo->GetBlendShapeWeight(0), 85);
  EXPECT_EQ(deo->GetBlendShapeWeight("Belly"), 60);  // not worn

  kostim->SetActive(true);
  // 30 differs from both the 85 and the 60 read before, so finding it on the body and the costume
  // shows that this second call wrote both.
  K::BellyBlendShapeWeight = 30;
  pod()->PodesiNivoTrudnoce();
  EXPECT_EQ(telo->GetBlendShapeWeight(0), 30);
  EXPECT_EQ(deo->GetBlendShapeWeight("Belly"), 30);
}
}  // namespace
