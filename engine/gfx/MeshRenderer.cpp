#include "engine/gfx/MeshRenderer.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/PropertyField.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (!own_) {
    mesh_ = mesh_ ? mesh_->Clone() : Mesh::Create();
    own_ = true;
  }
  mesh_->MarkChanged();  // handed out to be edited
  return mesh_;
}

Bounds MeshRenderer::bounds() const {
  auto* f = GetComponent<MeshFilter>();
  if (!f || !f->sharedMesh()) return Renderer::bounds();
  return f->sharedMesh()->bounds().Transformed(transform().localToWorldMatrix());
}

namespace {
const bool kFields = [] {
  auto& info = ClassBuilder<MeshFilter>("MeshFilter").Base<Component>().info();
  PropertyField<MeshFilter, std::shared_ptr<Mesh>>(
      info, "mesh", [](const MeshFilter& f) { return f.sharedMesh(); },
      [](MeshFilter& f, std::shared_ptr<Mesh> m) { f.setSharedMesh(std::move(m)); });
  ClassBuilder<MeshRenderer>("MeshRenderer").Base<Renderer>();
  return true;
}();
}  // namespace

}  // namespace engine
