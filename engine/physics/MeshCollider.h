#pragma once
// A collider made of a triangle mesh. Only the front faces are hit (the
// face whose corners run clockwise as seen from the ray's side); a hit
// reports the texture coordinate interpolated on the hit triangle.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// The triangles a mesh collider tests, in the object's local space. The
// drawing side converts its meshes to this form.
struct MeshData {
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;     // one per vertex, or empty
  std::vector<int> triangles;  // three vertex indices per triangle
};

class MeshCollider : public Collider {
 public:
  std::shared_ptr<const MeshData> sharedMesh() const { return mesh_; }
  // Null removes the mesh (nothing is hit). Triangles with an index out of
  // range are skipped, with one log line per mesh.
  void setSharedMesh(std::shared_ptr<const MeshData> mesh);

  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;
  // The centre of the mesh's bounds (the object's position without a mesh).
  Vector3 worldCenter() const override;

  void Awake() override;

  // Where a mesh collider without a mesh takes one when it is created
  // (the drawing side answers the mesh its object draws).
  using MeshSource = std::function<std::shared_ptr<const MeshData>(GameObject&)>;
  static void SetMeshSource(MeshSource source);

 private:
  std::shared_ptr<const MeshData> mesh_;
};

}  // namespace engine
