/*
 * Drives line renderers and particle systems and checks their state as numbers, without looking at
 * a drawn picture. Lines are tested by direct calls, while particles are set up first and then
 * advanced in fixed steps of 0.1 seconds, so counts follow from rate, lifetime and number of
 * frames. The collision test is a function shared by the particle systems, installed and removed
 * by the test that needs it.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/ParticleSystem.h"
#include "tests/engine/gfx/GfxFixture.h"

namespace {
using namespace engine;

void Frames(int n) {
  for (int i = 0; i < n; ++i) Runtime::Step(0.1);
}

TEST(Lines, PositionsGrowShrinkAndRefuseBadIndices) {
  auto* l = GameObject::Create("Line 3-1")->AddComponent<LineRenderer>();
  l->setPositionCount(2);
  l->SetPosition(0, {1, 2, -2});
  l->SetPosition(1, {3, 4, -2});
  // Growing keeps the points already set and puts the new one at the origin.
  l->setPositionCount(3);
  EXPECT_EQ(l->positionCount(), 3);
  EXPECT_EQ(l->GetPosition(1), (Vector3{3, 4, -2}));
  EXPECT_EQ(l->GetPosition(2), (Vector3{0, 0, 0}));

  // Emptied first so that the count below covers just the two refused writes and the out-of-range
  // read.
  Log::Clear();
  l->SetPosition(3, {9, 9, 9});
  l->SetPosition(-1, {9, 9, 9});
  EXPECT_EQ(l->GetPosition(7), (Vector3{0, 0, 0}));
  EXPECT_EQ(Log::Take().size(), 3u);
  EXPECT_EQ(l->positionCount(), 3);

  l->setPositionCount(1);
  EXPECT_EQ(l->positions(), (std::vector<Vector3>{{1, 2, -2}}));
  l->setPositionCount(0);
  EXPECT_EQ(l->positionCount(), 0);
  // A negative count is taken as 0.
  l->setPositionCount(-4);
  EXPECT_EQ(l->positionCount(), 0);

  l->SetPositions({{0, 0, 0}, {2, 0, 0}});
  l->startWidth = 0.2f;
  l->endWidth = 0.4f;
  // Width runs linearly along the line: halfway from 0.2 to 0.4 is 0.3.
  EXPECT_FLOAT_EQ(l->WidthAt(0.5f), 0.3f);
  // Object-space points follow the object.
  l->useWorldSpace = false;
  l->transform().setPosition({0, 1, 0});
  EXPECT_EQ(l->WorldPositions()[1], (Vector3{2, 1, 0}));
}

TEST(Particles, EmitOverTimeAgeFallAndRunOutAfterStop) {
  Random::Seed(7);
  auto* o = GameObject::Create("Water");
  auto* ps = o->AddComponent<ParticleSystem>();  // plays on awake
  ps->emissionRate = 10;
  // Set between two frame steps: a particle is alive at age 0.9 and gone at 1.0, so rounding in
  // the summed time cannot shift the counts.
  ps->startLifetime = 0.95f;
  ps->startSpeed = 0;
  ps->startColor = {0.2f, 0.4f, 1, 1};
  ps->gravityModifier = 1;
  EXPECT_TRUE(ps->isPlaying());

  Frames(5);  // half a second at 10 per second
  EXPECT_EQ(ps->particleCount(), 5);
  EXPECT_EQ(ps->particles()[0].color, ps->startColor);
  EXPECT_LT(ps->particles()[0].position.y, ps->particles()[4].position.y);  // the oldest fell furthest

  Frames(10);  // one second lived: the first ones died, as many were born
  // Of the 15 born, one per frame, those from frames 1 to 5 have reached age 1.0 or more, which
  // leaves 10.
  EXPECT_EQ(ps->particleCount(), 10);

  // A plain Stop ends emission but lets living particles age out: three frames later those born in
  // frames 9 to 15 remain, which is 7.
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  Frames(3);
  EXPECT_EQ(ps->particleCount(), 7);
  Frames(8);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());

  // Emission off: playing but nothing comes out; a cap holds.
  ps->emissionEnabled = false;
  ps->Play();
  Frames(3);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->emissionEnabled = true;
  ps->emissionRate = 1000;
  ps->maxParticles = 20;
  Frames(2);
  // 1000 per second over 0.2 seconds would be 200; the cap holds it at 20.
  EXPECT_EQ(ps->particleCount(), 20);
  // With true, the living particles are removed at once.
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST(Particles, ANonLoopingRunEndsAndTheSheetTileIsKeptPerParticle) {
  auto* ps = GameObject::Create("Pop")->AddComponent<ParticleSystem>();
  ps->loop = false;
  ps->duration = 0.5f;
  ps->startLifetime = 0.25f;
  ps->emissionRate = 10;
  ps->sheetEnabled = true;
  ps->numTilesX = 6;
  ps->sheetFrame = 4.0f / 6;
  Frames(3);
  ASSERT_GT(ps->particleCount(), 0);
  // The frame is a fraction of the sheet: 4/6 of 6 tiles is tile 4.
  EXPECT_EQ(ps->particles()[0].tile, 4);
  // Nine frames make 0.9 seconds, past the 0.5 of emission plus the 0.25 the last particle lives.
  Frames(6);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
}

class FoamBlob : public Component {
 public:
  int hits = 0;
  void OnParticleCollision(GameObject*) { ++hits; }
};
ENGINE_CLASS(FoamBlob, Component).Method(ENGINE_METHOD(FoamBlob, OnParticleCollision));

TEST(Particles, TheCollisionTestTellsTheHitObject) {
  auto* blob = GameObject::Create("Pena");
  auto* foam = blob->AddComponent<FoamBlob>();
  // A wall at z = 1 that owns everything beyond it.
  ParticleSystem::SetCollisionTest([blob](Vector3 from, Vector3 to, int) {
    // A hit is a step that starts before the wall and ends on or past it: z 0.5 to 1.0 counts, 1.0
    // to 1.5 does not. An empty ParticleHit means nothing was struck.
    return from.z < 1 && to.z >= 1 ? ParticleHit{blob, {to.x, to.y, 1}} : ParticleHit{};
  });
  auto* ps = GameObject::Create("Shower")->AddComponent<ParticleSystem>();
  ps->shapeAngle = 0;
  ps->startSpeed = 5;  // half a unit per frame
  ps->startLifetime = 0.25f;  // those that passed the wall unseen die soon
  ps->emissionRate = 10;
  Frames(3);
  EXPECT_EQ(foam->hits, 0);
  ps->collisionEnabled = true;
  // Four frames outlast the 0.25 lifetime, so particles already past the wall are gone before the
  // positions are checked.
  Frames(4);
  EXPECT_GT(foam->hits, 0);
  for (auto& p : ps->particles()) EXPECT_LT(ps->WorldPosition(p).z, 1);  // hits die
  // The function is static state and holds blob, so it must not stay installed for later tests.
  ParticleSystem::SetCollisionTest(nullptr);
}

}  // namespace
