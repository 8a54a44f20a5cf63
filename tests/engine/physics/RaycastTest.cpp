/*
 * Checks 3D rays from the pointer down to the collider shapes. Tap commands queue a press, the
 * frame turns it into button state, and a TapReader component casts a ray through the pointer and
 * logs what it met. Other tests cast rays directly and compare distance, normal and texture
 * coordinate with values worked out by hand. The last one checks that components and their fields
 * can be found and set by name, as scene loading needs.
 */
#include "PhysicsFixture.h"

#include <memory>

#include "engine/base/Commands.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Json.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics3D.h"

using namespace engine;
using namespace physicstest;

namespace {
using RaycastTest = PhysicsTest;

// A screen's tap handler as the game writes them: on the press, a ray
// from its camera through the pointer (4.71 added to the depth), 30 long.
class TapReader : public Component {
 public:
  // Update dereferences this on a press, so a test sets it before its first tap.
  Camera* camera = nullptr;
  // Each press adds one entry, also when the ray meets nothing, so a miss can be told from a press
  // that never came.
  std::vector<std::string> pressed;
  void Update() override {
    if (!Input::GetMouseButtonDown(0)) return;
    Ray ray = camera->ScreenPointToRay(Input::mousePosition() + Vector3{0, 0, 4.71f});
    auto hit = Physics3D::Raycast(ray, 30);
    pressed.push_back(hit ? hit->gameObject()->name() : "");
  }
};

BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size = {1, 1, 1}) {
  auto* b = Make(name, position)->AddComponent<BoxCollider>();
  b->size = size;
  return b;
}

// Returns the name of what the reader's ray met, which may be a different object from the one
// tapped. The count is taken before the frames run. Two frames are needed, one for the press and
// one for the release, so that the next tap starts with the button up. Any number of new entries
// other than one gives the "(no press)" text.
std::string Tap(TapReader* reader, const std::string& path) {
  Json r = Commands::Run("tap " + path);
  EXPECT_TRUE(r["ok"]) << r.dump();
  size_t before = reader->pressed.size();
  Frames(2);
  return reader->pressed.size() == before + 1 ? reader->pressed.back() : "(no press)";
}
}  // namespace

TEST_F(RaycastTest, TapReachesFrontMostEnabledColliderOnly) {
  Camera* cam = MakeCamera("Cam", {0, 0, -10});
  auto* reader = Make("Screen")->AddComponent<TapReader>();
  reader->camera = cam;
  // Hidden and Off lie nearer to the camera than Front and would be hit first if switched-off
  // colliders counted.
  Box("Hidden", {0, 0, -2})->gameObject().SetActive(false);
  Box("Off", {0, 0, -1})->setEnabled(false);
  GameObject* front = &Box("Front", {0, 0, 0})->gameObject();
  BoxCollider* behind = Box("Behind", {0, 0, 3}, {3, 3, 1});
  Box("FarAway", {0, 0, 40});  // beyond the reach of 30

  EXPECT_EQ(Tap(reader, "Behind"), "Front");   // covered: the player's finger meets Front
  // An inactive object can still be named in a tap: the command aims at its place, and the ray
  // meets whatever is active there.
  EXPECT_EQ(Tap(reader, "Hidden"), "Front");
  front->SetActive(false);
  EXPECT_EQ(Tap(reader, "Behind"), "Behind");
  behind->size = {0.5f, 0.5f, 1};
  EXPECT_EQ(Tap(reader, "Behind"), "Behind");  // the centre stays on the shrunk box
  behind->gameObject().SetActive(false);
  // The tap itself succeeds, since the camera sees the object, but the ray starts close to z -10
  // and ends about z 20, well short of z 40.
  EXPECT_EQ(Tap(reader, "FarAway"), "");

  // A blocker added to the camera in front of its near plane takes every
  // tap; one that ends on the near plane lets taps through (the ray starts
  // inside it).
  auto* through = cam->gameObject().AddComponent<BoxCollider>();
  // This box spans 0.1 to 0.3 in front of the camera.
  through->center = {0, 0, 0.2f};
  through->size = {20, 20, 0.2f};
  behind->gameObject().SetActive(true);
  EXPECT_EQ(Tap(reader, "Behind"), "Behind");
  auto* blocker = cam->gameObject().AddComponent<BoxCollider>();
  blocker->center = {0, 0, 1};
  blocker->size = {20, 20, 0.02f};
  // The blocker is a component of the camera's own object, hence the name Cam in the answer.
  EXPECT_EQ(Tap(reader, "Behind"), "Cam");
  blocker->setEnabled(false);
  EXPECT_EQ(Tap(reader, "Behind"), "Behind");

  // Layers: a mask leaves out what it does not name.
  behind->gameObject().setLayer(8);
  Ray ray({0, 0, -5}, {0, 0, 1});
  EXPECT_FALSE(Physics3D::Raycast(ray, 30, 1 << 0));
  EXPECT_TRUE(Physics3D::Raycast(ray, 30, 1 << 8));
  behind->gameObject().setLayer(2);  // Ignore Raycast
  // With no mask given, layer 2 is left out, so the same ray now misses.
  EXPECT_FALSE(Physics3D::Raycast(ray, 30));
}

TEST_F(RaycastTest, WhereAnswersTheTapPointWithoutPressing) {
  Camera* cam = MakeCamera("Cam", {0, 0, -10});
  auto* reader = Make("Screen")->AddComponent<TapReader>();
  reader->camera = cam;
  Box("Front", {1, 0, 0});
  Make("Bare", {-1, 0, 0});  // no collider: its position
  for (const char* path : {"Front", "Bare"}) {
    SCOPED_TRACE(path);
    Json w = Commands::Run(std::string("where ") + path);
    ASSERT_TRUE(w["ok"]) << w.dump();
    EXPECT_EQ(w["camera"], "Cam");
    // Front's collider is centred on its object, so the position serves as the expected point for
    // both objects.
    Vector3 p = cam->WorldToScreenPoint(engine::GameObject::Find(path)->transform().position());
    EXPECT_NEAR(w["x"].get<float>(), p.x, 0.01f);
    EXPECT_NEAR(w["y"].get<float>(), p.y, 0.01f);
  }
  // A press queued by mistake would reach the reader within these frames.
  Frames(2);
  EXPECT_TRUE(reader->pressed.empty());
  EXPECT_FALSE(Commands::Run("tap Bare")["ok"]);  // a tap still needs a collider
  EXPECT_FALSE(Commands::Run("where Nobody")["ok"]);
}

TEST_F(RaycastTest, RotatedScaledShapesAreHitWhereTheyAre) {
  Make("Box", {}, {0, 45, 0}, {2, 1, 1})->AddComponent<BoxCollider>();
  Make("Sphere", {10, 0, 0}, {}, {1, 3, 1})->AddComponent<SphereCollider>();
  // The capsule lies along x with a total length of 4 and a radius of 0.5, so its end spheres are
  // centred 1.5 to either side of x = 20.
  auto* capsule = Make("Capsule", {20, 0, 0})->AddComponent<CapsuleCollider>();
  capsule->direction = 0;
  capsule->height = 4;

  // Sine and cosine of 45 degrees. The turned box has half sizes 1 and 0.5, so its corner reaches
  // x = 1.5 x 0.7071 = 1.06 and a ray at 1.2 passes it. The scaled sphere has radius 0.5 x 3 =
  // 1.5; sized by its x scale it would miss at 1.4. At x = 21.8 the ray is 0.3 from the centre of
  // the end sphere, which it meets 0.4 before that centre: 10 - 0.4 = 9.6.
  const float s = 0.70710678f;
  struct Case {
    const char* what;
    Vector3 origin;
    bool hits;
    float distance;
    Vector3 normal;
  } cases[] = {
      {"box, short face", {0, 0, -10}, true, 10 - s, {-s, 0, -s}},
      {"box, long face", {1, 0, -10}, true, 10 - (1 - s) / s, {s, 0, -s}},
      {"box, past its corner", {1.2f, 0, -10}, false, 0, {}},
      {"sphere sized by its largest scale", {11.4f, 0, -10}, true, 10 - std::sqrt(1.5f * 1.5f - 1.4f * 1.4f), {}},
      {"capsule end", {21.8f, 0, -10}, true, 9.6f, {0.6f, 0, -0.8f}},
      {"capsule side", {20, 0.3f, -10}, true, 10 - std::sqrt(0.25f - 0.09f), {0, 0.6f, -0.8f}},
      {"capsule, beyond its end", {22.1f, 0, -10}, false, 0, {}},
      {"from inside the capsule", {20, 0, 0}, false, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto hit = Physics3D::Raycast(c.origin, {0, 0, 1});
    ASSERT_EQ(hit.has_value(), c.hits);
    if (!c.hits) continue;
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    NearVec(hit->point, c.origin + Vector3{0, 0, hit->distance}, 1e-4f);
    // A zero normal in the table means that the case does not check it.
    if (c.normal.sqrMagnitude() > 0) NearVec(hit->normal, c.normal);
  }

  // RaycastAll answers every shape in the way, nearest first.
  Make("Far", {0, 0, 5})->AddComponent<SphereCollider>();
  auto all = Physics3D::RaycastAll(Ray({0, 0, -10}, {0, 0, 1}));
  // The sphere and capsule stand aside at x 10 and 20, so just the box and the new sphere are in
  // the way.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].gameObject()->name(), "Box");
  EXPECT_EQ(all[1].gameObject()->name(), "Far");
  // The box starts about 9.29 along the ray, out of a reach of 9. A zero direction hits nothing.
  EXPECT_FALSE(Physics3D::Raycast(Ray({0, 0, -10}, {0, 0, 1}), 9));
  EXPECT_FALSE(Physics3D::Raycast({0, 0, -10}, {0, 0, 0}));
}

TEST_F(RaycastTest, MeshHitGivesTextureCoordinateOnItsTriangle) {
  // A 2 x 2 quad facing -z, texture (0,0) at the bottom left.
  auto quad = std::make_shared<MeshData>();
  quad->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  quad->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // Seen from -z, the corners of both triangles run clockwise. This order decides which side is
  // the face that a ray can hit.
  quad->triangles = {0, 1, 2, 0, 2, 3};
  auto* mc = Make("Page", {3, 0, 0}, {}, {2, 2, 1})->AddComponent<MeshCollider>();
  mc->setSharedMesh(quad);

  struct Case {
    Vector2 local;  // point on the quad in its own units
    Vector2 uv;
  } cases[] = {{{-0.5f, 0.5f}, {0.25f, 0.75f}}, {{0.5f, -0.5f}, {0.75f, 0.25f}}, {{0, 0}, {0.5f, 0.5f}},
               {{0.9f, 0.8f}, {0.95f, 0.9f}}};
  for (const auto& c : cases) {
    Vector3 world{3 + c.local.x * 2, c.local.y * 2, 0};
    auto hit = Physics3D::Raycast(world - Vector3{0, 0, 5}, {0, 0, 1}, 200);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->textureCoord.x, c.uv.x, 1e-4f);
    EXPECT_NEAR(hit->textureCoord.y, c.uv.y, 1e-4f);
    EXPECT_NEAR(hit->distance, 5, 1e-4f);
    NearVec(hit->normal, {0, 0, -1});
  }
  // From behind the quad shows no face.
  EXPECT_FALSE(Physics3D::Raycast({3, 0, 5}, {0, 0, -1}));
  // A mirrored object still shows its face to the front.
  mc->transform().setLocalScale({-2, 2, 1});
  // With x scaled by -2, world x = 2 is local (2 - 3) / -2 = 0.5, which gives 0.75. Mirroring
  // reverses the corner order as seen from the front, and the hit test has to allow for that.
  auto mirrored = Physics3D::Raycast({3 - 1, 1, -5}, {0, 0, 1});
  ASSERT_TRUE(mirrored);
  EXPECT_NEAR(mirrored->textureCoord.x, 0.75f, 1e-4f);
  // No mesh, no hit; a bad index is skipped, not followed.
  mc->setSharedMesh(nullptr);
  EXPECT_FALSE(Physics3D::Raycast({3, 0, -5}, {0, 0, 1}));
  auto bad = std::make_shared<MeshData>(*quad);
  // The mesh has four vertices, so index 7 spoils the first triangle. The second stays usable, and
  // the message is logged when the mesh is set, before any ray.
  bad->triangles = {0, 1, 7, 0, 2, 3};
  mc->setSharedMesh(bad);
  EXPECT_TRUE(Log::Contains("past the mesh"));
  // The object is still mirrored here: world x = 4 is local -0.5, in the upper left triangle, and
  // x = 2 below is local 0.5, in the lower right one.
  EXPECT_FALSE(Physics3D::Raycast({3 + 1, 1, -5}, {0, 0, 1}));   // in the bad triangle
  EXPECT_TRUE(Physics3D::Raycast({3 - 1, -1, -5}, {0, 0, 1}));   // in the good one
}

TEST_F(RaycastTest, SceneFilesSetColliderAndCameraFields) {
  GameObject* o = Make("Loaded");
  auto* box = static_cast<BoxCollider*>(o->AddComponent("BoxCollider"));
  ASSERT_NE(box, nullptr);
  const ClassInfo* ci = Classes::Find("BoxCollider");
  LoadContext ctx;
  std::string err;
  ASSERT_TRUE(ci->FindField("center") && ci->FindField("size"));
  // The setter takes the object and a JSON value, the way a loaded field arrives, and the result
  // is read back through the typed pointer.
  ci->FindField("size")->set(box, Json::array({2, 3, 4}), ctx, err);
  EXPECT_EQ(box->size, (Vector3{2, 3, 4}));
  bool foundTrigger = false;
  for (auto* f : ci->AllFields()) foundTrigger |= f->name == "isTrigger";
  EXPECT_TRUE(foundTrigger);
  const ClassInfo* cam = Classes::Find("Camera");
  for (const char* f : {"orthographic", "orthographicSize", "fieldOfView", "depth", "cullingMask", "rect",
                        "nearClipPlane", "clearFlags", "backgroundColor"})
    EXPECT_NE(cam->FindField(f), nullptr) << f;
  for (const char* c : {"SphereCollider", "CapsuleCollider", "MeshCollider", "BoxCollider2D", "CircleCollider2D",
                        "Rigidbody2D"})
    EXPECT_NE(Classes::Find(c), nullptr) << c;
}
