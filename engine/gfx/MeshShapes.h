#pragma once
// Simple generated meshes for scenes and for the tools that author the
// cat and the rooms. All are centred on the origin with normals, texture
// coordinates (0..1) and one submesh; triangles wind clockwise seen from
// outside (the left-handed convention of the engine).
#include <memory>

#include "engine/gfx/Mesh.h"

namespace engine {

class MeshShapes {
 public:
  // In the x-y plane facing -z (towards a camera looking along +z).
  static std::shared_ptr<Mesh> Quad(float width = 1, float height = 1);
  // Six faces with their own vertices (flat normals).
  static std::shared_ptr<Mesh> Box(Vector3 size = {1, 1, 1});
  // Latitude-longitude sphere; segments around (>= 3) and rings pole to
  // pole (>= 2), both capped at 256.
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  static std::shared_ptr<Mesh> Ellipsoid(Vector3 radii, int segments = 24, int rings = 16);
};

}  // namespace engine
