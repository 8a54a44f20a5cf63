/*
 * Casts a ray against the live 3D colliders on the mask, one after another, leaving the geometry
 * to each collider's own Raycast. Both kinds of query share that loop: one keeps the nearest hit,
 * the other collects and sorts them all. There is no spatial index, so the cost grows with the
 * number of colliders.
 */
#include "engine/physics/Physics3D.h"

#include <algorithm>

#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Vector3 Physics3D::gravity{0, -9.81f, 0};

ENGINE_STATICS(Physics3D).Static("gravity", &Physics3D::gravity);

namespace {
const bool kReg = ProcessState::Register([] { Physics3D::gravity = {0, -9.81f, 0}; });

template <class F>
void ForEachHit(const Ray& ray, float maxDistance, int layerMask, F&& f) {
  // The negated test also stops a NaN distance.
  if (!(maxDistance >= 0)) return;
  World::Get().ForEachLive([&](Component& c) {
    auto* col = ComponentAs<Collider>(&c);
    if (!col || !LayerMask::Contains(layerMask, col->gameObject().layer())) return;
    if (auto hit = col->Raycast(ray, maxDistance)) f(*hit);
  });
}
}  // namespace

std::optional<RaycastHit> Physics3D::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  std::optional<RaycastHit> best;
  ForEachHit(ray, maxDistance, layerMask, [&](const RaycastHit& h) {
    // Strictly less, so the first collider visited keeps a tie.
    if (!best || h.distance < best->distance) best = h;
  });
  return best;
}

std::optional<RaycastHit> Physics3D::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
  return Raycast(Ray(origin, direction), maxDistance, layerMask);
}

std::vector<RaycastHit> Physics3D::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> all;
  ForEachHit(ray, maxDistance, layerMask, [&](const RaycastHit& h) { all.push_back(h); });
  // A stable sort keeps ties in visiting order, so the first element is the hit Raycast would
  // choose.
  std::stable_sort(all.begin(), all.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return all;
}

}  // namespace engine
