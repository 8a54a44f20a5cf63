// Cameras drawing sprites, meshes and placeholders into small targets,
// checked pixel by pixel.
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/MainThread.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/MeshShapes.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace rendertest {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

MeshRenderer* MakeQuad(const std::string& name, Vector3 at, float size, Color colour) {
  GameObject* g = GameObject::Create(name);
  g->transform().setPosition(at);
  g->AddComponent<MeshFilter>()->setSharedMesh(MeshShapes::Quad(size, size));
  auto* r = g->AddComponent<MeshRenderer>();
  auto m = Material::Create("Unlit/Color");
  m->setColor(colour);
  r->setSharedMaterial(m);
  return r;
}

// A camera clearing `target` to black before it draws.
GameObject* BlackCamera(const std::shared_ptr<RenderTarget>& target) {
  GameObject* g = GameObject::Create("Camera");
  auto* cam = g->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color::black();
  cam->targetTexture = target;
  return g;
}

std::vector<Color32> Row(const RenderTarget& t, int y) {
  std::vector<Color32> out;
  for (int x = 0; x < t.width(); ++x) out.push_back(t.GetPixel(x, y));
  return out;
}

using WorldRender = RenderTest;

TEST_F(WorldRender, SpritesBlendOverEachOtherAndOverOpaqueMeshesInSortingOrder) {
  auto target = RenderTarget::Create(8, 8);
  PixelCamera(target, 8);
  // x -3..1 and -1..3: pixels 1-4 and 3-6, overlapping on 3 and 4.
  SpriteRenderer* red = MakeSprite("red", Solid(4, 4, kRed), {-1, 0, 0}, 0);
  SpriteRenderer* blue = MakeSprite("blue", Solid(4, 4, kBlue), {1, 0, 0}, 1);
  blue->color = {1, 1, 1, 0.5f};
  Frame();
  Color32 half{0, 0, 128, 255}, blueOverRed{127, 0, 128, 255};
  EXPECT_EQ(Row(*target, 3), (std::vector<Color32>{kBlack, kRed, kRed, blueOverRed, blueOverRed, half, half, kBlack}));

  red->sortingOrder = 2;  // now red is on top
  Frame();
  EXPECT_EQ(Row(*target, 3), (std::vector<Color32>{kBlack, kRed, kRed, kRed, kRed, half, half, kBlack}));

  // An opaque wall made after the sprites still goes under them.
  MakeQuad("wall", {0, 0, 5}, 8, Color::green());
  Frame();
  Color32 blueOverGreen{0, 127, 128, 255};
  EXPECT_EQ(Row(*target, 3),
            (std::vector<Color32>{kGreen, kRed, kRed, kRed, kRed, blueOverGreen, blueOverGreen, kGreen}));
  EXPECT_EQ(target->GetPixel(0, 0), kGreen);
}

TEST_F(WorldRender, NearMeshesHideFarOnesAndWhatIsBehindThem) {
  for (bool farFirst : {true, false}) {
    SCOPED_TRACE(farFirst ? "far made first" : "near made first");
    auto target = RenderTarget::Create(16, 16);
    GameObject* cg = BlackCamera(target);
    MeshRenderer *a = nullptr, *b = nullptr;
    if (farFirst) a = MakeQuad("far", {0, 0, 6}, 8, Color::red());
    b = MakeQuad("near", {0, 0, 3}, 1, Color::blue());
    if (!farFirst) a = MakeQuad("far", {0, 0, 6}, 8, Color::red());
    // A sprite between them: seen around the near quad, never over it.
    SpriteRenderer* s = MakeSprite("between", Solid(8, 8, kGreen), {0, 0, 5});
    Frame();
    EXPECT_EQ(target->GetPixel(8, 8), kBlue);
    EXPECT_EQ(target->GetPixel(1, 1), kGreen);
    s->setEnabled(false);
    Frame();
    EXPECT_EQ(target->GetPixel(8, 8), kBlue);
    EXPECT_EQ(target->GetPixel(1, 1), kRed);
    Destroy(&a->gameObject());
    Destroy(&b->gameObject());
    Destroy(&s->gameObject());
    Destroy(cg);
    Frame();
  }
}

TEST_F(WorldRender, TrianglesWithANegativeOrTooLargeIndexAreSkipped) {
  // A quad's two triangles with bad ones among them draws as the quad.
  auto target = RenderTarget::Create(16, 16);
  GameObject* cg = BlackCamera(target);
  MeshRenderer* q = MakeQuad("quad", {0, 0, 5}, 6, Color::red());
  Frame();
  std::vector<std::vector<Color32>> want;
  for (int y = 0; y < 16; ++y) want.push_back(Row(*target, y));
  auto mesh = std::make_shared<Mesh>(*q->gameObject().GetComponent<MeshFilter>()->sharedMesh());
  std::vector<int> tris = mesh->GetTriangles(0);
  ASSERT_EQ(tris.size(), 6u);
  tris.insert(tris.begin() + 3, {0, -1, 2, -7, 1, 3, 0, 1, 4});
  mesh->SetTriangles(tris, 0);
  q->gameObject().GetComponent<MeshFilter>()->setSharedMesh(mesh);
  target->Clear(kGreen);
  Frame();
  EXPECT_NE(target->GetPixel(8, 8), kBlack);
  for (int y = 0; y < 16; ++y) EXPECT_EQ(Row(*target, y), want[size_t(y)]) << "row " << y;
  Destroy(&q->gameObject());
  Destroy(cg);
  Frame();
}

TEST_F(WorldRender, EachPartOfAMeshIsLitOrNotByItsOwnMaterial) {
  // A red quad of two parts, one triangle each: every mix of a lit and an
  // unlit material shows each triangle as the quad all in that material.
  auto target = RenderTarget::Create(16, 16);
  GameObject* cg = BlackCamera(target);
  MeshRenderer* q = MakeQuad("quad", {0, 0, 5}, 16, Color::red());
  auto mesh = std::make_shared<Mesh>(*q->gameObject().GetComponent<MeshFilter>()->sharedMesh());
  std::vector<int> tris = mesh->GetTriangles(0);
  ASSERT_EQ(tris.size(), 6u);
  mesh->SetTriangles({tris.begin(), tris.begin() + 3}, 0);
  mesh->SetTriangles({tris.begin() + 3, tris.end()}, 1);
  q->gameObject().GetComponent<MeshFilter>()->setSharedMesh(mesh);
  auto material = [](const char* shader) {
    auto m = Material::Create(shader);
    m->setColor(Color::red());
    return m;
  };
  // Pixels inside the first triangle (0, 2, 3: upper left) and the second.
  const int ax = 3, ay = 12, bx = 12, by = 3;
  std::map<std::string, Color32> alone;
  for (const char* shader : {"Standard", "Unlit/Color"}) {
    q->setSharedMaterials({material(shader), material(shader)});
    Frame();
    alone[shader] = target->GetPixel(ax, ay);
    EXPECT_EQ(target->GetPixel(bx, by), alone[shader]) << shader;
  }
  ASSERT_NE(alone["Standard"], alone["Unlit/Color"]);  // the light shows
  for (auto [first, second] : {std::pair{"Standard", "Unlit/Color"}, std::pair{"Unlit/Color", "Standard"}}) {
    q->setSharedMaterials({material(first), material(second)});
    Frame();
    EXPECT_EQ(target->GetPixel(ax, ay), alone[first]) << first << " then " << second;
    EXPECT_EQ(target->GetPixel(bx, by), alone[second]) << first << " then " << second;
  }
  Destroy(&q->gameObject());
  Destroy(cg);
  Frame();
}

TEST_F(WorldRender, ALitMeshShowsEachTriangleAsItShowsAlone) {
  // Lit triangles apart from each other, every one its own normals (some
  // none to speak of, one not a number, one endless) and colours, on a
  // turned and stretched mesh, some cut at the view's edges: drawn as one
  // mesh of many vertices and as a mesh each, they show the same pixels
  // and depths.
  constexpr int kAcross = 5, kDown = 4, kCell = 12;
  std::vector<Vector3> normals = {{0, 0, -1}, {0.3f, 0.8f, -0.5f}, {-0.9f, 0.1f, 0.2f}, {0, 0, 0},
                                  {1e-9f, 0, 0}, {0.2f, -0.7f, -0.7f}, {std::nanf(""), 0, 1},
                                  {INFINITY, 0, 0}};
  auto triangle = [&](int k, std::vector<Vector3>& v, std::vector<Vector3>& n, std::vector<Color>& c) {
    float x = float(k % kAcross) * kCell - kAcross * kCell / 2.0f, y = float(k / kAcross) * kCell - kDown * kCell / 2.0f;
    v.insert(v.end(), {{x + 1, y + 1, 0.1f * float(k % 3)}, {x + 1, y + 10.5f, 0.5f}, {x + 10.3f, y + 1.7f, 0.2f}});
    // Four reach far out of the view on their open side, and are cut at its edges.
    const size_t last = v.size() - 1;
    if (k == 0) v[last - 1].x -= 3000;
    if (k == kAcross - 1) v[last].x += 3000;
    if (k == 2) v[last - 2].y -= 3000;
    if (k == kAcross * kDown - 3) v[last - 1].y += 3000;
    for (int j = 0; j < 3; ++j) {
      n.push_back(normals[size_t(k + j) % normals.size()]);
      c.push_back(Color{0.2f + 0.03f * float(k), 0.9f - 0.1f * float(j), 0.5f, 1});
    }
  };
  // Turned well round, near the camera, the far reaches are cut by the near
  // and far planes; turned a little and deep, by the sides.
  struct Pose {
    Vector3 at, turn;
  };
  const Pose poses[] = {{{0, 0, 5}, {20, 25, 3}}, {{0, 0, 500}, {2, 3, 3}}};
  auto show = [&](const Pose& pose, bool apart) {
    auto target = RenderTarget::Create(kAcross * kCell + 8, kDown * kCell + 8);
    Camera* cam = PixelCamera(target, target->height());
    cam->backgroundColor = Color::black();
    std::vector<GameObject*> made;
    const int count = kAcross * kDown, meshes = apart ? count : 1;
    for (int m = 0; m < meshes; ++m) {
      auto mesh = Mesh::Create();
      for (int k = apart ? m : 0; k < (apart ? m + 1 : count); ++k) triangle(k, mesh->vertices, mesh->normals, mesh->colors);
      std::vector<int> tris(mesh->vertices.size());
      for (size_t i = 0; i < tris.size(); ++i) tris[i] = int(i);
      mesh->setTriangles(tris);
      mesh->RecalculateBounds();
      GameObject* g = GameObject::Create("part");
      g->transform().setPosition(pose.at);
      g->transform().setLocalScale({1.0f, 1.1f, 2.0f});
      g->transform().setRotation(Quaternion::Euler(pose.turn.x, pose.turn.y, pose.turn.z));
      g->AddComponent<MeshFilter>()->setSharedMesh(mesh);
      auto* r = g->AddComponent<MeshRenderer>();
      auto material = Material::Create("Standard");
      material->setColor(Color::white());
      r->setSharedMaterial(material);
      made.push_back(g);
    }
    Frame();
    std::vector<Color32> pixels;
    std::vector<float> depths;
    for (int y = 0; y < target->height(); ++y) {
      for (Color32 c : Row(*target, y)) pixels.push_back(c);
      if (target->hasDepth()) depths.insert(depths.end(), target->depthRow(y), target->depthRow(y) + target->width());
    }
    for (GameObject* g : made) Destroy(g);
    Destroy(&cam->gameObject());
    Frame();
    return std::pair{pixels, depths};
  };
  for (const Pose& pose : poses) {
    const auto [whole, wholeDepth] = show(pose, false);
    const auto [alone, aloneDepth] = show(pose, true);
    ASSERT_EQ(whole.size(), alone.size());
    int lit = 0;
    for (size_t i = 0; i < whole.size(); ++i) {
      ASSERT_EQ(whole[i], alone[i]) << "pixel " << i << " at z " << pose.at.z;
      lit += whole[i] != kBlack;
    }
    EXPECT_GT(lit, 600);
    ASSERT_FALSE(wholeDepth.empty());
    EXPECT_EQ(wholeDepth, aloneDepth) << "at z " << pose.at.z;  // bit for bit, where the vertices' sums show
  }
}

TEST_F(WorldRender, SkinnedMeshesShowTheirBlendShapes) {
  auto target = RenderTarget::Create(8, 2);
  PixelCamera(target, 2);
  auto mesh = MeshShapes::Quad(2, 2);  // x -1..1: pixels 3 and 4
  std::vector<Vector3> right(size_t(mesh->vertexCount()), Vector3{2, 0, 0});
  ASSERT_TRUE(mesh->AddBlendShape("Belly", right));
  GameObject* g = GameObject::Create("cat");
  auto* r = g->AddComponent<SkinnedMeshRenderer>();
  r->setSharedMesh(mesh);
  auto m = Material::Create("Unlit/Color");
  m->setColor(Color::red());
  r->setSharedMaterial(m);
  struct Case {
    float weight;
    std::vector<Color32> row;
  } cases[] = {
      {0, {kBlack, kBlack, kBlack, kRed, kRed, kBlack, kBlack, kBlack}},
      {50, {kBlack, kBlack, kBlack, kBlack, kRed, kRed, kBlack, kBlack}},
      {100, {kBlack, kBlack, kBlack, kBlack, kBlack, kRed, kRed, kBlack}},
  };
  for (auto& c : cases) {
    r->SetBlendShapeWeight("Belly", c.weight);
    Frame();
    EXPECT_EQ(Row(*target, 1), c.row) << c.weight;
  }
}

TEST_F(WorldRender, TiledSpritesRepeatAcrossTheirArea) {
  auto pattern = Texture2D::Create(4, 1);
  for (int x = 0; x < 4; ++x) pattern->SetPixel32(x, 0, x == 1 ? kRed : x == 2 ? kBlue : kGreen);
  pattern->setFilterMode(FilterMode::Point);
  auto pair = Texture2D::Create(2, 1);
  pair->SetPixel32(0, 0, kRed);
  pair->SetPixel32(1, 0, kBlue);
  pair->setFilterMode(FilterMode::Point);
  struct Case {
    const char* name;
    std::shared_ptr<Sprite> sprite;
  } cases[] = {
      {"whole repeating picture", Sprite::Create(pair, 1.0f)},
      {"part of a picture", Sprite::Create(pattern, {1, 0, 2, 1}, {0.5f, 0.5f}, 1.0f)},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto target = RenderTarget::Create(8, 2);
    Camera* cam = PixelCamera(target, 2);
    GameObject* g = GameObject::Create("tiles");
    g->transform().setPosition({0, 0.5f, 0});  // y 0..1: the upper row
    auto* r = g->AddComponent<SpriteRenderer>();
    r->setSprite(c.sprite);
    r->drawMode = SpriteDrawMode::Tiled;
    r->size = {6, 1};  // x -3..3: pixels 1-6
    Frame();
    EXPECT_EQ(Row(*target, 1), (std::vector<Color32>{kBlack, kRed, kBlue, kRed, kBlue, kRed, kBlue, kBlack}));
    EXPECT_EQ(Row(*target, 0), std::vector<Color32>(8, kBlack));
    Destroy(g);
    Destroy(&cam->gameObject());
    Frame();
  }
}

TEST_F(WorldRender, MissingPicturesShowAColourOfTheirNameWithTheNameOnThem) {
  auto target = RenderTarget::Create(16, 16);
  Camera* cam = PixelCamera(target, 16);
  cam->orthographicSize = 0.5f;  // one world unit fills the target
  GameObject* g = GameObject::Create("poster");
  auto* r = g->AddComponent<SpriteRenderer>();
  EXPECT_FALSE(r->SetSpriteFromResource("Pictures/NoSuchPoster"));
  Frame();
  auto expected = Texture2D::Placeholder("Pictures/NoSuchPoster", 64, 64);
  EXPECT_EQ(target->GetPixel(8, 8), expected->GetPixel32(32, 32));
  EXPECT_NE(expected->GetPixel32(32, 32), Texture2D::Placeholder("Walls/NoSuchPaper", 64, 64)->GetPixel32(32, 32));

  // A material naming a missing picture: the same colours on a mesh.
  r->setEnabled(false);
  MeshRenderer* wall = MakeQuad("wall", {0, 0, 0}, 1, Color::white());
  EXPECT_FALSE(wall->sharedMaterial()->SetMainTextureFromResource("Walls/NoSuchPaper"));
  Frame();
  EXPECT_EQ(target->GetPixel(8, 8), Texture2D::Placeholder("Walls/NoSuchPaper", 64, 64)->GetPixel32(32, 32));

  // Large enough, the name is written across it.
  wall->gameObject().SetActive(false);
  r->setEnabled(true);
  auto big = RenderTarget::Create(160, 160);
  cam->targetTexture = big;
  Frame();
  Color32 fill = expected->GetPixel32(32, 32);
  EXPECT_EQ(big->GetPixel(0, 0), expected->GetPixel32(0, 0));  // the darker border
  int ink = 0;
  for (int y = 20; y < 140; ++y)
    for (int x = 20; x < 140; ++x) {
      Color32 p = big->GetPixel(x, y);
      if (p.r < fill.r / 2 && p.g < fill.g / 2 && p.b < fill.b / 2) ++ink;
    }
  EXPECT_GT(ink, 30);
}

TEST_F(WorldRender, ATargetReadIntoATextureAndRefilledShowsTheFillNextFrame) {
  Screen::Set(4, 4);
  SceneRenderer::SetPresenting(true);
  constexpr int kHidden = 8;
  auto target = RenderTarget::Create(4, 4);
  Camera* off = PixelCamera(target, 4);
  off->cullingMask = 1 << kHidden;
  Camera* screen = PixelCamera(nullptr, 4);
  screen->cullingMask = ~(1 << kHidden);
  MakeSprite("seen off screen", Solid(4, 4, kGreen), {0, 0, 0})->gameObject().setLayer(kHidden);
  Frame();

  auto copy = Texture2D::Create(4, 4, TextureFormat::RGB24);
  SceneRenderer::SetActiveTarget(target);
  ASSERT_TRUE(SceneRenderer::ReadPixels({0, 0, 4, 4}, *copy, 0, 0));
  SceneRenderer::SetActiveTarget(nullptr);
  copy->Apply();
  EXPECT_EQ(copy->GetPixel32(1, 2), kGreen);

  // The copy shown on the screen, then filled red: the next frame shows red.
  copy->setFilterMode(FilterMode::Point);
  MakeSprite("copy", copy, {0, 0, 0});
  Frame();
  EXPECT_EQ(SceneRenderer::Screen()->GetPixel(2, 2), kGreen);
  copy->SetPixels32(std::vector<Color32>(16, kRed));
  copy->Apply();
  Frame();
  EXPECT_EQ(SceneRenderer::Screen()->GetPixel(2, 2), kRed);

  // The same pixels through a read-back, delivered on the main thread.
  std::vector<SceneRenderer::Readback> got;
  SceneRenderer::RequestReadback(target, [&](const SceneRenderer::Readback& r) { got.push_back(r); });
  SceneRenderer::RequestReadback(nullptr, [&](const SceneRenderer::Readback& r) { got.push_back(r); });
  EXPECT_TRUE(got.empty());
  Frame();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_FALSE(got[0].hasError);
  EXPECT_EQ(got[0].width, 4);
  ASSERT_EQ(got[0].data.size(), 16u);
  EXPECT_EQ(got[0].data[5], 0xFF00FF00u);  // opaque green, red in the low byte
  EXPECT_TRUE(got[1].hasError);
  EXPECT_TRUE(got[1].data.empty());
}

}  // namespace
}  // namespace rendertest
