#pragma once
// One camera's drawing: clear by its flags, then the opaque meshes front
// to back on the depth buffer, then everything that blends (sprites, lines,
// particles, 3D texts, transparent meshes, camera and world canvases) back
// to front by sorting layer, sorting order and distance.
#include <vector>

namespace engine {

class Camera;
class Canvas;
class Renderer;
class RenderTarget;

class WorldPass {
 public:
  // What cameras draw, gathered once per frame.
  struct Scene {
    std::vector<Renderer*> renderers;  // active and enabled, creation order
    std::vector<Canvas*> canvases;     // shown root canvases, back to front
  };
  static Scene Gather();
  static void Draw(const Camera& camera, RenderTarget& into, const Scene& scene);
};

}  // namespace engine
