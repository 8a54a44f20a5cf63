/*
 * Turns box and circle colliders into flat world-space shapes and answers point, overlap and ray
 * questions about them. worldShape bakes the object's transform into a Shape2D, and from there the
 * geometry works on world coordinates alone, without looking at the component again. A shape is
 * either a circle or four corners in order around the outline, and each test branches on that
 * first. The quadrilateral tests accept either winding, so a mirroring scale needs no special
 * case.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>
#include <limits>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

ENGINE_CLASS(Collider2D, Component).Field(ENGINE_FIELD(Collider2D, offset)).Field(ENGINE_FIELD(Collider2D, isTrigger));
ENGINE_CLASS(BoxCollider2D, Collider2D).Field(ENGINE_FIELD(BoxCollider2D, size));
ENGINE_CLASS(CircleCollider2D, Collider2D).Field(ENGINE_FIELD(CircleCollider2D, radius));

namespace {
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The full 3D transform applies before z is dropped, so a box tilted about x or y is tested as its
// flattened outline.
Vector2 ToWorld(const Matrix4x4& m, Vector2 p) {
  Vector3 w = m.MultiplyPoint3x4({p.x, p.y, 0});
  return {w.x, w.y};
}

// Edge normals of a quadrilateral pointing outwards whatever its winding.
Vector2 OutwardNormal(const Shape2D& s, int i) {
  Vector2 a = s.corners[i], b = s.corners[(i + 1) % 4];
  Vector2 e = b - a;
  Vector2 n{e.y, -e.x};
  Vector2 mid = (a + b) * 0.5f;
  Vector2 centre = (s.corners[0] + s.corners[2]) * 0.5f;
  // The quarter turn of the edge points outwards for one winding only; a normal that leans towards
  // the centre is flipped.
  if (Vector2::Dot(n, mid - centre) < 0) n = -n;
  return n.normalized();
}

// The axis must have unit length, or the circle's radius would be on a different scale from its
// projected centre.
void Project(const Shape2D& s, Vector2 axis, float& lo, float& hi) {
  if (s.circle) {
    float c = Vector2::Dot(s.center, axis);
    lo = c - s.radius;
    hi = c + s.radius;
    return;
  }
  lo = hi = Vector2::Dot(s.corners[0], axis);
  for (int i = 1; i < 4; ++i) {
    float p = Vector2::Dot(s.corners[i], axis);
    lo = std::min(lo, p);
    hi = std::max(hi, p);
  }
}

// Finds the nearest point of the outline, not of the area: a point inside still gets a point on an
// edge. Callers that count the inside must ask Contains first.
Vector2 ClosestOnQuad(const Shape2D& s, Vector2 p) {
  Vector2 best = s.corners[0];
  float bestD = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 4; ++i) {
    Vector2 a = s.corners[i], b = s.corners[(i + 1) % 4], e = b - a;
    float len2 = e.sqrMagnitude();
    // Clamping keeps the point between the two corners; an edge of no length would divide by zero,
    // so its corner is used.
    float t = len2 > 0 ? Clamp01(Vector2::Dot(p - a, e) / len2) : 0;
    Vector2 q = a + e * t;
    float d = (p - q).sqrMagnitude();
    if (d < bestD) { bestD = d; best = q; }
  }
  return best;
}
}  // namespace

bool Shape2D::Contains(Vector2 p) const {
  if (circle) return (p - center).sqrMagnitude() <= radius * radius;
  float sign = 0;
  for (int i = 0; i < 4; ++i) {
    float c = Cross(corners[(i + 1) % 4] - corners[i], p - corners[i]);
    // A point on an edge's line has no side there, so the other edges decide. For the unit square,
    // (2, 0) lies on the bottom edge's line but gets -1 and 1 from the next two, hence outside.
    if (std::fabs(c) < 1e-9f) continue;
    if (sign == 0) sign = c;
    else if ((c > 0) != (sign > 0)) return false;
  }
  if (sign != 0) return true;
  // A quad with no area holds only the points of its outline.
  return (ClosestOnQuad(*this, p) - p).sqrMagnitude() < 1e-12f;
}

bool Shape2D::Overlaps(const Shape2D& o) const {
  if (circle && o.circle) {
    float r = radius + o.radius;
    return (center - o.center).sqrMagnitude() <= r * r;
  }
  if (circle || o.circle) {
    const Shape2D& c = circle ? *this : o;
    const Shape2D& q = circle ? o : *this;
    // A circle well inside the box may reach no edge, so the outline distance alone would miss it.
    if (q.Contains(c.center)) return true;
    return (ClosestOnQuad(q, c.center) - c.center).sqrMagnitude() <= c.radius * c.radius;
  }
  // Separating axes: the edge normals of both quadrilaterals.
  for (const Shape2D* s : {this, &o})
    for (int i = 0; i < 4; ++i) {
      Vector2 axis = OutwardNormal(*s, i);
      if (axis.sqrMagnitude() == 0) continue;
      float alo, ahi, blo, bhi;
      Project(*this, axis, alo, ahi);
      Project(o, axis, blo, bhi);
      // The comparison is strict, so shapes that just touch overlap: [0, 1] and [1, 2] are not
      // separated.
      if (ahi < blo || bhi < alo) return false;
    }
  return true;
}

float Shape2D::RayEntry(Vector2 origin, Vector2 d, Vector2& normal) const {
  if (circle) {
    Vector2 oc = origin - center;
    float b = Vector2::Dot(oc, d), c = oc.sqrMagnitude() - radius * radius;
    float disc = b * b - c;
    if (disc < 0) return -1;
    // Takes the nearer root, which relies on a unit direction. From (-3, 0) along +x at a unit
    // circle on the origin, b = -3, c = 8 and disc = 1, so t = 3 - 1 = 2.
    float t = -b - std::sqrt(disc);
    if (t < 0) return -1;
    normal = (origin + d * t - center).normalized();
    return t;
  }
  float best = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 4; ++i) {
    Vector2 a = corners[i], e = corners[(i + 1) % 4] - a;
    float den = Cross(d, e);
    // A parallel ray has no single crossing with this edge; the neighbouring edges still catch it.
    if (std::fabs(den) < 1e-12f) continue;
    float t = Cross(a - origin, e) / den;
    float s = Cross(a - origin, d) / den;
    if (t >= 0 && s >= 0 && s <= 1 && t < best) {
      best = t;
      normal = OutwardNormal(*this, i);
    }
  }
  return std::isfinite(best) ? best : -1;
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody2D>(); }

Vector3 Collider2D::worldCenter() const { return transform().TransformPoint({offset.x, offset.y, 0}); }

Shape2D BoxCollider2D::worldShape() const {
  const Matrix4x4& m = transform().localToWorldMatrix();
  // A negative size gives the same box as a positive one.
  Vector2 h{std::fabs(size.x) / 2, std::fabs(size.y) / 2};
  Shape2D s;
  s.corners = {ToWorld(m, offset + Vector2{-h.x, -h.y}), ToWorld(m, offset + Vector2{h.x, -h.y}),
               ToWorld(m, offset + Vector2{h.x, h.y}), ToWorld(m, offset + Vector2{-h.x, h.y})};
  s.center = (s.corners[0] + s.corners[2]) * 0.5f;
  return s;
}

Shape2D CircleCollider2D::worldShape() const {
  Vector3 sc = transform().lossyScale();
  Shape2D s;
  s.circle = true;
  Vector3 c = worldCenter();
  s.center = {c.x, c.y};
  // Signs are dropped before comparing: radius 0.5 under scale (2, -3) gives 1.5.
  s.radius = std::fabs(radius) * std::max(std::fabs(sc.x), std::fabs(sc.y));
  return s;
}

}  // namespace engine
