/*
 * Checks two links between drawn objects and physics in one scene. A MeshCollider takes its shape
 * from the MeshFilter on the same object, so a ray can hit what is drawn and report where on the
 * texture it struck. Particles that strike a box then raise a count in a component on the struck
 * object.
 */
#include <gtest/gtest.h>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/MeshShapes.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics3D.h"

using namespace engine;

namespace {

struct Soap : Component {
  int hits = 0;
  void OnParticleCollision(GameObject*) { ++hits; }
};
ENGINE_CLASS(Soap, Component).Method(ENGINE_METHOD(Soap, OnParticleCollision));

TEST(PhysicsBridge, MeshColliderTakesTheDrawnMeshAndParticlesHitColliders) {
  GameObject* face = GameObject::Create("Face");
  face->AddComponent<MeshFilter>()->setSharedMesh(MeshShapes::Quad(2, 2));
  face->AddComponent<MeshRenderer>();
  auto* mc = face->AddComponent<MeshCollider>();
  ASSERT_TRUE(mc->sharedMesh());
  // The quad faces the camera that looks down +z from in front of it.
  auto hit = Physics3D::Raycast(Vector3{0.5f, 0.5f, -5}, Vector3::forward(), 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject(), face);
  // The quad spans -1 to 1, so a hit at 0.5 lies (0.5 + 1) / 2 = 0.75 of the way across.
  EXPECT_NEAR(hit->textureCoord.x, 0.75f, 1e-3);
  EXPECT_NEAR(hit->textureCoord.y, 0.75f, 1e-3);

  GameObject* wall = GameObject::Create("Wall");
  wall->transform().setPosition({0, 0, 2});
  auto* box = wall->AddComponent<BoxCollider>();
  box->size = {10, 10, 0.2f};
  auto* soap = wall->AddComponent<Soap>();
  GameObject* shower = GameObject::Create("Shower");
  shower->transform().setPosition({0, 0, 1});
  auto* ps = shower->AddComponent<ParticleSystem>();
  ps->collisionEnabled = true;
  ps->startSpeed = 5;
  ps->shapeAngle = 0;
  ps->startLifetime = 2;
  ps->Emit(5);
  // One second in all. The wall's near face is 0.9 ahead of the emitter, which at speed 5 takes
  // 0.18 s, well within the lifetime of 2.
  for (int i = 0; i < 30; ++i) ps->Simulate(1.0f / 30);
  EXPECT_GT(soap->hits, 0);
  (void)mc;
}

}  // namespace
