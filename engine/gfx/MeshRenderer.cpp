/*
 * Gives a MeshFilter its private mesh on demand, carries mesh bounds into the world for
 * MeshRenderer, and registers both classes during static initialisation.
 */
#include "engine/gfx/MeshRenderer.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/PropertyField.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
  // Only the first call clones; later calls return the same copy until a setter replaces it. The
  // clone is finished before mesh_ lets go of the shared mesh.
  if (!own_) {
    const auto& shared = mesh_.get();
    mesh_ = shared ? shared->Clone() : Mesh::Create();
    own_ = true;
  }
  const std::shared_ptr<Mesh>& m = mesh_.get();
  m->MarkChanged();  // handed out to be edited
  return m;
}

Bounds MeshRenderer::bounds() const {
  auto* f = GetComponent<MeshFilter>();
  if (!f || !f->sharedMesh()) return Renderer::bounds();
  return f->sharedMesh()->bounds().Transformed(transform().localToWorldMatrix());
}

namespace {
const bool kFields = [] {
  auto& info = ClassBuilder<MeshFilter>("MeshFilter").Base<Component>().info();
  PropertyField<MeshFilter, MeshAsset>(
      info, "mesh", [](const MeshFilter& f) { return f.sharedMeshAsset(); },
      [](MeshFilter& f, MeshAsset m) { f.setSharedMeshAsset(std::move(m)); });
  ClassBuilder<MeshRenderer>("MeshRenderer").Base<Renderer>();
  return true;
}();
}  // namespace

}  // namespace engine
