#pragma once
// One camera's drawing: clear by its flags, then the opaque meshes front
// to back on the depth buffer, then everything that blends (sprites, lines,
// particles, 3D texts, transparent meshes, camera and world canvases) back
// to front by sorting layer, sorting order and distance.
//
// Draw does all of it straight into the target. The frame cache and the
// banded drawing take the same pass apart: Prepare works out the order,
// then DrawClear and DrawItem draw its parts into a view (which records
// them when it has a DrawList).
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/RenderView.h"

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

  // One thing a camera draws: a renderer's opaque part (front to back on
  // the depth buffer) or its blended part, or a canvas, in drawing order.
  struct Item {
    Renderer* renderer = nullptr;
    Canvas* canvas = nullptr;
    Rect box;  // pixels it may cover
    int layer = 0, order = 0;
    float distance = 0;
    size_t seq = 0;
    bool opaque = false;     // the opaque pass of a mesh
    bool depthTest = false;  // blended: tested against the opaque pass's depth
  };
  struct Pass {
    RenderView view;
    std::vector<Item> items;  // every opaque part, then every blended one
  };
  // False when the camera's viewport has no pixels on the target.
  static bool Prepare(const Camera& camera, RenderTarget& into, const Scene& scene, Pass& out);
  static void DrawClear(const Camera& camera, const RenderView& view);
  static void DrawItem(RenderView& view, const Item& item);
};

}  // namespace engine
