#pragma once
// The software rasteriser: triangles, axis-aligned quads, coverage masks
// and thick lines drawn straight into a RenderTarget. Coordinates are
// target pixels with y = 0 at the bottom; pixel (i, j) has its centre at
// (i + 0.5, j + 0.5) and is drawn when that centre is inside the shape.
// Shared triangle edges are drawn exactly once (top-left style rule), so
// meshes and quads made of two triangles never blend a seam twice.
#include <climits>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/picture/PixelBlend.h"
#include "engine/picture/RenderTarget.h"
#include "engine/picture/Texture2D.h"

namespace engine {

struct RasterVertex {
  float x = 0, y = 0, z = 0;  // pixels; depth, smaller is nearer
  float u = 0, v = 0;         // texture coordinates, (0, 0) bottom-left
  Color32 color{255, 255, 255, 255};
  float w = 1;                // clip-space w; used when the state asks for perspective
};

enum class BlendMode {
  Opaque,  // the shaded colour replaces the pixel, alpha included
  Alpha,   // straight-alpha "over"; fully transparent pixels are dropped
};

// Half-open pixel block [x, x + width) x [y, y + height).
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct RasterState {
  const Texture2D* texture = nullptr;  // none: vertex colours only
  Color tint = Color::white();         // multiplies vertex colour and texture
  BlendMode blend = BlendMode::Alpha;
  bool depthTest = false;              // passes when z <= stored depth
  bool depthWrite = false;
  bool perspective = false;            // perspective-correct uv from vertex w
  // Applied to every uv before sampling: tiling with a repeat-wrapped
  // texture comes from a scale above 1.
  Vector2 uvScale{1, 1};
  Vector2 uvOffset{0, 0};
  std::optional<PixelRect> clip;       // within the target
  // Off, opaque triangles leave only their depth, as they would drawn in
  // full; the colour is not worked out.
  bool colourWrite = true;
};

// An 8-bit coverage bitmap (glyphs). Row 0 is the TOP row, `pitch` bytes
// from one row to the next.
struct CoverageMask {
  int width = 0, height = 0, pitch = 0;
  const uint8_t* data = nullptr;
};

// A mesh's vertices in sub-pixel steps with their packed colours, and the
// triangles that may cover a pixel centre with the rows they may touch:
// worked out once where one mesh is drawn in many bands of rows.
struct RasterCorner {
  int32_t x = 0, y = 0;  // kUnusable in x: a triangle with this corner is skipped
  uint32_t colour = 0;
  static constexpr int32_t kUnusable = INT32_MIN;
  bool usable() const { return x != kUnusable; }
};
struct RasterFace {
  uint32_t a = 0, b = 0, c = 0;  // into the vertices
  int32_t y0 = 0, y1 = 0;        // rows of pixel centres it may cover, y1 included
};
struct RasterMeshInfo {
  bool sameUv = false;  // every vertex has the first one's uv, bit for bit
  // The pixel centres the faces may cover: columns x0..x1 and rows y0..y1,
  // none when there are no faces.
  int32_t x0 = INT32_MAX, x1 = INT32_MIN, y0 = INT32_MAX, y1 = INT32_MIN;
};

class Raster {
 public:
  // Triangles from `vertices`, three indices each (or consecutive triples
  // when `indices` is empty). Triangles with a bad index, a non-finite or
  // absurdly far vertex are skipped. Either winding is drawn.
  static void DrawTriangles(RenderTarget& target, const RasterState& state,
                            std::span<const RasterVertex> vertices,
                            std::span<const uint32_t> indices = {});
  // Indexed triangles made ready for `state` (its tint and perspective):
  // one corner per vertex and the faces, in order, added to `corners` and
  // `faces`.
  static RasterMeshInfo PrepareTriangles(const RasterState& state, std::span<const RasterVertex> vertices,
                               std::span<const uint32_t> indices, std::vector<RasterCorner>& corners,
                               std::vector<RasterFace>& faces);
  // What PrepareTriangles made, drawn as DrawTriangles draws the mesh. The
  // state may differ from the prepared one in its clip only.
  static void DrawPrepared(RenderTarget& target, const RasterState& state, std::span<const RasterVertex> vertices,
                           std::span<const RasterCorner> corners, std::span<const RasterFace> faces, bool sameUv);
  static void DrawTriangle(RenderTarget& target, const RasterState& state, const RasterVertex& a,
                           const RasterVertex& b, const RasterVertex& c);

  // Axis-aligned textured (or plain) rectangle: `rect` in target pixels,
  // `uv` the texture rect it shows (x, y, width, height, normalised; a
  // negative extent mirrors). The fast path for sprites, images and texts.
  static void DrawQuad(RenderTarget& target, const RasterState& state, Rect rect,
                       Rect uv = {0, 0, 1, 1}, Color32 colour = {255, 255, 255, 255}, float z = 0);
  // Only pixel columns [columns.first, columns.second) of that quad, each
  // as drawing the whole quad leaves it.
  static void DrawQuadColumns(RenderTarget& target, const RasterState& state, Rect rect, Rect uv, Color32 colour,
                              float z, std::pair<int, int> columns);

  // Coverage mask with its bottom-left corner at pixel (x, y), in `colour`
  // times the state's tint, always alpha-blended; depth is ignored.
  static void DrawMask(RenderTarget& target, const RasterState& state, const CoverageMask& mask, int x,
                       int y, Color32 colour);

  // A segment `width` pixels thick (two triangles), colours blended from
  // one end to the other; u runs 0..1 along it, v 0..1 across.
  static void DrawLine(RenderTarget& target, const RasterState& state, Vector3 from, Vector3 to,
                       float width, Color32 fromColour, Color32 toColour);

  // Pixels are shaded four at a time where the machine has the vector
  // instructions for it, and the commonest blends (pictures at their own
  // size, plain quads, masks) eight at a time with AVX2. Off, every pixel
  // takes the one-at-a-time path: tests hold every level to the same result.
  static void SetVectorPaths(bool on);
  static bool VectorPaths();
  // The vector instructions used, at most what the machine has (the widest
  // by default).
  static void SetVectorLevel(SimdLevel level);
  static SimdLevel VectorLevel();
};

}  // namespace engine
