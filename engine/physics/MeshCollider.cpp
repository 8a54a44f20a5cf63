/*
 * Casts rays against a triangle mesh by testing its triangles one by one in world space and
 * keeping the nearest front-face hit. The mesh is shared and read-only; it comes from
 * setSharedMesh or, if none is set by the time Awake runs, from a process-wide source function,
 * which has to be installed before then. No transformed copy is kept, so each cast follows the
 * object's current transform at the cost of transforming the vertices again.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

ENGINE_CLASS(MeshCollider, Collider);

namespace {
MeshCollider::MeshSource& Source() {
  static MeshCollider::MeshSource s;  // set once by the drawing side; survives resets
  return s;
}

Vector3 Cross(Vector3 a, Vector3 b) { return Vector3::Cross(a, b); }
}  // namespace

void MeshCollider::SetMeshSource(MeshSource source) { Source() = std::move(source); }

void MeshCollider::Awake() {
  if (!mesh_ && Source()) setSharedMesh(Source()(gameObject()));
}

void MeshCollider::setSharedMesh(std::shared_ptr<const MeshData> mesh) {
  if (mesh) {
    int n = static_cast<int>(mesh->vertices.size());
    for (int i : mesh->triangles)
      if (i < 0 || i >= n) {
        Log::Warning("mesh collider: a triangle points past the mesh's " + std::to_string(n) +
                     " vertices; such triangles are skipped");
        break;
      }
  }
  mesh_ = std::move(mesh);
}

std::optional<RaycastHit> MeshCollider::Raycast(const Ray& ray, float maxDistance) const {
  // A unit direction has squared length 1, so this limit rejects a zero direction without tripping
  // on rounding. Unit length also makes t below a true distance.
  if (!mesh_ || maxDistance < 0 || ray.direction.sqrMagnitude() < 0.5f) return std::nullopt;
  const MeshData& m = *mesh_;
  const Matrix4x4& w = transform().localToWorldMatrix();
  // A mirroring transform turns the winding over.
  Vector3 c0{w.at(0, 0), w.at(1, 0), w.at(2, 0)}, c1{w.at(0, 1), w.at(1, 1), w.at(2, 1)},
      c2{w.at(0, 2), w.at(1, 2), w.at(2, 2)};
  // The sign of the three axes' triple product tells mirroring: scale (-1, 1, 1) gives a negative
  // one.
  float handed = Vector3::Dot(Cross(c0, c1), c2) < 0 ? -1.0f : 1.0f;
  int n = static_cast<int>(m.vertices.size());
  // Coordinates that don't match the vertices one to one are ignored, which keeps the uv lookups
  // below within range.
  bool hasUv = m.uv.size() == m.vertices.size();

  float best = std::numeric_limits<float>::infinity();
  RaycastHit hit;
  for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
    int ia = m.triangles[i], ib = m.triangles[i + 1], ic = m.triangles[i + 2];
    if (ia < 0 || ib < 0 || ic < 0 || ia >= n || ib >= n || ic >= n) continue;
    Vector3 a = w.MultiplyPoint3x4(m.vertices[ia]);
    Vector3 e1 = w.MultiplyPoint3x4(m.vertices[ib]) - a;
    Vector3 e2 = w.MultiplyPoint3x4(m.vertices[ic]) - a;
    Vector3 p = Cross(ray.direction, e2);
    float det = Vector3::Dot(e1, p) * handed;
    if (det < 1e-12f) continue;  // seen from behind, or edge on
    // Restores the true sign, which u, v and t need. In a mirrored object a front face has, say,
    // det -2: it passes the test above as 2 and divides as -2.
    det *= handed;
    Vector3 tv = ray.origin - a;
    float u = Vector3::Dot(tv, p) / det;
    if (u < 0 || u > 1) continue;
    Vector3 q = Cross(tv, e1);
    float v = Vector3::Dot(ray.direction, q) / det;
    if (v < 0 || u + v > 1) continue;
    float t = Vector3::Dot(e2, q) / det;
    // A tie in distance keeps the earlier triangle.
    if (t < 0 || t > maxDistance || t >= best) continue;
    best = t;
    hit.triangleIndex = static_cast<int>(i / 3);
    // Weights follow corner order a, b, c: u = 0.2 and v = 0.3 give (0.5, 0.2, 0.3).
    hit.barycentricCoordinate = {1 - u - v, u, v};
    hit.normal = (Cross(e1, e2) * handed).normalized();
    hit.textureCoord = hasUv ? m.uv[ia] * (1 - u - v) + m.uv[ib] * u + m.uv[ic] * v : Vector2{};
  }
  if (!std::isfinite(best)) return std::nullopt;
  hit.collider = const_cast<MeshCollider*>(this);
  hit.distance = best;
  hit.point = ray.GetPoint(best);
  return hit;
}

// The bounds are taken in local space and their centre transformed, so under rotation this can
// differ from the centre of world-aligned bounds. Vertices that no triangle uses count too.
Vector3 MeshCollider::worldCenter() const {
  if (!mesh_ || mesh_->vertices.empty()) return transform().position();
  Vector3 lo = mesh_->vertices[0], hi = lo;
  for (const Vector3& v : mesh_->vertices) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  return transform().TransformPoint((lo + hi) * 0.5f);
}

}  // namespace engine
