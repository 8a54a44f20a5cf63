/*
 * Builds quads, boxes and ellipsoids as vertex, normal and texture coordinate lists of equal
 * length, then adds their triangles and bounds. Vertices come first because Tri reads their
 * positions to settle the winding. Sphere is an Ellipsoid with three equal radii and another name.
 */
#include "engine/gfx/MeshShapes.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Adds a triangle wound so that it faces `outward`.
void Tri(std::vector<int>& t, const std::vector<Vector3>& v, int a, int b, int c, Vector3 outward) {
  // The cross product shows which way a, b, c faces; a negative dot product with `outward` means
  // away from it, and swapping two corners turns the triangle. For the unit Quad's 0, 2, 3 the
  // edges (0,1,0) and (1,1,0) give (0,0,-1), which agrees with back, so the order stays.
  Vector3 n = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
  if (Vector3::Dot(n, outward) < 0) std::swap(b, c);
  t.insert(t.end(), {a, b, c});
}
}  // namespace

std::shared_ptr<Mesh> MeshShapes::Quad(float width, float height) {
  auto m = Mesh::Create();
  m->name = "Quad";
  float w = width / 2, h = height / 2;
  m->vertices = {{-w, -h, 0}, {w, -h, 0}, {-w, h, 0}, {w, h, 0}};
  m->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  m->normals.assign(4, Vector3::back());
  std::vector<int> t;
  Tri(t, m->vertices, 0, 2, 3, Vector3::back());
  Tri(t, m->vertices, 0, 3, 1, Vector3::back());
  m->setTriangles(std::move(t));
  m->RecalculateBounds();
  return m;
}

std::shared_ptr<Mesh> MeshShapes::Box(Vector3 size) {
  auto m = Mesh::Create();
  m->name = "Box";
  Vector3 h = size * 0.5f;
  // n points out of the face; u and v lie in it, along the growing texture coordinates.
  struct Face {
    Vector3 n, u, v;
  };
  const Face faces[] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
  std::vector<int> t;
  for (const Face& f : faces) {
    // Taken before this face's four corners are added, so base to base + 3 are their indices.
    int base = m->vertexCount();
    Vector3 c = Vector3::Scale(f.n, h), du = Vector3::Scale(f.u, h), dv = Vector3::Scale(f.v, h);
    m->vertices.insert(m->vertices.end(), {c - du - dv, c + du - dv, c - du + dv, c + du + dv});
    m->uv.insert(m->uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    m->normals.insert(m->normals.end(), 4, f.n);
    Tri(t, m->vertices, base, base + 2, base + 3, f.n);
    Tri(t, m->vertices, base, base + 3, base + 1, f.n);
  }
  m->setTriangles(std::move(t));
  m->RecalculateBounds();
  return m;
}

std::shared_ptr<Mesh> MeshShapes::Sphere(float radius, int segments, int rings) {
  auto m = Ellipsoid({radius, radius, radius}, segments, rings);
  m->name = "Sphere";
  return m;
}

std::shared_ptr<Mesh> MeshShapes::Ellipsoid(Vector3 radii, int segments, int rings) {
  segments = std::clamp(segments, 3, 256);
  rings = std::clamp(rings, 2, 256);
  auto m = Mesh::Create();
  m->name = "Ellipsoid";
  // A flat axis (radius 0) adds nothing to the normal instead of dividing by zero.
  auto inv2 = [](float r) { return r != 0 ? 1.0f / (r * r) : 0.0f; };
  Vector3 k{inv2(radii.x), inv2(radii.y), inv2(radii.z)};
  for (int i = 0; i <= rings; ++i) {
    float t = float(i) / rings, lat = kPi * t;
    // The last column repeats the first position with s = 1 instead of 0, so that the texture does
    // not run backwards across the seam.
    for (int j = 0; j <= segments; ++j) {
      float s = float(j) / segments, lon = 2 * kPi * s;
      Vector3 unit{std::sin(lat) * std::cos(lon), -std::cos(lat), std::sin(lat) * std::sin(lon)};
      Vector3 p = Vector3::Scale(unit, radii);
      m->vertices.push_back(p);
      // An ellipsoid's normal follows p divided by the squared radii, not p itself. If that has no
      // length, as when all radii are 0, the unit direction stands in.
      Vector3 n = Vector3::Scale(p, k).normalized();
      m->normals.push_back(n.sqrMagnitude() > 0 ? n : unit);
      m->uv.push_back({s, t});
    }
  }
  std::vector<int> tris;
  // Each row holds segments + 1 vertices: with 24 segments, at(1, 0) is 25.
  auto at = [segments](int i, int j) { return i * (segments + 1) + j; };
  for (int i = 0; i < rings; ++i)
    for (int j = 0; j < segments; ++j) {
      int a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
      const auto& v = m->vertices;
      // The pole rows meet in a point; their second triangle would be flat.
      if (i != rings - 1) Tri(tris, v, a, b, c, (v[a] + v[b] + v[c]) * (1.0f / 3));
      if (i != 0) Tri(tris, v, a, c, d, (v[a] + v[c] + v[d]) * (1.0f / 3));
    }
  m->setTriangles(std::move(tris));
  m->RecalculateBounds();
  return m;
}

}  // namespace engine
