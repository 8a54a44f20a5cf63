#pragma once
// An interface tree drawn in hierarchy order: images (simple, tiled,
// filled horizontally, vertically or radially) and texts, each with its
// shadow and outline effects, clipped by the masks above them.
namespace engine {

class Canvas;
class RenderView;

class CanvasPainter {
 public:
  static void Draw(const RenderView& view, Canvas& root);
};

}  // namespace engine
