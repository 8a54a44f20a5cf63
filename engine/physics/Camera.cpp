/*
 * Converts points between screen pixels, viewport fractions and world space, and builds the view
 * and projection matrices from the same fields. Screen conversions go through the viewport:
 * pixelRect relates pixels to fractions, and ViewportToLocal with the transform's position and
 * rotation leads on to the world. The transform's scale is left out throughout. Results are
 * computed anew on each call, so a changed field or screen size takes effect at once.
 */
#include "engine/physics/Camera.h"

#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/picture/RenderTarget.h"

namespace engine {

ENGINE_CLASS(Camera, Component)
    .Field(ENGINE_FIELD(Camera, orthographic))
    .Field(ENGINE_FIELD(Camera, orthographicSize))
    .Field(ENGINE_FIELD(Camera, fieldOfView))
    .Field(ENGINE_FIELD(Camera, nearClipPlane))
    .Field(ENGINE_FIELD(Camera, farClipPlane))
    .Field(ENGINE_FIELD(Camera, depth))
    .Field(ENGINE_FIELD(Camera, rect))
    .Field(ENGINE_FIELD(Camera, cullingMask))
    .Field(ENGINE_FIELD(Camera, clearFlags))
    .Field(ENGINE_FIELD(Camera, backgroundColor));

namespace {
// Half the view's height at distance 1, to be multiplied by the depth: 60 degrees gives tan 30,
// about 0.577.
float HalfHeightAt1(const Camera& c) { return std::tan(c.fieldOfView * 0.5f * kDeg2Rad); }
}  // namespace

Rect Camera::pixelRect() const {
  float w = targetTexture ? float(targetTexture->width()) : float(Screen::width());
  float h = targetTexture ? float(targetTexture->height()) : float(Screen::height());
  // Both edges are clamped before the size is taken, so a rect that sticks out is cut, not
  // shifted: x -0.25 with width 1 covers 0 to 0.75. One wholly outside gets size zero.
  float x0 = Clamp01(rect.x), y0 = Clamp01(rect.y);
  float x1 = Clamp01(rect.x + rect.width), y1 = Clamp01(rect.y + rect.height);
  return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

float Camera::aspect() const {
  if (aspectSet_) return aspect_;
  Rect r = pixelRect();
  // An empty viewport answers 1, which keeps the divisions by aspect() finite.
  return r.height > 0 && r.width > 0 ? r.width / r.height : 1.0f;
}

void Camera::setAspect(float a) {
  if (!(a > 0) || !std::isfinite(a)) return;
  aspect_ = a;
  aspectSet_ = true;
}

Vector3 Camera::ViewportToLocal(Vector3 v) const {
  // Maps 0..1 to -1..1 around the view's centre. Orthographic with size 5 and aspect 0.5625, the
  // corner (1, 1) lands at (2.8125, 5) at every depth; in perspective the offset grows with z.
  float nx = v.x * 2 - 1, ny = v.y * 2 - 1;
  if (orthographic) return {nx * orthographicSize * aspect(), ny * orthographicSize, v.z};
  float h = HalfHeightAt1(*this) * v.z;
  return {nx * h * aspect(), ny * h, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 p) const {
  Rect r = pixelRect();
  float vx = r.width > 0 ? (p.x - r.x) / r.width : 0.5f;
  float vy = r.height > 0 ? (p.y - r.y) / r.height : 0.5f;
  return {vx, vy, p.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  const Transform& t = transform();
  return t.position() + t.rotation() * ViewportToLocal(v);
}

Vector3 Camera::WorldToViewportPoint(Vector3 p) const {
  const Transform& t = transform();
  Vector3 l = Quaternion::Inverse(t.rotation()) * (p - t.position());
  float hx, hy;
  if (orthographic) {
    hy = orthographicSize;
  } else {
    // Keeps the division below finite for a point level with the camera, preserving its side.
    // Behind the camera z stays negative and x and y come out mirrored, so callers should look at
    // the returned z first.
    float z = std::fabs(l.z) < 1e-7f ? (l.z < 0 ? -1e-7f : 1e-7f) : l.z;
    hy = HalfHeightAt1(*this) * z;
  }
  hx = hy * aspect();
  float vx = hx != 0 ? (l.x / hx + 1) * 0.5f : 0.5f;
  float vy = hy != 0 ? (l.y / hy + 1) * 0.5f : 0.5f;
  return {vx, vy, l.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 p) const { return ViewportToWorldPoint(ScreenToViewportPoint(p)); }
Vector3 Camera::WorldToScreenPoint(Vector3 p) const { return ViewportToScreenPoint(WorldToViewportPoint(p)); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
  const Transform& t = transform();
  Quaternion q = t.rotation();
  Vector3 onNear = ViewportToLocal({v.x, v.y, nearClipPlane});
  // The point at depth 1 doubles as the direction from the camera through the viewport point;
  // orthographic rays all run parallel to forward.
  Vector3 dir = orthographic ? Vector3::forward() : ViewportToLocal({v.x, v.y, 1});
  return Ray(t.position() + q * onNear, q * dir);
}

Ray Camera::ScreenPointToRay(Vector3 p) const { return ViewportPointToRay(ScreenToViewportPoint(p)); }

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  Matrix4x4 flip;
  // The transform looks along +z but camera space along -z, so z is negated after the inverse.
  flip.at(2, 2) = -1;
  return flip * Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

// Depth runs from -1 at the near plane to 1 at the far one. The entries not set here rely on a
// default Matrix4x4 being the identity.
Matrix4x4 Camera::projectionMatrix() const {
  Matrix4x4 m;
  float n = nearClipPlane, f = farClipPlane;
  float depthRange = f - n != 0 ? f - n : 1e-6f;
  float a = aspect();
  if (orthographic) {
    float s = orthographicSize != 0 ? orthographicSize : 1e-6f;
    m.at(0, 0) = 1 / (s * a);
    m.at(1, 1) = 1 / s;
    m.at(2, 2) = -2 / depthRange;
    m.at(2, 3) = -(f + n) / depthRange;
    return m;
  }
  float tanHalf = HalfHeightAt1(*this);
  float cot = tanHalf != 0 ? 1 / tanHalf : 1e6f;
  m.at(0, 0) = cot / a;
  m.at(1, 1) = cot;
  m.at(2, 2) = -(f + n) / depthRange;
  m.at(2, 3) = -2 * f * n / depthRange;
  // Puts the distance in front of the camera (-z) into w, so the later divide by w shrinks far
  // things.
  m.at(3, 2) = -1;
  m.at(3, 3) = 0;
  return m;
}

std::vector<Camera*> Camera::allCameras() { return GameObject::FindObjectsOfType<Camera>(); }

// Searches the cameras again on each call, and answers null when none has the tag.
Camera* Camera::main() {
  for (Camera* c : allCameras())
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

}  // namespace engine
