#pragma once
// A mesh drawn with the object's transform: MeshFilter holds the mesh,
// MeshRenderer the materials (one per submesh).
#include <memory>

#include "engine/core/Component.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Renderer.h"

namespace engine {

class MeshFilter : public Component {
 public:
  // The mesh as given (shared with every other user of it).
  std::shared_ptr<Mesh> sharedMesh() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> m) {
    mesh_ = std::move(m);
    own_ = false;
  }
  // This filter's own copy, made on first access (an empty mesh when there
  // was none); changes to it touch no other object.
  std::shared_ptr<Mesh> mesh();
  void setMesh(std::shared_ptr<Mesh> m) {
    mesh_ = std::move(m);
    own_ = mesh_ != nullptr;
  }

 private:
  std::shared_ptr<Mesh> mesh_;
  bool own_ = false;
};

class MeshRenderer : public Renderer {
 public:
  // The mesh's bounds carried into the world (the MeshFilter's mesh).
  Bounds bounds() const override;
};

}  // namespace engine
