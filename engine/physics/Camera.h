#pragma once
// A camera: what part of the world shows where on the screen (or in a
// render target). The renderer reads its matrices; taps turn screen points
// into rays through it.
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/physics/Ray.h"

namespace engine {

class RenderTarget;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
 public:
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height in world units
  float fieldOfView = 60;      // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;             // cameras draw from low to high depth
  Rect rect{0, 0, 1, 1};       // viewport on the screen (or target), 0..1
  int cullingMask = -1;        // layers drawn and tapped through it
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
  // Null draws to the screen.
  std::shared_ptr<RenderTarget> targetTexture;

  // Width over height of the view: the viewport's own unless set.
  float aspect() const;
  void setAspect(float a);
  void ResetAspect() { aspectSet_ = false; }
  // The viewport in pixels of the screen or the target.
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }

  // Screen points are pixels from the bottom left; their z is the distance
  // in front of the camera along its forward axis. A ray ignores that z
  // and starts on the near plane.
  Ray ScreenPointToRay(Vector3 screenPoint) const;
  Ray ViewportPointToRay(Vector3 viewportPoint) const;
  Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
  Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
  Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
  Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
  Vector3 ScreenToViewportPoint(Vector3 screenPoint) const;
  Vector3 ViewportToScreenPoint(Vector3 viewportPoint) const;

  // For the renderer: world to camera space (looking down -z, right-handed)
  // and camera space to clip space (-1..1 on every axis).
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  // The first enabled camera on an active object tagged "MainCamera".
  static Camera* main();
  // Enabled cameras on active objects, in creation order.
  static std::vector<Camera*> allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

 private:
  // Camera-space point (x right, y up, z forward) of a viewport point.
  Vector3 ViewportToLocal(Vector3 v) const;
  bool aspectSet_ = false;
  float aspect_ = 1;
};

}  // namespace engine
