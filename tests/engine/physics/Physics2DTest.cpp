/*
 * Checks 2D point and ray queries, trigger contacts, body motion and the tap command against
 * scenes built in code. Frames from the fixture advance the world by 0.02 s each, which makes
 * positions and speeds exact enough to work out by hand. The tap test joins the parts: the command
 * finds the object's collider, picks a camera that shows it, and queues a press that Input reports
 * in the next frame.
 */
#include "PhysicsFixture.h"

#include "engine/base/Commands.h"
#include "engine/core/Json.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;
using namespace physicstest;

namespace {
using Physics2DTest = PhysicsTest;

// Keeps the name of the other object for each enter call, in order, so a contact reported twice
// shows up as a second entry.
class ContactLog : public Component, public TriggerListener2D {
 public:
  std::vector<std::string> others;
  void OnTriggerEnter2D(Collider2D* other) override { others.push_back(other->gameObject().name()); }
};

BoxCollider2D* Box2D(const std::string& name, Vector3 position, Vector2 size, float zRotation = 0) {
  auto* b = Make(name, position, {0, 0, zRotation})->AddComponent<BoxCollider2D>();
  b->size = size;
  return b;
}
}  // namespace

TEST_F(Physics2DTest, PointQueriesHonourLayersDepthAndRotation) {
  BoxCollider2D* cell = Box2D("Cell", {0, 0, 0}, {2, 2});
  cell->gameObject().setLayer(8);
  cell->gameObject().setTag("GridCell");
  auto* piece = Make("Piece", {0.5f, 0, -1})->AddComponent<CircleCollider2D>();
  Box2D("Diamond", {10, 0, 0}, {2, 2}, 45);

  // Both shapes cover the point; the piece lies at z -1 and wins over the cell at z 0.
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}), piece);  // the nearer of two
  // The mask holds bit 8 alone, which leaves out the piece on its default layer.
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}, 1 << 8), cell);
  EXPECT_EQ(Physics2D::OverlapPoint({-0.9f, 0.9f}), cell);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
  // The half diagonal of a 2 x 2 box is about 1.414, so a point 1.3 from the centre is inside once
  // the box is turned by 45 degrees. Unturned, the box would end at 1.
  EXPECT_NE(Physics2D::OverlapPoint({10, 1.3f}), nullptr);  // a corner of the turned box
  EXPECT_EQ(Physics2D::OverlapPoint({11.1f, 1.1f}), nullptr);

  // A ray of no length asks what is under the point.
  RaycastHit2D under = Physics2D::Raycast({-0.5f, -0.5f}, {0, 0});
  ASSERT_TRUE(under);
  EXPECT_EQ(under.gameObject()->tag(), "GridCell");
  EXPECT_EQ(under.distance, 0);
  RaycastHit2D along = Physics2D::Raycast({-5, 0.8f}, {1, 0}, 100);
  ASSERT_TRUE(along);
  EXPECT_EQ(along.collider, cell);
  // The cell's left side is at x = -1, four units from the start at -5. The normal points back
  // towards the start. With a reach of 3 the ray ends at x = -2 and misses.
  EXPECT_NEAR(along.distance, 4, 1e-4f);
  EXPECT_NEAR(along.normal.x, -1, 1e-4f);
  EXPECT_FALSE(Physics2D::Raycast({-5, 0.8f}, {1, 0}, 3));

  // Switching off the component and switching off its object both take a collider out of the
  // queries.
  piece->setEnabled(false);
  cell->gameObject().SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}), nullptr);
  EXPECT_FALSE(Physics2D::Raycast({0.5f, 0}, {0, 0}));
}

TEST_F(Physics2DTest, TriggerContactIsReportedOnceOnEnterToBothSides) {
  BoxCollider2D* border = Box2D("KolGranicaDesno", {3, 0, 0}, {1, 4});
  border->isTrigger = true;
  auto* borderLog = border->gameObject().AddComponent<ContactLog>();
  GameObject* monkey = Make("MajmunGore", {0, 0, 0});
  monkey->AddComponent<CircleCollider2D>()->radius = 0.5f;
  auto* body = monkey->AddComponent<Rigidbody2D>();
  body->gravityScale = 0;
  body->velocity = {5, 0};
  auto* monkeyLog = monkey->AddComponent<ContactLog>();
  // Two colliders without a body never make contacts.
  Box2D("Still", {20, 0, 0}, {1, 1})->isTrigger = true;
  // These two boxes overlap fully and one is a trigger, yet the log must stay empty because
  // neither object has a Rigidbody2D.
  Box2D("Other", {20, 0, 0}, {1, 1})->gameObject().AddComponent<ContactLog>();

  Frames(20);  // 0.4 s: the monkey's edge reaches x = 2.5 at 0.4 s, and stays inside
  // In these 0.2 s the centre moves on from x = 2 to x = 3, deeper into the border. Staying inside
  // must not add entries.
  Frames(10);
  ASSERT_EQ(borderLog->others, std::vector<std::string>{"MajmunGore"});
  EXPECT_EQ(monkeyLog->others, std::vector<std::string>{"KolGranicaDesno"});
  EXPECT_TRUE(GameObject::Find("Other")->GetComponent<ContactLog>()->others.empty());

  // Out and back in again is a new contact.
  body->velocity = {0, 0};
  monkey->transform().setPosition({-10, 0, 0});
  // A frame has to run while the monkey is away; otherwise the overlap is never seen to end and
  // the return is no new contact.
  Frames(1);
  monkey->transform().setPosition({3, 0, 0});
  Frames(1);
  EXPECT_EQ(borderLog->others.size(), 2u);
}

TEST_F(Physics2DTest, BodyFallsUnderGravityAtTheFixedStep) {
  GameObject* o = Make("Brick", {0, 0, 5});
  auto* body = o->AddComponent<Rigidbody2D>();
  Frames(50);  // one second of 0.02 s steps
  // Fifty steps of 9.81 x 0.02 add up to 9.81. The depth is no part of 2D motion, so z keeps its
  // 5.
  EXPECT_NEAR(body->velocity.y, -9.81f, 1e-3f);
  // Each step adds g dt to the speed, then moves: y = -g dt^2 n(n+1)/2.
  EXPECT_NEAR(o->transform().position().y, -9.81f * 0.0004f * 1275, 1e-3f);
  EXPECT_EQ(o->transform().position().z, 5);

  Physics2D::gravity = {0, 0};
  body->velocity = {};
  body->mass = 2;
  body->AddForce({0, 10}, ForceMode2D::Impulse);
  // An impulse acts at once, without a frame: 10 divided by the mass of 2 gives 5.
  EXPECT_NEAR(body->velocity.y, 5, 1e-5f);
  o->transform().setEulerAngles({0, 0, 90});
  body->velocity = {};
  body->AddRelativeForce({100, 0});  // the object's x points up now
  Frames(1);
  // A plain force waits for the step: 100 / 2 x 0.02 = 1, along the object's turned x axis.
  EXPECT_NEAR(body->velocity.y, 100 / 2.0f * 0.02f, 1e-4f);
  EXPECT_NEAR(body->velocity.x, 0, 1e-4f);
  Frames(1);
  EXPECT_NEAR(body->velocity.y, 1, 1e-4f);  // the force lasted one step
}

TEST_F(Physics2DTest, TapCommandPressesWhereTheCameraShowsTheObject) {
  Camera* hud = MakeCamera("HudCamera", {0, 0, -10}, true);
  hud->cullingMask = 1 << 5;
  Camera* world = MakeCamera("MainCamera", {0, 0, -10});
  world->cullingMask = 1 << 0;
  // An orthographic half height of 5 gives a half width of 2.8125 on the 540 x 960 screen. The
  // button sits halfway from the centre to the right and top edges, so it shows at three quarters
  // of each side: (405, 720). It is on layer 5, which the HUD camera alone draws.
  BoxCollider2D* button = Box2D("Button", {2.8125f / 2, 2.5f, 0}, {1, 1});
  button->gameObject().setLayer(5);

  Json r = Commands::Run("tap Button");
  ASSERT_TRUE(r["ok"]) << r.dump();
  EXPECT_EQ(r["camera"], "HudCamera");
  EXPECT_NEAR(r["x"].get<float>(), 540 * 0.75f, 1e-2f);
  EXPECT_NEAR(r["y"].get<float>(), 960 * 0.75f, 1e-2f);
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_NEAR(Input::mousePosition().x, 405, 1e-2f);
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  Make("Bare");
  // The cameras stand at z -10 and look along +z, so z -20 is at their back. The two objects to
  // the side lie outside the view, and layer 9 is in neither mask.
  Make("Behind", {0, 0, -20})->AddComponent<BoxCollider>();
  Make("Aside", {100, 0, 10})->AddComponent<BoxCollider>();
  Make("Far Aside", {200, 0, 10})->AddComponent<BoxCollider>();
  GameObject* hiddenLayer = Make("OnLayer9", {0, 0, 5});
  hiddenLayer->AddComponent<BoxCollider>();
  hiddenLayer->setLayer(9);
  struct Case {
    const char* path;
    const char* error;
  } cases[] = {{"Nobody", "no object Nobody"},
               {"Bare", "Bare has no collider"},
               {"Behind", "no camera sees Behind"},
               {"Aside", "no camera sees Aside"},
               {"Far Aside", "no camera sees Far Aside"},  // a name with a blank
               {"OnLayer9", "no camera sees OnLayer9"}};
  for (const auto& c : cases) {
    Json e = Commands::Run(std::string("tap ") + c.path);
    EXPECT_FALSE(e["ok"]) << c.path;
    EXPECT_EQ(e["error"], c.error);
  }
  // A refused tap must queue nothing, or a later frame would show a stray press.
  EXPECT_EQ(Input::pendingEvents(), 0u);
  hud->gameObject().SetActive(false);
  // The remaining camera could see the place, but its mask leaves out layer 5.
  EXPECT_FALSE(Commands::Run("tap Button")["ok"]);
}
