/*
 * Casts world-space rays against boxes, spheres and capsules and answers where the ray first
 * enters the shape. Each Raycast rejects unusable input through Usable, works out the ray
 * parameter and the outward normal in its own way, and ends in Finish, which applies the distance
 * limit and fills the hit. A ray that starts inside a shape gives no hit. The parameter serves as
 * the world distance, which holds for a direction of unit length.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <limits>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

ENGINE_CLASS(Collider, Component).Field(ENGINE_FIELD(Collider, isTrigger));
ENGINE_CLASS(BoxCollider, Collider).Field(ENGINE_FIELD(BoxCollider, center)).Field(ENGINE_FIELD(BoxCollider, size));
ENGINE_CLASS(SphereCollider, Collider)
    .Field(ENGINE_FIELD(SphereCollider, center))
    .Field(ENGINE_FIELD(SphereCollider, radius));
ENGINE_CLASS(CapsuleCollider, Collider)
    .Field(ENGINE_FIELD(CapsuleCollider, center))
    .Field(ENGINE_FIELD(CapsuleCollider, radius))
    .Field(ENGINE_FIELD(CapsuleCollider, height))
    .Field(ENGINE_FIELD(CapsuleCollider, direction));

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

namespace {

// Rejects a zero direction without demanding exact unit length. NaN in the direction or the
// distance fails its comparison and is rejected too, while an infinite distance passes as no
// limit.
bool Usable(const Ray& ray, float maxDistance) {
  return maxDistance >= 0 && ray.direction.sqrMagnitude() > 0.5f && std::isfinite(ray.origin.x) &&
         std::isfinite(ray.origin.y) && std::isfinite(ray.origin.z);
}

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// A world ray against a sphere; the origin inside gives no hit.
std::optional<float> SphereHit(const Ray& ray, Vector3 c, float r) {
  Vector3 oc = ray.origin - c;
  // With a unit direction the hit solves t*t + 2*b*t + cc = 0, so no division is needed. From 5
  // units in front of a sphere of radius 1, b is -5, cc 24 and disc 1, which gives t = 4.
  float b = Vector3::Dot(oc, ray.direction);
  float cc = oc.sqrMagnitude() - r * r;
  if (cc < 0) return std::nullopt;
  float disc = b * b - cc;
  if (disc < 0) return std::nullopt;
  float t = -b - std::sqrt(disc);
  if (t < 0) return std::nullopt;
  return t;
}

// The normal may come in at any length. The const_cast lets a const Raycast hand out a collider
// the caller can change.
std::optional<RaycastHit> Finish(const Collider* c, const Ray& ray, float t, Vector3 normal, float maxDistance) {
  if (t > maxDistance) return std::nullopt;
  RaycastHit h;
  h.collider = const_cast<Collider*>(c);
  h.distance = t;
  h.point = ray.GetPoint(t);
  h.normal = normal.normalized();
  return h;
}

}  // namespace

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
  if (!Usable(ray, maxDistance)) return std::nullopt;
  const Transform& t = transform();
  Vector3 s = t.lossyScale();
  // A scale of zero on some axis has no inverse, so this must come before the matrix is used.
  if (std::fabs(s.x) < 1e-9f || std::fabs(s.y) < 1e-9f || std::fabs(s.z) < 1e-9f) return std::nullopt;
  // In local space the ray keeps its world parameter: P(t) maps linearly.
  Matrix4x4 inv = t.worldToLocalMatrix();
  Vector3 o = inv.MultiplyPoint3x4(ray.origin);
  // Left unnormalised on purpose of the maths: under scale 2 its length is 0.5, which keeps t in
  // world units.
  Vector3 d = inv.MultiplyVector(ray.direction);
  Vector3 half{std::fabs(size.x) / 2, std::fabs(size.y) / 2, std::fabs(size.z) / 2};
  // The ray is inside the box from its latest entry into a pair of faces to its earliest exit from
  // one.
  float enter = -std::numeric_limits<float>::infinity(), exit = std::numeric_limits<float>::infinity();
  int axis = -1;
  float sign = 0;
  for (int i = 0; i < 3; ++i) {
    float lo = center[i] - half[i], hi = center[i] + half[i];
    // Parallel to this pair of faces, the ray is either outside them for good or not limited by
    // them.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < lo || o[i] > hi) return std::nullopt;
      continue;
    }
    // A ray going up an axis enters by the low face, whose normal is -1; the swap marks the
    // opposite case. For faces at -0.5 and 0.5, origin -3 and direction 1, it enters at 2.5 and
    // leaves at 3.5.
    float t1 = (lo - o[i]) / d[i], t2 = (hi - o[i]) / d[i];
    float s1 = -1;
    if (t1 > t2) { std::swap(t1, t2); s1 = 1; }
    if (t1 > enter) { enter = t1; axis = i; sign = s1; }
    exit = std::min(exit, t2);
  }
  // A negative entry means that the origin is inside the box or the box lies behind it.
  if (axis < 0 || exit < enter || enter < 0) return std::nullopt;
  // A face normal goes to world space through the inverse's transpose.
  Vector3 n;
  n[axis] = sign;
  Vector3 wn{inv.at(0, 0) * n.x + inv.at(1, 0) * n.y + inv.at(2, 0) * n.z,
             inv.at(0, 1) * n.x + inv.at(1, 1) * n.y + inv.at(2, 1) * n.z,
             inv.at(0, 2) * n.x + inv.at(1, 2) * n.y + inv.at(2, 2) * n.z};
  return Finish(this, ray, enter, wn, maxDistance);
}

Vector3 BoxCollider::worldCenter() const { return transform().TransformPoint(center); }

std::optional<RaycastHit> SphereCollider::Raycast(const Ray& ray, float maxDistance) const {
  if (!Usable(ray, maxDistance)) return std::nullopt;
  Vector3 s = transform().lossyScale();
  // The shape stays a sphere under uneven scale by taking the largest axis: radius 0.5 with scale
  // (1, 3, 2) gives 1.5.
  float r = std::fabs(radius) * std::max(MaxAbs(s.x, s.y), std::fabs(s.z));
  Vector3 c = worldCenter();
  auto t = SphereHit(ray, c, r);
  if (!t) return std::nullopt;
  return Finish(this, ray, *t, ray.GetPoint(*t) - c, maxDistance);
}

Vector3 SphereCollider::worldCenter() const { return transform().TransformPoint(center); }

std::optional<RaycastHit> CapsuleCollider::Raycast(const Ray& ray, float maxDistance) const {
  // direction is used as an index below, so it has to be checked first.
  if (!Usable(ray, maxDistance) || direction < 0 || direction > 2) return std::nullopt;
  const Transform& tr = transform();
  Vector3 s = tr.lossyScale();
  float along = std::fabs(s[direction]);
  float across = MaxAbs(s[(direction + 1) % 3], s[(direction + 2) % 3]);
  float r = std::fabs(radius) * across;
  Vector3 axisLocal;
  axisLocal[direction] = 1;
  Vector3 u = (tr.rotation() * axisLocal).normalized();
  // height includes the round ends: height 2 and radius 0.5 leave a half segment of 0.5. When the
  // ends take up the whole height, the capsule becomes a sphere.
  float halfSeg = std::max(0.0f, std::fabs(height) * along / 2 - r);
  Vector3 c = worldCenter();
  Vector3 a = c - u * halfSeg, b = c + u * halfSeg;

  // Inside (within r of the segment): no hit.
  Vector3 oa = ray.origin - a;
  float proj = Clamp(Vector3::Dot(oa, u), 0, 2 * halfSeg);
  if ((ray.origin - (a + u * proj)).sqrMagnitude() < r * r) return std::nullopt;

  // The capsule is two end spheres joined by a cylinder. As the origin is outside, the smallest
  // entry among the three is the surface hit.
  float best = std::numeric_limits<float>::infinity();
  Vector3 normal;
  for (Vector3 end : {a, b}) {
    if (auto t = SphereHit(ray, end, r); t && *t < best) {
      best = *t;
      normal = ray.GetPoint(*t) - end;
    }
  }
  if (halfSeg > 0) {
    Vector3 d = ray.direction;
    // Removing the parts along the axis turns the cylinder into a circle. What is left of the
    // direction is no longer of unit length, hence the factor A in the quadratic.
    Vector3 dp = d - u * Vector3::Dot(d, u);
    Vector3 op = oa - u * Vector3::Dot(oa, u);
    float A = dp.sqrMagnitude(), B = Vector3::Dot(op, dp), C = op.sqrMagnitude() - r * r;
    float disc = B * B - A * C;
    // With A near zero the ray runs along the axis and can only enter through an end sphere.
    if (A > 1e-12f && disc >= 0) {
      float t = (-B - std::sqrt(disc)) / A;
      // The hit's place along the axis, measured from a; beyond the segment the end spheres
      // decide.
      float y = Vector3::Dot(oa + d * t, u);
      if (t >= 0 && y >= 0 && y <= 2 * halfSeg && t < best) {
        best = t;
        normal = op + dp * t;
      }
    }
  }
  if (!std::isfinite(best)) return std::nullopt;
  return Finish(this, ray, best, normal, maxDistance);
}

Vector3 CapsuleCollider::worldCenter() const { return transform().TransformPoint(center); }

}  // namespace engine
