// Connects what objects draw with what they collide with: particles test
// their moves against colliders, and a mesh collider without a mesh takes
// the one its object draws.
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics3D.h"

namespace engine {
namespace {

std::shared_ptr<const MeshData> ToMeshData(const Mesh& m) {
  auto d = std::make_shared<MeshData>();
  d->vertices = m.vertices;
  d->uv = m.uv;
  d->triangles = m.triangles();
  return d;
}

std::shared_ptr<const MeshData> DrawnMesh(GameObject& o) {
  if (auto* f = o.GetComponent<MeshFilter>())
    if (auto m = f->sharedMesh()) return ToMeshData(*m);
  if (auto* s = o.GetComponent<SkinnedMeshRenderer>())
    if (auto m = s->sharedMesh()) return ToMeshData(*m);
  return nullptr;
}

ParticleHit TestMove(Vector3 from, Vector3 to, int layerMask) {
  Vector3 d = to - from;
  float len = d.magnitude();
  if (len <= 0) return {};
  auto hit = Physics3D::Raycast(from, d / len, len, layerMask);
  if (!hit) return {};
  return {hit->gameObject(), hit->point};
}

struct Install {
  Install() {
    ParticleSystem::SetCollisionTest(&TestMove);
    MeshCollider::SetMeshSource(&DrawnMesh);
  }
} install;

}  // namespace
}  // namespace engine
