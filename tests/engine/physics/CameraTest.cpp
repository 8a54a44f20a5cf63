#include "PhysicsFixture.h"

#include "engine/input/Screen.h"
#include "engine/picture/RenderTarget.h"

using namespace engine;
using namespace physicstest;

namespace {
using CameraTest = PhysicsTest;

struct CameraCase {
  const char* name;
  bool orthographic;
  Vector3 euler;
  Rect rect;
};
}  // namespace

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripAndAgreeWithMatrices) {
  const CameraCase cases[] = {
      {"perspective turned", false, {10, 30, 5}, {0, 0, 1, 1}},
      {"orthographic right half", true, {0, -20, 0}, {0.5f, 0, 0.5f, 1}},
  };
  for (const auto& cc : cases) {
    SCOPED_TRACE(cc.name);
    Camera* cam = MakeCamera(cc.name, {1, 2, -10}, cc.orthographic);
    cam->transform().setEulerAngles(cc.euler);
    cam->rect = cc.rect;
    Matrix4x4 clip = cam->projectionMatrix() * cam->worldToCameraMatrix();
    for (Vector3 s : {Vector3{300, 100, 5}, Vector3{540, 960, 12}, Vector3{420, 700, 0.5f}}) {
      Vector3 w = cam->ScreenToWorldPoint(s);
      NearVec(cam->WorldToScreenPoint(w), s, 2e-2f);
      // The point lies `z` in front of the camera along its forward axis.
      EXPECT_NEAR(Vector3::Dot(w - cam->transform().position(), cam->transform().forward()), s.z, 1e-3f);
      // The ray ignores the screen point's depth, starts on the near
      // plane and passes through the world point.
      Ray r = cam->ScreenPointToRay(s), r0 = cam->ScreenPointToRay({s.x, s.y, 4.71f});
      NearVec(r.origin, r0.origin, 1e-5f);
      NearVec(r.direction, r0.direction, 1e-5f);
      EXPECT_NEAR(Vector3::Dot(r.origin - cam->transform().position(), cam->transform().forward()),
                  cam->nearClipPlane, 1e-4f);
      Vector3 along = r.origin + r.direction * Vector3::Dot(w - r.origin, r.direction);
      NearVec(along, w, 2e-3f);
      // The renderer's matrices put it where the viewport point says.
      Vector3 v = cam->WorldToViewportPoint(w);
      Vector3 ndc = clip.MultiplyPoint(w);
      EXPECT_NEAR(ndc.x, v.x * 2 - 1, 1e-3f);
      EXPECT_NEAR(ndc.y, v.y * 2 - 1, 1e-3f);
    }
  }
}

TEST_F(CameraTest, KnownViewsMainCameraAndCameraList) {
  // Orthographic size 5 on the upright 540 x 960 screen: the top right
  // corner is (5 x 540 / 960, 5) from the centre.
  Camera* hud = MakeCamera("Hud", {100, 0, -10}, true);
  NearVec(hud->ScreenToWorldPoint({540, 960, 10}), {100 + 2.8125f, 5, 0});
  NearVec(hud->ScreenToWorldPoint({270, 480, 10}), {100, 0, 0});
  // A 90 degree view rises one unit per unit of depth.
  Camera* cam = MakeCamera("Main", {0, 0, 0});
  cam->fieldOfView = 90;
  NearVec(cam->ScreenToWorldPoint({270, 960, 1}), {0, 1, 1});
  // A render target sets the aspect unless the game sets one.
  cam->targetTexture = RenderTarget::Create(200, 100);
  EXPECT_FLOAT_EQ(cam->aspect(), 2);
  cam->setAspect(1);
  EXPECT_FLOAT_EQ(cam->aspect(), 1);
  cam->targetTexture.reset();

  EXPECT_EQ(Camera::main(), nullptr);
  cam->gameObject().setTag("MainCamera");
  EXPECT_EQ(Camera::main(), cam);
  EXPECT_EQ(Camera::allCamerasCount(), 2);
  cam->setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  hud->gameObject().SetActive(false);
  EXPECT_EQ(Camera::allCamerasCount(), 0);
}
