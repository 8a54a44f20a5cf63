/*
 * Records draw calls with copies of their data and plays them back, as often as wanted, onto
 * chosen rows and columns of a target. Each recording method notes the rows and columns its shape
 * may touch, mixes its contents into a hash and goes through Add, which trims the call to clip and
 * target or drops it. Calls point into shared arrays by index, so their data stays in place until
 * clear empties everything together. The hashes let Differences find what changed between two
 * lists without looking at pixels. PlayDepth repeats only the depth part, for lists made up of
 * clears and opaque triangles.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/picture/RenderTarget.h"
#include "engine/picture/Texture2D.h"
#include "engine/picture/TextureSampler.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// A cleared row of words (colours or depths), four to a store: the plain
// loop is left one at a time by the compiler, and clears come every frame.
template <class T>
void FillRow(T* p, T* end, T value) {
  static_assert(sizeof(T) == 4);
#ifdef __SSE2__
  // Copies the bits, so a depth of 1.0f is stored as that float and not converted to an integer.
  uint32_t word;
  std::memcpy(&word, &value, 4);
  const __m128i v = _mm_set1_epi32(int(word));
  for (; end - p >= 4; p += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
#endif
  for (; p < end; ++p) *p = value;
}

// Rows whose pixel centres may lie within [lo, hi], one spare on each side.
RowSpan RowsAround(float lo, float hi) {
  if (!std::isfinite(lo) || !std::isfinite(hi)) return RowSpan::All();
  // Far coordinates are pulled in so that the conversion to int, and the spare row added after it,
  // cannot overflow.
  lo = std::clamp(lo, -1e9f, 1e9f);
  hi = std::clamp(hi, -1e9f, 1e9f);
  return {int(std::floor(lo)) - 1, int(std::ceil(hi)) + 1};
}

// Rows (or columns) whose pixel centres lie within [lo, hi], for shapes
// drawn from those corners as they are: snapping them moves them by far
// less than the margin. Kept close, so that things side by side do not
// seem to meet.
RowSpan CentresWithin(float lo, float hi) {
  if (!std::isfinite(lo) || !std::isfinite(hi)) return RowSpan::All();
  // In double, because at coordinates near a million a float steps by 1/16 and would lose this
  // margin.
  constexpr double kMargin = 1.0 / 64;
  double l = std::clamp(double(lo), -1e9, 1e9), h = std::clamp(double(hi), -1e9, 1e9);
  return {int(std::floor(l - 0.5 - kMargin)), int(std::floor(h - 0.5 + kMargin)) + 1};
}

PixelRect ClipOf(const RenderTarget& t, const RasterState& s) {
  return s.clip ? *s.clip : PixelRect{0, 0, t.width(), t.height()};
}

// `r` kept inside the clip's [from, from + extent) and the target's [0, size).
RowSpan Within(RowSpan r, int from, int extent, int size) {
  r = r.Intersect({std::max(0, from), std::min(size, from + std::max(0, extent))});
  return r.empty() ? RowSpan{} : r;
}

// The state drawing only rows `r` of what it drew, columns as they were.
RasterState OnRows(const RenderTarget& t, const RasterState& s, RowSpan r) {
  RasterState out = s;
  PixelRect c = ClipOf(t, s);
  int y0 = std::max(c.y, r.y0), y1 = std::min(c.y + c.height, r.y1);
  // Always sets a clip, even when the call had none: ToColumns and the clears in Play and
  // PlayDepth read it without checking.
  out.clip = PixelRect{c.x, y0, c.width, std::max(0, y1 - y0)};
  return out;
}

// `s` (limited to some rows) limited to `columns` as well.
void ToColumns(RasterState& s, RowSpan columns) {
  PixelRect& p = *s.clip;
  const int x0 = std::max(p.x, columns.y0), x1 = std::min(p.x + p.width, columns.y1);
  p.x = x0;
  p.width = std::max(0, x1 - x0);
}

}  // namespace

RowSpan RowSpan::Union(const RowSpan& o) const {
  // An empty span adds nothing, so a default one can start a running union. Gaps are covered too:
  // 0..10 with 50..60 gives 0..60.
  if (empty()) return o;
  if (o.empty()) return *this;
  return {std::min(y0, o.y0), std::max(y1, o.y1)};
}

// Spans that do not meet come back with y0 above y1 or equal to it, so callers test empty() before
// use.
RowSpan RowSpan::Intersect(const RowSpan& o) const { return {std::max(y0, o.y0), std::min(y1, o.y1)}; }

void DrawList::Mix(const void* p, size_t n) {
  if (!hashing_) return;
  // Eight bytes at a time (FNV-style multiply), then the tail.
  const auto* b = static_cast<const uint8_t*>(p);
  uint64_t h = callHash_;
  for (; n >= 8; n -= 8, b += 8) {
    uint64_t w;
    std::memcpy(&w, b, 8);
    h = (h ^ w) * 1099511628211ull;
    // Multiplying only carries changes upwards; the shift brings high bits back down, so they
    // reach the whole word in later rounds.
    h ^= h >> 29;
  }
  for (; n > 0; --n, ++b) h = (h ^ *b) * 1099511628211ull;
  callHash_ = h;
}

void DrawList::MixState(const RasterState& s) {
  const Texture2D* t = s.texture;
  Mix(t);
  if (t) {
    // The texture's pixels are not hashed; a change to them shows only through its version.
    Mix(t->version());
    Mix(t->width());
    Mix(t->height());
    Mix(t->filterMode());
    Mix(t->wrapMode());
    Mix(t->destroyed());
  }
  Mix(s.tint);
  Mix(s.blend);
  Mix(s.depthTest);
  Mix(s.depthWrite);
  Mix(s.perspective);
  Mix(s.uvScale);
  Mix(s.uvOffset);
  PixelRect c = s.clip ? *s.clip : PixelRect{-1, -1, -1, -1};
  Mix(c);
}

void DrawList::Add(const RenderTarget& target, Call c) {
  PixelRect clip = ClipOf(target, c.state);
  c.rows = Within(c.rows, clip.y, clip.height, target.height());
  c.columns = Within(c.columns, clip.x, clip.width, target.width());
  // A call that touches nothing leaves no hash, extent or texture mark; data it already copied
  // stays unused until clear.
  if (!c.rows.empty() && !c.columns.empty()) {
    if (c.state.texture) c.state.texture->MarkUsed();
    Mix(c.kind);
    MixState(c.state);
    Mix(c.rows);
    c.hash = callHash_;
    // Chained, so the list's hash depends on the order of the calls as well.
    hash_ = (hash_ ^ c.hash) * 1099511628211ull;
    rows_ = rows_.Union(c.rows);
    columns_ = columns_.Union(c.columns);
    if (c.state.depthTest) depthRows_ = depthRows_.Union(c.rows);
    depthOnly_ = depthOnly_ && (c.kind == Kind::Clear || (c.kind == Kind::Triangles && c.state.blend == BlendMode::Opaque));
    calls_.push_back(std::move(c));
  }
  // Done for dropped calls too, so the next hash starts from the seed whatever was mixed here.
  callHash_ = kSeed;
}

void DrawList::Differences(const DrawList& a, const DrawList& b, std::vector<Extent>& out) {
  if (!a.hashing_ || !b.hashing_) {
    // Without hashes nothing can be matched, so all that either list covers counts as changed.
    out.push_back({a.rows_, a.columns_});
    out.push_back({b.rows_, b.columns_});
    return;
  }
  // Strips the equal calls at both ends and reports the middle of both lists, since a changed call
  // must be cleared from its old place and drawn at its new one. A B C D against A X C D gives
  // first = 1, last = 2 and the extents of B and X. The back scan stops at first, so no call is
  // counted in both runs.
  size_t na = a.calls_.size(), nb = b.calls_.size(), first = 0, last = 0;
  auto same = [](const Call& x, const Call& y) { return x.hash == y.hash; };
  while (first < na && first < nb && same(a.calls_[first], b.calls_[first])) ++first;
  while (last < na - first && last < nb - first && same(a.calls_[na - 1 - last], b.calls_[nb - 1 - last])) ++last;
  for (size_t i = first; i < na - last; ++i) out.push_back({a.calls_[i].rows, a.calls_[i].columns});
  for (size_t i = first; i < nb - last; ++i) out.push_back({b.calls_[i].rows, b.calls_[i].columns});
}

bool DrawList::CutsInColumns(const Call& c) {
  // Has to agree with Play, which narrows just these kinds to the asked columns and draws lines
  // and other triangles across their full width.
  return c.kind == Kind::Quad || c.kind == Kind::Mask || c.kind == Kind::Clear || (c.kind == Kind::Triangles && c.flat);
}

RowSpan DrawList::ColumnsMeeting(RowSpan rows, RowSpan columns) const {
  // Only the columns passed in are tested, so the wider span returned may itself meet further
  // calls of this sort.
  RowSpan out;
  if (!rows_.Meets(rows) || !columns_.Meets(columns)) return out;
  for (const Call& c : calls_)
    if (!CutsInColumns(c) && c.rows.Meets(rows) && c.columns.Meets(columns)) out = out.Union(c.columns);
  return out;
}

void DrawList::Triangles(const RenderTarget& target, const RasterState& state, std::span<const RasterVertex> vertices,
                         std::span<const uint32_t> indices) {
  // The rows and columns are those of the triangles that may cover a pixel
  // centre, found as the mesh is made ready for playing.
  Call c = Start(Kind::Triangles, state);
  c.first = uint32_t(vertices_.size());
  c.count = uint32_t(vertices.size());
  c.cornerFirst = uint32_t(corners_.size());
  c.faceFirst = uint32_t(faces_.size());
  // Appends to corners_ and faces_. Play takes as many corners as there are vertices, so one per
  // vertex is relied on.
  RasterMeshInfo info = Raster::PrepareTriangles(state, vertices, indices, corners_, faces_);
  c.faceCount = uint32_t(faces_.size() - c.faceFirst);
  if (c.faceCount == 0) {  // nothing it could draw
    corners_.resize(c.cornerFirst);
    return;
  }
  c.sameUv = info.sameUv;
  // A bar or a panel as a mesh: bit for bit one depth and colour (and one
  // sample, or none) everywhere.
  c.flat = (c.sameUv || !state.texture) && std::all_of(vertices.begin(), vertices.end(), [&](const RasterVertex& v) {
             // Compared as bits, so 0.0 and -0.0 count as different and equal NaNs as the same.
             return std::bit_cast<uint32_t>(v.z) == std::bit_cast<uint32_t>(vertices[0].z) && v.color == vertices[0].color;
           });
  // The prepared limits include their last row and column; a span ends one past, hence the + 1.
  c.rows = {info.y0, info.y1 + 1};
  c.columns = {info.x0, info.x1 + 1};
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  Mix(vertices.data(), vertices.size_bytes());
  Mix(indices.data(), indices.size_bytes());
  Add(target, std::move(c));
}

void DrawList::Quad(const RenderTarget& target, const RasterState& state, Rect rect, Rect uv, Color32 colour,
                    float z) {
  Call c = Start(Kind::Quad, state);
  c.rows = CentresWithin(std::min(rect.y, rect.y + rect.height), std::max(rect.y, rect.y + rect.height));
  c.columns = CentresWithin(std::min(rect.x, rect.x + rect.width), std::max(rect.x, rect.x + rect.width));
  c.rect = rect;
  c.uv = uv;
  c.colour = colour;
  c.z = z;
  Mix(rect);
  Mix(uv);
  Mix(colour);
  Mix(z);
  Add(target, std::move(c));
}

void DrawList::Mask(const RenderTarget& target, const RasterState& state, const CoverageMask& mask, int x, int y,
                    Color32 colour) {
  if (mask.width <= 0 || mask.height <= 0 || !mask.data || mask.pitch < mask.width) return;
  Call c = Start(Kind::Mask, state);
  // Added in 64 bits and capped, so a mask placed near the top of the int range does not overflow.
  c.rows = {y, int(std::min<int64_t>(int64_t(y) + mask.height, 1 << 30))};
  c.columns = {x, int(std::min<int64_t>(int64_t(x) + mask.width, 1 << 30))};
  c.x = x, c.y = y, c.w = mask.width, c.h = mask.height;
  c.colour = colour;
  c.first = uint32_t(bytes_.size());
  if (mask.pitch == mask.width) {  // a glyph's rows follow one another: kept in one copy
    bytes_.insert(bytes_.end(), mask.data, mask.data + size_t(mask.width) * size_t(mask.height));
  } else {
    // Leaves out the padding at row ends, because Play passes the width as pitch: 3 rows of 5 with
    // pitch 8 keep 15 bytes, not 24.
    for (int r = 0; r < mask.height; ++r) {
      const uint8_t* row = mask.data + size_t(r) * size_t(mask.pitch);
      bytes_.insert(bytes_.end(), row, row + mask.width);
    }
  }
  Mix(bytes_.data() + c.first, bytes_.size() - c.first);
  Mix(x);
  Mix(y);
  Mix(mask.width);
  Mix(mask.height);
  Mix(colour);
  Add(target, std::move(c));
}

void DrawList::Line(const RenderTarget& target, const RasterState& state, Vector3 from, Vector3 to, float width,
                    Color32 fromColour, Color32 toColour) {
  Call c = Start(Kind::Line, state);
  float half = std::fabs(width) * 0.5f;
  c.rows = RowsAround(std::min(from.y, to.y) - half, std::max(from.y, to.y) + half);
  c.columns = RowsAround(std::min(from.x, to.x) - half, std::max(from.x, to.x) + half);
  // For a line, c.z holds its width; the ends keep their own z in from and to.
  c.from = from, c.to = to, c.z = width;
  c.colour = fromColour, c.colour2 = toColour;
  Mix(from);
  Mix(to);
  Mix(width);
  Mix(fromColour);
  Mix(toColour);
  Add(target, std::move(c));
}

void DrawList::Clear(const RenderTarget& target, PixelRect rect, std::optional<Color32> colour, bool depth) {
  Call c = Start(Kind::Clear, RasterState{});
  c.state.clip = rect;
  c.rows = {rect.y, rect.y + rect.height};
  c.columns = {rect.x, rect.x + rect.width};
  c.clearColour = colour.has_value();
  c.colour = colour.value_or(Color32{});
  c.clearDepth = depth;
  Mix(c.clearColour);
  Mix(c.colour);
  Mix(depth);
  Add(target, std::move(c));
}

void DrawList::Play(RenderTarget& target, RowSpan rows, RowSpan columns) const {
  for (const Call& c : calls_) {
    RowSpan r = c.rows.Intersect(rows);
    if (r.empty() || !c.columns.Meets(columns)) continue;
    RasterState s = OnRows(target, c.state, r);
    switch (c.kind) {
      case Kind::Triangles:
        if (c.flat) ToColumns(s, columns);
        Raster::DrawPrepared(target, s, std::span(vertices_).subspan(c.first, c.count),
                             std::span(corners_).subspan(c.cornerFirst, c.count),
                             std::span(faces_).subspan(c.faceFirst, c.faceCount), c.sameUv);
        break;
      case Kind::Quad: Raster::DrawQuadColumns(target, s, c.rect, c.uv, c.colour, c.z, {columns.y0, columns.y1}); break;
      case Kind::Mask:
        ToColumns(s, columns);
        Raster::DrawMask(target, s, {c.w, c.h, c.w, bytes_.data() + c.first}, c.x, c.y, c.colour);
        break;
      case Kind::Line: Raster::DrawLine(target, s, c.from, c.to, c.z, c.colour, c.colour2); break;
      case Kind::Clear: {
        const PixelRect& p = *s.clip;
        int x0 = std::max({0, p.x, columns.y0}), x1 = std::min({target.width(), p.x + p.width, columns.y1});
        if (x0 >= x1) break;
        uint32_t word = px::Pack(c.colour);
        // Rows need no clamp here: Add kept them inside the target used for recording, so this one
        // must be at least as tall.
        for (int y = p.y; y < p.y + p.height; ++y) {
          if (c.clearColour) FillRow(target.row(y) + x0, target.row(y) + x1, word);
          if (c.clearDepth && target.hasDepth()) FillRow(target.depthRow(y) + x0, target.depthRow(y) + x1, 1.0f);
        }
        break;
      }
    }
  }
}

void DrawList::PlayDepth(RenderTarget& target, RowSpan rows) const {
  if (!depthOnly_ || !target.hasDepth()) return;
  for (const Call& c : calls_) {
    RowSpan r = c.rows.Intersect(rows);
    if (r.empty()) continue;
    RasterState s = OnRows(target, c.state, r);
    if (c.kind == Kind::Triangles) {
      s.colourWrite = false;
      Raster::DrawPrepared(target, s, std::span(vertices_).subspan(c.first, c.count),
                           std::span(corners_).subspan(c.cornerFirst, c.count),
                           std::span(faces_).subspan(c.faceFirst, c.faceCount), c.sameUv);
    } else if (c.clearDepth) {
      // Only clears get here, as depthOnly_ rules out the other kinds; one that leaves depth alone
      // is skipped.
      const PixelRect& p = *s.clip;
      int x0 = std::max(0, p.x), x1 = std::min(target.width(), p.x + p.width);
      for (int y = p.y; y < p.y + p.height && x0 < x1; ++y)
        FillRow(target.depthRow(y) + x0, target.depthRow(y) + x1, 1.0f);
    }
  }
}

void DrawList::clear() {
  calls_.clear();
  vertices_.clear();
  corners_.clear();
  faces_.clear();
  bytes_.clear();
  rows_ = columns_ = depthRows_ = {};
  hashing_ = true;
  // An empty list counts as depth only until Add takes a call of another kind.
  depthOnly_ = true;
  hash_ = callHash_ = kSeed;
}

}  // namespace engine
