#pragma once
// One pass of drawing into a target: the world-to-clip mapping of a camera
// (or of the screen's own pixels for overlays), the viewport, and the two
// ways everything reaches the rasteriser: flat quads from their world
// corners and triangles in clip space, cut at the near plane and at a wide
// guard band so that nothing the rasteriser refuses is handed to it.
// Everything drawn reaches the rasteriser through the calls at the end,
// which record into a DrawList instead when the pass has one.
#include <array>
#include <optional>
#include <span>

#include "engine/base/Math.h"
#include "engine/gfx/Bounds.h"
#include "engine/picture/Raster.h"

namespace engine {

class Camera;
class DrawList;

struct ClipVertex {
  Vector4 clip;
  float u = 0, v = 0;
  Color32 color{255, 255, 255, 255};
};

class RenderView {
 public:
  RenderTarget* target = nullptr;
  Matrix4x4 worldToClip;
  Rect viewport;           // pixels of the target
  PixelRect pixels;        // the viewport in whole pixels
  bool orthographic = true;
  Vector3 eye, forward;    // for distances
  Vector3 up{0, 1, 0};
  bool depthDrawn = false;  // opaque geometry wrote depth in this pass
  Rect depthArea;           // pixels around everything opaque drawn so far
  DrawList* list = nullptr;  // set: draws are recorded, the target is left alone

  // `cam` drawn into `into` (its viewport rect taken against that size).
  static RenderView ForCamera(const Camera& cam, RenderTarget& into);
  // World units are the target's pixels, z 0 (overlay canvases).
  static RenderView ForPixels(RenderTarget& into);

  ClipVertex Clip(Vector3 world) const;
  // Pixels and depth of a clip vertex in front of the camera (w > 0).
  RasterVertex ToRaster(const ClipVertex& c) const;
  // Pixel position of a world point; false when it is behind the camera.
  bool ToPixels(Vector3 world, Vector3& out) const;
  float Distance(Vector3 world) const { return Vector3::Dot(world - eye, forward); }
  // How many pixels one world unit spans at `world` (across the view).
  float PixelsPerUnitAt(Vector3 world) const;
  // False when the box is wholly outside the view.
  bool Visible(const Bounds& b) const;

  // The state every draw of this pass starts from (viewport clip).
  RasterState State() const;

  // The pixels whose centres fall inside `box`, and the overlap of two
  // pixel blocks (empty when they miss).
  static PixelRect PixelBox(Rect box);
  static PixelRect Intersect(PixelRect a, PixelRect b);
  // The pixel box around world points (false when one is behind the camera).
  bool ScreenBox(std::span<const Vector3> world, Rect& out) const;

  // A flat quad from its world corners (bottom-left, top-left, top-right,
  // bottom-right) showing `uv`. A quad that lands axis-aligned on the
  // target takes the rasteriser's quad path.
  void DrawQuad(RasterState state, const std::array<Vector3, 4>& corners, Rect uv, Color32 colour) const;
  // Triangles by index (three per triangle) over clip vertices. With
  // `cullBack`, triangles that wind anticlockwise on the target (their
  // back, in the engine's left-handed convention) are skipped; `mirrored`
  // swaps front and back for transforms that mirror.
  void DrawTriangles(RasterState state, std::span<const ClipVertex> vertices, std::span<const uint32_t> indices,
                     bool cullBack = false, bool mirrored = false) const;
  // The rasteriser's calls, into the target or the list.
  void Triangles(const RasterState& s, std::span<const RasterVertex> vertices, std::span<const uint32_t> indices) const;
  void Quad(const RasterState& s, Rect rect, Rect uv, Color32 colour, float z) const;
  void Mask(const RasterState& s, const CoverageMask& mask, int x, int y, Color32 colour) const;
  void Line(const RasterState& s, Vector3 from, Vector3 to, float width, Color32 fromColour, Color32 toColour) const;
  // `rect` of the target to `colour` when given, its depth to 1 when `depth`.
  void Clear(PixelRect rect, std::optional<Color32> colour, bool depth) const;

  // Whether a pixel box may meet what the opaque pass drew (transparent
  // draws elsewhere skip the depth test).
  bool MeetsDepth(const Rect& box) const {
    return depthDrawn && box.xMax() >= depthArea.x && box.x <= depthArea.xMax() && box.yMax() >= depthArea.y &&
           box.y <= depthArea.yMax();
  }
};

}  // namespace engine
