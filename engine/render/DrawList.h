#pragma once
// The rasteriser's calls of one thing on screen, kept to be played again:
// into the target of another frame (the thing did not change), or in
// horizontal bands on several threads. Each call knows the pixel rows it
// may touch, and the list has a hash of everything its calls depend on
// (state, geometry, texture versions, glyph coverage), so two recordings
// of the same drawing compare equal.
//
// Played back over rows [y0, y1) only, a call draws exactly the pixels of
// those rows that it draws in full: the rasteriser works out every row on
// its own, so rows never depend on where drawing started.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/picture/Raster.h"

namespace engine {

// Half-open pixel rows [y0, y1); empty when y0 >= y1.
struct RowSpan {
  int y0 = 0, y1 = 0;
  bool empty() const { return y0 >= y1; }
  bool Meets(const RowSpan& o) const { return !empty() && !o.empty() && y0 < o.y1 && o.y0 < y1; }
  RowSpan Union(const RowSpan& o) const;
  RowSpan Intersect(const RowSpan& o) const;
  static constexpr RowSpan All() { return {-(1 << 30), 1 << 30}; }
};

// Pixel rows and columns (the columns as [y0, y1)).
struct Extent {
  RowSpan rows, columns;
};

class DrawList {
 public:
  // Three indices a triangle (none: nothing is kept).
  void Triangles(const RenderTarget& target, const RasterState& state, std::span<const RasterVertex> vertices,
                 std::span<const uint32_t> indices);
  void Quad(const RenderTarget& target, const RasterState& state, Rect rect, Rect uv, Color32 colour, float z);
  void Mask(const RenderTarget& target, const RasterState& state, const CoverageMask& mask, int x, int y,
            Color32 colour);
  void Line(const RenderTarget& target, const RasterState& state, Vector3 from, Vector3 to, float width,
            Color32 fromColour, Color32 toColour);
  // `rect` (inside the target) set to `colour` when given, its depth to
  // 1 when `depth`.
  void Clear(const RenderTarget& target, PixelRect rect, std::optional<Color32> colour, bool depth);

  // Every call that meets `rows` and `columns` again, limited to `rows`.
  // Clears, quads, masks and flat meshes (one depth and colour) are
  // limited to `columns` as well; other meshes and lines are drawn whole
  // across, so that each pixel comes out as in a full drawing.
  void Play(RenderTarget& target, RowSpan rows, RowSpan columns = RowSpan::All()) const;
  // Only the depth that playing `rows` again leaves, where every call is an
  // opaque mesh's or a clear (depthOnly()).
  void PlayDepth(RenderTarget& target, RowSpan rows) const;
  bool depthOnly() const { return depthOnly_; }
  // The columns of the meshes and lines that meet `rows` and `columns`
  // (the other calls keep to the columns they are played in).
  RowSpan ColumnsMeeting(RowSpan rows, RowSpan columns) const;

  bool empty() const { return calls_.empty(); }
  // The rows any call may touch.
  RowSpan rows() const { return rows_; }
  // The pixel columns any call may touch, as [y0, y1).
  RowSpan columns() const { return columns_; }
  // The rows of the calls that test depth.
  RowSpan depthRows() const { return depthRows_; }
  // Off for lists whose owner knows by other means whether they changed
  // (meshes, with their change stamps): their vertices are many.
  void setHashing(bool on) { hashing_ = on; }
  uint64_t hash() const { return hash_; }
  void clear();

  // Where two recordings differ: the calls between their common first and
  // last calls.
  static void Differences(const DrawList& a, const DrawList& b, std::vector<Extent>& out);

 private:
  enum class Kind : uint8_t { Triangles, Quad, Mask, Line, Clear };
  struct Call;
  // Calls whose pixels come out the same drawn in any columns of theirs:
  // each column's texels or coverage are its own. A mesh's are not (its
  // depths and colours step along a row from its first pixel) unless they
  // are one everywhere.
  static bool CutsInColumns(const Call& c);
  struct Call {
    Kind kind = Kind::Triangles;
    RasterState state;
    RowSpan rows, columns;  // columns as [y0, y1)
    // Triangles: a range of vertices_. Mask: bytes_ from `first`.
    uint32_t first = 0, count = 0;
    // Triangles, made ready: corners_ from cornerFirst (`count` of them)
    // and faces_.
    uint32_t cornerFirst = 0, faceFirst = 0, faceCount = 0;
    bool sameUv = false;
    bool flat = false;  // triangles: one depth, colour and texel at every corner
    Rect rect, uv;                 // quad; clear: the rect in whole pixels
    Color32 colour, colour2;       // quad, mask, line ends, clear
    float z = 0;                   // quad depth; line width
    Vector3 from, to;              // line
    int x = 0, y = 0, w = 0, h = 0;  // mask
    bool clearColour = false, clearDepth = false;
    uint64_t hash = 0;  // everything above but the places in the pools
  };
  static Call Start(Kind kind, const RasterState& state) {
    Call c;
    c.kind = kind;
    c.state = state;
    return c;
  }
  void Add(const RenderTarget& target, Call c);
  void Mix(const void* p, size_t n);
  template <class T>
  void Mix(const T& v) { Mix(&v, sizeof v); }
  void MixState(const RasterState& s);

  std::vector<Call> calls_;
  std::vector<RasterVertex> vertices_;
  // Meshes' vertices and triangles made ready once for every band that
  // plays them.
  std::vector<RasterCorner> corners_;
  std::vector<RasterFace> faces_;
  std::vector<uint8_t> bytes_;  // glyph coverage, copied: the font may drop it later
  static constexpr uint64_t kSeed = 1469598103934665603ull;
  RowSpan rows_, columns_, depthRows_;
  bool hashing_ = true;
  bool depthOnly_ = true;  // every call opaque triangles or a clear
  uint64_t hash_ = kSeed, callHash_ = kSeed;
};

}  // namespace engine
