#pragma once
// A mesh drawn with the object's transform: MeshFilter holds the mesh,
// MeshRenderer the materials (one per submesh).
#include <memory>

#include "engine/core/Component.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshAsset.h"
#include "engine/gfx/Renderer.h"

namespace engine {

class MeshFilter : public Component {
 public:
  // The mesh as given (shared with every other user of it), read on first
  // use when the scene named it by path.
  std::shared_ptr<Mesh> sharedMesh() const { return mesh_.get(); }
  void setSharedMesh(std::shared_ptr<Mesh> m) { setSharedMeshAsset(std::move(m)); }
  const MeshAsset& sharedMeshAsset() const { return mesh_; }
  void setSharedMeshAsset(MeshAsset m) {
    mesh_ = std::move(m);
    own_ = false;
  }
  // This filter's own copy, made on first access (an empty mesh when there
  // was none); changes to it touch no other object.
  std::shared_ptr<Mesh> mesh();
  void setMesh(std::shared_ptr<Mesh> m) {
    own_ = m != nullptr;
    mesh_ = std::move(m);
  }

 private:
  MeshAsset mesh_;
  bool own_ = false;
};

class MeshRenderer : public Renderer {
 public:
  // The mesh's bounds carried into the world (the MeshFilter's mesh).
  Bounds bounds() const override;
};

}  // namespace engine
