#pragma once
// Geometry for mesh renderers: vertices with optional normals, texture
// coordinates and colours, triangles in one or more submeshes (submesh i
// is drawn with the renderer's material i), and blend shapes.
//
// A blend shape is a named set of per-vertex offsets at full weight (100);
// a renderer's weight w moves each vertex by offset * w / 100.
//
// Meshes from the resources are shared like textures (one instance per
// path until unused assets are released). Mesh files, assets/<path>.json
// ("Meshes/Cat"):
//   {"vertices": [[x, y, z], ...],
//    "normals": [[x, y, z], ...],            optional, one per vertex
//    "uv": [[u, v], ...],                    optional, one per vertex
//    "colors": [[r, g, b, a], ...],          optional, one per vertex
//    "triangles": [i0, i1, i2, ...],         one submesh
//    "subMeshes": [[i0, i1, i2, ...], ...],  or several (instead of "triangles")
//    "blendShapes": [{"name": "Belly", "deltaVertices": [[dx, dy, dz], ...],
//                     "deltaNormals": [[...], ...] optional}]}
// or a generated shape (see MeshShapes):
//   {"shape": "quad", "size": [w, h]}
//   {"shape": "box", "size": [x, y, z]}
//   {"shape": "sphere", "radius": r, "segments": 24, "rings": 16}
//   {"shape": "ellipsoid", "radii": [x, y, z], "segments": 24, "rings": 16}
// Scene files set mesh fields by path ("mesh": "Meshes/Cat"), read when a
// renderer first asks (MeshAsset), by an inline object of either form, or
// null.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/ChangeStamp.h"
#include "engine/core/FieldCodec.h"
#include "engine/gfx/Bounds.h"

namespace engine {

struct BlendShape {
  std::string name;
  std::vector<Vector3> deltaVertices;  // one per vertex, at weight 100
  std::vector<Vector3> deltaNormals;   // empty or one per vertex
};

class Mesh {
 public:
  static constexpr float kFullWeight = 100.0f;

  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<BlendShape> blendShapes;

  static std::shared_ptr<Mesh> Create() { return std::make_shared<Mesh>(); }
  // A separate copy (not tied to the resource it came from).
  std::shared_ptr<Mesh> Clone() const;

  int vertexCount() const { return static_cast<int>(vertices.size()); }

  // Triangles: three vertex indices each, per submesh.
  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void setSubMeshCount(int n);
  // All submeshes' triangles, in submesh order.
  std::vector<int> triangles() const;
  // Replaces every submesh by this one.
  void setTriangles(std::vector<int> t);
  const std::vector<int>& GetTriangles(int subMesh) const;  // empty when out of range
  void SetTriangles(std::vector<int> t, int subMesh);       // grows the count as needed

  // Blend shapes.
  int blendShapeCount() const { return static_cast<int>(blendShapes.size()); }
  // "" (and an error line) when out of range.
  std::string GetBlendShapeName(int index) const;
  int GetBlendShapeIndex(const std::string& name) const;  // -1 when none
  // False (with a log line) when the offsets do not match the vertices.
  bool AddBlendShape(std::string name, std::vector<Vector3> deltaVertices, std::vector<Vector3> deltaNormals = {});
  void ClearBlendShapes() {
    blendShapes.clear();
    MarkChanged();
  }
  // Vertices (and normals) moved by the weights (0..100 per shape; missing
  // weights count as 0).
  std::vector<Vector3> BlendedVertices(const std::vector<float>& weights) const;
  std::vector<Vector3> BlendedNormals(const std::vector<float>& weights) const;

  const Bounds& bounds() const { return bounds_; }
  void setBounds(const Bounds& b) { bounds_ = b; }
  void RecalculateBounds();
  // Smooth normals from the triangles.
  void RecalculateNormals();
  void Clear();

  // Empty when the parts agree (per-vertex lists, indices in range, whole
  // triangles, blend shapes sized to the vertices); otherwise the fault.
  std::string Validate() const;

  // The ChangeStamp of the latest edit. The methods here mark their own;
  // whoever writes the public lists of a mesh that is on screen calls
  // MarkChanged(), so that cached drawings of it are made again.
  uint64_t changeStamp() const { return stamp_; }
  void MarkChanged() { stamp_ = ChangeStamp::Next(); }

  // The shared mesh of a resource path, or nullptr with an error line;
  // from the build's binary form when it matches the file (MeshCache).
  static std::shared_ptr<Mesh> Load(const std::string& path);
  // The meshes of `paths` not loaded yet that the build's binary form
  // holds, read side by side on up to `threads` threads and kept as Load
  // keeps them; the others are left to Load. From the thread that loads
  // meshes, while no other does.
  static void LoadAhead(const std::vector<std::string>& paths, int threads);
  // Whether a mesh is loaded or on file under `path` (without reading it).
  static bool Exists(const std::string& path);
  // A new mesh from the file form (validated, bounds computed); nullptr
  // with `error` on a fault.
  static std::shared_ptr<Mesh> FromJson(JsonIn doc, std::string& error);
  void ToJson(JsonOut out) const;
  const std::string& resourcePath() const { return resourcePath_; }

 private:
  static std::shared_ptr<Mesh> FromCache(const std::string& path);
  // Shared under `path` from now on.
  static void Keep(const std::string& path, const std::shared_ptr<Mesh>& m);

  std::vector<std::vector<int>> subMeshes_{{}};
  Bounds bounds_;
  std::string resourcePath_;
  uint64_t stamp_ = ChangeStamp::Next();
};

template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
  static bool Read(JsonIn v, std::shared_ptr<Mesh>& out, LoadContext& ctx, std::string& err);
  static void Write(const std::shared_ptr<Mesh>& m, JsonOut out);
  static void Copy(const std::shared_ptr<Mesh>& s, std::shared_ptr<Mesh>& d, const RefMap&) { d = s; }
};

}  // namespace engine
