#pragma once
// Objects for the camera and collider tests: a scene made in code and
// frames stepped at the fixed rate.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/physics/PhysicsCommands.h"

namespace physicstest {

inline void Frames(int n, double dt = 0.02) {
  for (int i = 0; i < n; ++i) engine::Runtime::Step(dt);
}

inline engine::GameObject* Make(const std::string& name, engine::Vector3 position = {},
                                engine::Vector3 euler = {}, engine::Vector3 scale = {1, 1, 1}) {
  engine::GameObject* o = engine::GameObject::Create(name);
  o->transform().setPosition(position);
  o->transform().setEulerAngles(euler);
  o->transform().setLocalScale(scale);
  return o;
}

// A camera at `position` looking along +z.
inline engine::Camera* MakeCamera(const std::string& name, engine::Vector3 position, bool orthographic = false) {
  engine::GameObject* o = Make(name, position);
  auto* c = o->AddComponent<engine::Camera>();
  c->orthographic = orthographic;
  return c;
}

inline void NearVec(engine::Vector3 a, engine::Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Input::RegisterCommands();
    engine::RegisterPhysicsCommands();
  }
};

}  // namespace physicstest
