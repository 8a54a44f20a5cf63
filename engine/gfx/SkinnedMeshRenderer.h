#pragma once
// A deformable mesh: the cat's body, face and teeth, the costume parts.
// Its pose here is the blend of its mesh's blend shapes by this renderer's
// weights (0 to 100 each, by index; names through the mesh).
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshAsset.h"
#include "engine/gfx/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  // Read on first use when the scene named it by path.
  std::shared_ptr<Mesh> sharedMesh() const { return mesh_.get(); }
  void setSharedMesh(std::shared_ptr<Mesh> m) { setSharedMeshAsset(std::move(m)); }
  const MeshAsset& sharedMeshAsset() const { return mesh_; }
  void setSharedMeshAsset(MeshAsset m) {
    mesh_ = std::move(m);
    Touch();
  }

  // Weights are kept per index whatever mesh is shown; a weight is clamped
  // to 0..100. An index outside the mesh's blend shapes is refused with an
  // error line (and reads as 0).
  void SetBlendShapeWeight(int index, float weight);
  float GetBlendShapeWeight(int index) const;
  // By the shape's name on the mesh; false when the mesh has no such shape.
  bool SetBlendShapeWeight(const std::string& name, float weight);
  float GetBlendShapeWeight(const std::string& name) const;
  int blendShapeCount() const { return mesh_.get() ? mesh_.get()->blendShapeCount() : 0; }
  const std::vector<float>& blendShapeWeights() const { return weights_; }
  // Scene and copy form: every weight clamped, extra entries kept for a
  // mesh set later.
  void setBlendShapeWeights(std::vector<float> w);

  // The current pose into `out`: the blended vertices (and normals), the
  // mesh's texture coordinates, colours and triangles, fresh bounds, no
  // blend shapes. An empty mesh when there is no mesh.
  void BakeMesh(Mesh& out) const;

  // The mesh's vertices as the weights move them (its own vertices when
  // no weight is set), and their local box; worked out once per change
  // of the mesh or the weights.
  const std::vector<Vector3>& posedVertices() const;
  const Bounds& posedBounds() const;

  Bounds bounds() const override;

 private:
  bool ValidIndex(int index, const char* what) const;
  void Pose() const;

  MeshAsset mesh_;
  std::vector<float> weights_;
  // posed_ holds the pose of posedFor_ at posedStamp_ (renderer and mesh).
  mutable std::vector<Vector3> posed_;
  mutable Bounds posedBounds_;
  mutable const Mesh* posedFor_ = nullptr;
  mutable uint64_t posedStamp_ = 0;
};

}  // namespace engine
