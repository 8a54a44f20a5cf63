/*
 * Takes world geometry to pixels and hands it to the rasteriser, or to the DrawList when the view
 * has one. ForCamera or ForPixels sets up the mapping, Clip applies it, Outcode finds the planes a
 * point lies outside of, ClipPolygon cuts triangles that cross them, and Project divides by w.
 * DrawQuad tries a plain rectangle first and otherwise goes through DrawTriangles, which works in
 * buffers kept for each thread.
 */
#include "engine/render/RenderView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/picture/TextureSampler.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Clip-space x and y beyond this many view widths are cut away, well
// inside what the rasteriser accepts.
constexpr float kGuard = 32.0f;
constexpr int kPlanes = 6;

// Zero or more means inside, and plane k owns bit k of an outcode. With w 1 and x 40, case 2 gives
// 32 - 40 = -8, so bit 2 is set. Passing both near and far means 2w >= 0, so a point with code 0
// never has a negative w.
inline float PlaneDistance(const Vector4& c, int k) {
  switch (k) {
    case 0: return c.z + c.w;  // near
    case 1: return c.w - c.z;  // far
    case 2: return kGuard * c.w - c.x;
    case 3: return kGuard * c.w + c.x;
    case 4: return kGuard * c.w - c.y;
    default: return kGuard * c.w + c.y;
  }
}

// A bit for each plane the point is outside of, 0xFF when it is not finite.
inline unsigned Outcode(const Vector4& c) {
#ifdef __SSE2__
  // The six distances of PlaneDistance four and two at a time, the same
  // sums (a difference as the sum with the sign turned).
  const __m128 v = _mm_setr_ps(c.x, c.y, c.z, c.w);
  const __m128 self = _mm_sub_ps(v, v);  // NaN where not finite
  // 0xFF also sets bit 7, which belongs to no plane; DrawTriangles tells broken vertices from
  // cuttable ones by it.
  if (_mm_movemask_ps(_mm_cmpunord_ps(self, self))) return 0xFFu;
  const __m128 gw = _mm_mul_ps(_mm_set1_ps(kGuard), _mm_shuffle_ps(v, v, _MM_SHUFFLE(3, 3, 3, 3)));
  const __m128 neg = _mm_set1_ps(-0.0f);
  // near, far, right, left: z + w, w - z, gw - x, gw + x
  const __m128 a = _mm_shuffle_ps(v, gw, _MM_SHUFFLE(0, 0, 3, 2));
  // The lanes become w, -z, -x, x, so that adding them to a gives the four sums in the order of
  // the plane bits.
  const __m128 b = _mm_xor_ps(_mm_shuffle_ps(v, v, _MM_SHUFFLE(0, 0, 2, 3)), _mm_setr_ps(0.0f, -0.0f, -0.0f, 0.0f));
  // top, bottom: gw - y, gw + y
  const __m128 y = _mm_xor_ps(_mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 1, 1, 1)), _mm_move_ss(_mm_setzero_ps(), neg));
  const __m128 zero = _mm_setzero_ps();
  const unsigned lo = unsigned(_mm_movemask_ps(_mm_cmplt_ps(_mm_add_ps(a, b), zero)));
  // Only the two low lanes hold planes 4 and 5; the mask drops the repeats above them.
  const unsigned hi = unsigned(_mm_movemask_ps(_mm_cmplt_ps(_mm_add_ps(gw, y), zero))) & 3u;
  return lo | hi << 4;
#else
  if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z) || !std::isfinite(c.w)) return 0xFFu;
  unsigned code = 0;
  for (int k = 0; k < kPlanes; ++k)
    if (PlaneDistance(c, k) < 0) code |= 1u << k;
  return code;
#endif
}

// Pixels and depth of a clip vertex in front of the camera; ToRaster's
// sums, inline where a mesh's vertices are projected.
inline RasterVertex Project(const ClipVertex& c, const Rect& viewport) {
  // Needs w above zero. The divide gives -1..1, which is moved to 0..1 and then spread over the
  // viewport: 0.5 in a viewport 800 wide at x 0 lands on 0.75 * 800 = 600.
  float iw = 1.0f / c.clip.w;
  RasterVertex r;
  r.x = viewport.x + (c.clip.x * iw * 0.5f + 0.5f) * viewport.width;
  r.y = viewport.y + (c.clip.y * iw * 0.5f + 0.5f) * viewport.height;
  r.z = c.clip.z * iw * 0.5f + 0.5f;
  r.u = c.u;
  r.v = c.v;
  r.color = c.color;
  r.w = c.clip.w;
  return r;
}

#ifdef __SSE2__
// Outcode and Project of four vertices side by side, lane by lane the
// same sums; the vertices outside some plane keep what `rv` held.
void OutcodesAndProject(const ClipVertex* v, const Rect& viewport, unsigned* codes, RasterVertex* rv) {
  // Each load reads x, y, z and w in one go, so Vector4 must keep them as four floats in a row.
  // The transpose then leaves one coordinate of all four vertices in each register.
  __m128 x = _mm_loadu_ps(&v[0].clip.x), y = _mm_loadu_ps(&v[1].clip.x), z = _mm_loadu_ps(&v[2].clip.x),
         w = _mm_loadu_ps(&v[3].clip.x);
  _MM_TRANSPOSE4_PS(x, y, z, w);
  const __m128 sign = _mm_set1_ps(-0.0f), zero = _mm_setzero_ps();
  auto notFinite = [](__m128 c) {
    const __m128 self = _mm_sub_ps(c, c);
    return _mm_cmpunord_ps(self, self);
  };
  const __m128 broken = _mm_or_ps(_mm_or_ps(notFinite(x), notFinite(y)), _mm_or_ps(notFinite(z), notFinite(w)));
  const __m128 gw = _mm_mul_ps(_mm_set1_ps(kGuard), w);
  auto outside = [&](__m128 a, __m128 b, int bit) {
    return _mm_and_si128(_mm_castps_si128(_mm_cmplt_ps(_mm_add_ps(a, b), zero)), _mm_set1_epi32(bit));
  };
  // near, far, right, left, top, bottom: z + w, w - z, gw - x, gw + x, gw - y, gw + y
  __m128i code = _mm_or_si128(_mm_or_si128(outside(z, w, 1), outside(w, _mm_xor_ps(z, sign), 2)),
                              _mm_or_si128(outside(gw, _mm_xor_ps(x, sign), 4), outside(gw, x, 8)));
  code = _mm_or_si128(code, _mm_or_si128(outside(gw, _mm_xor_ps(y, sign), 16), outside(gw, y, 32)));
  // The plane bits of a broken lane mean nothing, so they are replaced by 0xFF, as in Outcode.
  code = _mm_or_si128(_mm_andnot_si128(_mm_castps_si128(broken), code),
                      _mm_and_si128(_mm_castps_si128(broken), _mm_set1_epi32(0xFF)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(codes), code);
  // Lanes outside a plane may divide by a w of zero; what comes of it is dropped, since only
  // vertices with code 0 are stored.
  const __m128 iw = _mm_div_ps(_mm_set1_ps(1.0f), w), half = _mm_set1_ps(0.5f);
  auto place = [&](__m128 c) { return _mm_add_ps(_mm_mul_ps(_mm_mul_ps(c, iw), half), half); };
  alignas(16) float px[4], py[4], pz[4];
  _mm_store_ps(px, _mm_add_ps(_mm_set1_ps(viewport.x), _mm_mul_ps(place(x), _mm_set1_ps(viewport.width))));
  _mm_store_ps(py, _mm_add_ps(_mm_set1_ps(viewport.y), _mm_mul_ps(place(y), _mm_set1_ps(viewport.height))));
  _mm_store_ps(pz, place(z));
  for (int k = 0; k < 4; ++k)
    if (codes[k] == 0) rv[k] = {px[k], py[k], pz[k], v[k].u, v[k].v, v[k].color, v[k].clip.w};
}
#endif

// Blends before the divide by w, where positions and texture coordinates still change linearly
// along an edge. Colours are rounded: 10 and 21 at t 0.5 give 15.5, stored as 16.
ClipVertex Mix(const ClipVertex& a, const ClipVertex& b, float t) {
  auto ch = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(float(x) + (float(y) - float(x)) * t)); };
  ClipVertex r;
  r.clip = {a.clip.x + (b.clip.x - a.clip.x) * t, a.clip.y + (b.clip.y - a.clip.y) * t,
            a.clip.z + (b.clip.z - a.clip.z) * t, a.clip.w + (b.clip.w - a.clip.w) * t};
  r.u = a.u + (b.u - a.u) * t;
  r.v = a.v + (b.v - a.v) * t;
  r.color = {ch(a.color.r, b.color.r), ch(a.color.g, b.color.g), ch(a.color.b, b.color.b), ch(a.color.a, b.color.a)};
  return r;
}

// Sutherland-Hodgman against the planes in `code`; at most 3 + 6 points.
int ClipPolygon(ClipVertex* poly, int n, unsigned code) {
  ClipVertex tmp[16];
  for (int k = 0; k < kPlanes && n > 0; ++k) {
    // Planes that no corner is outside of can't cut anything, so they are passed over.
    if (!(code & (1u << k))) continue;
    int m = 0;
    for (int i = 0; i < n; ++i) {
      const ClipVertex& a = poly[i];
      const ClipVertex& b = poly[(i + 1) % n];
      float da = PlaneDistance(a.clip, k), db = PlaneDistance(b.clip, k);
      if (da >= 0) tmp[m++] = a;
      // An edge that changes sides gains a point on the plane: distances 3 and -1 give t = 3 / 4.
      // The signs differ here, so the divisor is never zero.
      if ((da >= 0) != (db >= 0) && m < 16) tmp[m++] = Mix(a, b, da / (da - db));
    }
    n = std::min(m, 15);
    std::copy(tmp, tmp + n, poly);
  }
  return n;
}

// Fetched once per call: in a shared library each touch of a thread_local
// is a call.
struct Scratch {
  std::vector<RasterVertex> rv;
  std::vector<unsigned> codes;
  std::vector<uint32_t> idx;
};
// The buffers keep their capacity between calls, which spares most allocations. Two uses on one
// thread must not overlap, as the second would overwrite the first.
__attribute__((noinline)) Scratch& TriangleScratch() {
  thread_local Scratch s;
  return s;
}

}  // namespace

RenderView RenderView::ForCamera(const Camera& cam, RenderTarget& into) {
  RenderView v;
  v.target = &into;
  v.worldToClip = cam.projectionMatrix() * cam.worldToCameraMatrix();
  float w = float(into.width()), h = float(into.height());
  float x0 = Clamp01(cam.rect.x), y0 = Clamp01(cam.rect.y);
  // The far edges are clamped by themselves rather than the width, so a rect from 0.75 with width
  // 0.5 ends at 1 and is 0.25 wide.
  float x1 = Clamp01(cam.rect.x + cam.rect.width), y1 = Clamp01(cam.rect.y + cam.rect.height);
  v.viewport = {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
  int px0 = int(std::lround(v.viewport.x)), py0 = int(std::lround(v.viewport.y));
  // Edges are rounded, not widths, so neighbouring viewports meet without a gap or overlap: halves
  // of a target 101 wide become 0 to 51 and 51 to 101.
  v.pixels = {px0, py0, int(std::lround(v.viewport.xMax())) - px0, int(std::lround(v.viewport.yMax())) - py0};
  v.orthographic = cam.orthographic;
  const Transform& t = cam.transform();
  v.eye = t.position();
  v.forward = t.forward();
  v.up = t.up();
  return v;
}

RenderView RenderView::ForPixels(RenderTarget& into) {
  RenderView v;
  v.target = &into;
  float w = float(into.width()), h = float(into.height());
  Matrix4x4 m;
  // Undone again by Project: in a target 800 wide, x 200 becomes -0.5 in clip space and then pixel
  // 200.
  m.at(0, 0) = 2 / w;
  m.at(0, 3) = -1;
  m.at(1, 1) = 2 / h;
  m.at(1, 3) = -1;
  m.at(2, 2) = 0;
  v.worldToClip = m;
  v.viewport = {0, 0, w, h};
  v.pixels = {0, 0, into.width(), into.height()};
  v.orthographic = true;
  v.eye = {w / 2, h / 2, -1};
  v.forward = {0, 0, 1};
  return v;
}

ClipVertex RenderView::Clip(Vector3 p) const {
  const Matrix4x4& m = worldToClip;
  ClipVertex c;
  c.clip = {m.at(0, 0) * p.x + m.at(0, 1) * p.y + m.at(0, 2) * p.z + m.at(0, 3),
            m.at(1, 0) * p.x + m.at(1, 1) * p.y + m.at(1, 2) * p.z + m.at(1, 3),
            m.at(2, 0) * p.x + m.at(2, 1) * p.y + m.at(2, 2) * p.z + m.at(2, 3),
            m.at(3, 0) * p.x + m.at(3, 1) * p.y + m.at(3, 2) * p.z + m.at(3, 3)};
  return c;
}

RasterVertex RenderView::ToRaster(const ClipVertex& c) const { return Project(c, viewport); }

bool RenderView::ToPixels(Vector3 world, Vector3& out) const {
  ClipVertex c = Clip(world);
  // Written as a negation so that a NaN w fails too. Only the near bit is tested, so points off
  // the sides or past the far plane still get a pixel position.
  if (!(c.clip.w > 1e-6f) || (Outcode(c.clip) & 1u)) return false;
  RasterVertex r = ToRaster(c);
  out = {r.x, r.y, r.z};
  return std::isfinite(r.x) && std::isfinite(r.y);
}

float RenderView::PixelsPerUnitAt(Vector3 world) const {
  Vector3 a, b;
  // Steps along the view's up, which keeps the same distance from the camera, so perspective
  // doesn't skew the measure. A result of 0 means that one of the two points could not be placed.
  if (!ToPixels(world, a) || !ToPixels(world + up, b)) return 0;
  float dx = b.x - a.x, dy = b.y - a.y;
  return std::sqrt(dx * dx + dy * dy);
}

// Tests the eight corners against the view itself, without the guard band and with bits numbered
// differently from Outcode's. The box is rejected only if all corners are outside the same plane,
// so one just past a corner of the view may still count as visible.
bool RenderView::Visible(const Bounds& b) const {
  Vector3 lo = b.min(), hi = b.max();
  unsigned all = 0xFFu;
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the corner: 5 takes hi.x, lo.y and hi.z.
    ClipVertex c = Clip({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    unsigned code = 0;
    const Vector4& v = c.clip;
    if (v.x < -v.w) code |= 1;
    if (v.x > v.w) code |= 2;
    if (v.y < -v.w) code |= 4;
    if (v.y > v.w) code |= 8;
    if (v.z < -v.w) code |= 16;
    if (v.z > v.w) code |= 32;
    all &= code;
  }
  return all == 0;
}

RasterState RenderView::State() const {
  RasterState s;
  s.clip = pixels;
  s.perspective = !orthographic;
  return s;
}

PixelRect RenderView::PixelBox(Rect box) {
  // Finds the first pixel whose centre is at or after the edge. A box from 2.6 to 5.5 gives 3 and
  // 5, so pixels 3 and 4; the centre at 5.5 belongs to the next box, and boxes sharing an edge
  // never both claim a pixel.
  auto first = [](float e) { return std::ceil(double(px::Tame(e)) - 0.5); };
  double x0 = first(box.xMin()), x1 = first(box.xMax()), y0 = first(box.yMin()), y1 = first(box.yMax());
  return {int(x0), int(y0), int(std::max(0.0, x1 - x0)), int(std::max(0.0, y1 - y0))};
}

PixelRect RenderView::Intersect(PixelRect a, PixelRect b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool RenderView::ScreenBox(std::span<const Vector3> world, Rect& out) const {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Vector3& w : world) {
    Vector3 p;
    if (!ToPixels(w, p)) return false;
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  // With no points the box would still be the inverted one it started from.
  if (world.empty()) return false;
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

void RenderView::DrawQuad(RasterState state, const std::array<Vector3, 4>& corners, Rect uv, Color32 colour) const {
  ClipVertex c[4];
  unsigned codes = 0;
  for (int i = 0; i < 4; ++i) {
    c[i] = Clip(corners[i]);
    codes |= Outcode(c[i].clip);
  }
  float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
  if (codes == 0) {
    float w0 = c[0].clip.w;
    bool flat = true;
    // Equal w at all corners means no perspective across the quad, so its texture can be stretched
    // evenly. The tolerance grows with w.
    for (int i = 1; i < 4; ++i) flat = flat && std::fabs(c[i].clip.w - w0) <= 1e-5f * std::fabs(w0);
    if (flat) {
      RasterVertex bl = ToRaster(c[0]), tl = ToRaster(c[1]), tr = ToRaster(c[2]), br = ToRaster(c[3]);
      constexpr float e = 1e-3f;
      if (std::fabs(bl.x - tl.x) < e && std::fabs(br.x - tr.x) < e && std::fabs(bl.y - br.y) < e &&
          std::fabs(tl.y - tr.y) < e) {
        // With w the same everywhere, the perspective correction would change nothing.
        state.perspective = false;
        Quad(state, {bl.x, bl.y, tr.x - bl.x, tr.y - bl.y}, uv, colour, bl.z);
        return;
      }
    }
  }
  c[0].u = u0, c[0].v = v0;
  c[1].u = u0, c[1].v = v1;
  c[2].u = u1, c[2].v = v1;
  c[3].u = u1, c[3].v = v0;
  for (auto& v : c) v.color = colour;
  // Two triangles sharing the diagonal from bottom-left to top-right. Culling stays off, so the
  // quad shows from both sides.
  static const uint32_t kIdx[6] = {0, 1, 2, 0, 2, 3};
  DrawTriangles(state, c, kIdx);
}

// Projects all vertices once, then drops, keeps or cuts each triangle and draws the survivors in a
// single call. Points made by cutting are appended after the mesh's own, so the original indices
// stay good.
void RenderView::DrawTriangles(RasterState state, std::span<const ClipVertex> vertices,
                               std::span<const uint32_t> indices, bool cullBack, bool mirrored) const {
  Scratch& scratch = TriangleScratch();
  std::vector<RasterVertex>& rv = scratch.rv;
  std::vector<unsigned>& codes = scratch.codes;
  std::vector<uint32_t>& idx = scratch.idx;
  size_t n = vertices.size();
  // Resizing leaves values of earlier calls in place. A vertex with a nonzero code may keep such a
  // stale entry, but no index written below refers to it.
  rv.resize(n);
  codes.resize(n);
  // Written in place: most meshes keep most of their triangles. There is
  // always room for three more for each triangle still to come.
  idx.resize(indices.size());
  size_t kept = 0;
  size_t i = 0;
#ifdef __SSE2__
  for (; i + 4 <= n; i += 4) OutcodesAndProject(&vertices[i], viewport, &codes[i], &rv[i]);
#endif
  for (; i < n; ++i) {
    codes[i] = Outcode(vertices[i].clip);
    if (codes[i] == 0) rv[i] = Project(vertices[i], viewport);
  }
  for (i = 0; i + 2 < indices.size(); i += 3) {
    uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // Skips indices past the end before they are used to read the codes.
    if (std::max({a, b, c}) >= n) continue;
    unsigned ca = codes[a], cb = codes[b], cc = codes[c];
    if (ca & cb & cc) continue;  // wholly outside one plane (or broken)
    if ((ca | cb | cc) == 0) {
      if (cullBack) {
        const RasterVertex &p = rv[a], &q = rv[b], &r = rv[c];
        // Twice the signed area: (0,0), (0,1), (1,1) gives -1 and is kept, while the reverse order
        // gives 1 and is skipped, unless mirrored swaps the two.
        float area = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        if ((area > 0) != mirrored) continue;
      }
      idx[kept] = a, idx[kept + 1] = b, idx[kept + 2] = c;
      kept += 3;
      continue;
    }
    if ((ca | cb | cc) & 0x80u) continue;  // a non-finite vertex
    ClipVertex poly[16] = {vertices[a], vertices[b], vertices[c]};
    int m = ClipPolygon(poly, 3, ca | cb | cc);
    if (m < 3) continue;
    uint32_t base = uint32_t(rv.size());
    for (int k = 0; k < m; ++k) rv.push_back(ToRaster(poly[k]));
    if (cullBack) {
      // Cutting keeps the order of the corners, so the first three points speak for the whole
      // polygon. If it is culled, its appended points are taken off again.
      const RasterVertex &p = rv[base], &q = rv[base + 1], &r = rv[base + 2];
      float area = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
      if ((area > 0) != mirrored) {
        rv.resize(base);
        continue;
      }
    }
    // A polygon of m points makes m - 2 triangles. With 30 indices kept, 5 points and 12 input
    // indices left, 30 + 9 + 12 = 51 keeps the plain writes above within bounds.
    const size_t room = kept + 3 * size_t(m - 2) + (indices.size() - i);
    if (idx.size() < room) idx.resize(room);
    // A fan around the first point, which works because the cut triangle is convex: 5 points give
    // 0-1-2, 0-2-3 and 0-3-4.
    for (int k = 1; k + 1 < m; ++k) {
      idx[kept] = base, idx[kept + 1] = base + uint32_t(k), idx[kept + 2] = base + uint32_t(k + 1);
      kept += 3;
    }
  }
  // The spans point into the thread's scratch, which the next call overwrites, so the receiver
  // must finish with them or copy them before it returns.
  if (kept > 0) Triangles(state, rv, std::span<const uint32_t>(idx.data(), kept));
}

void RenderView::Triangles(const RasterState& s, std::span<const RasterVertex> vertices,
                           std::span<const uint32_t> indices) const {
  if (list) list->Triangles(*target, s, vertices, indices);
  else Raster::DrawTriangles(*target, s, vertices, indices);
}

void RenderView::Quad(const RasterState& s, Rect rect, Rect uv, Color32 colour, float z) const {
  if (list) list->Quad(*target, s, rect, uv, colour, z);
  else Raster::DrawQuad(*target, s, rect, uv, colour, z);
}

void RenderView::Mask(const RasterState& s, const CoverageMask& mask, int x, int y, Color32 colour) const {
  if (list) list->Mask(*target, s, mask, x, y, colour);
  else Raster::DrawMask(*target, s, mask, x, y, colour);
}

void RenderView::Line(const RasterState& s, Vector3 from, Vector3 to, float width, Color32 fromColour,
                      Color32 toColour) const {
  if (list) list->Line(*target, s, from, to, width, fromColour, toColour);
  else Raster::DrawLine(*target, s, from, to, width, fromColour, toColour);
}

void RenderView::Clear(PixelRect rect, std::optional<Color32> colour, bool depth) const {
  if (list) return list->Clear(*target, rect, colour, depth);
  RenderTarget& t = *target;
  if (rect.x == 0 && rect.y == 0 && rect.width == t.width() && rect.height == t.height()) {
    if (colour) t.Clear(*colour);
    else if (depth) t.ClearDepth();
    return;
  }
  // Keeps the row fills inside the target's memory; a rect that misses it becomes empty, and the
  // loop writes nothing.
  rect = Intersect(rect, {0, 0, t.width(), t.height()});
  uint32_t word = colour ? px::Pack(*colour) : 0;
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    if (colour) std::fill(t.row(y) + rect.x, t.row(y) + rect.x + rect.width, word);
    // 1 is the depth Project gives a point on the far plane, so anything nearer lies in front of a
    // cleared pixel.
    if (depth && t.hasDepth()) std::fill(t.depthRow(y) + rect.x, t.depthRow(y) + rect.x + rect.width, 1.0f);
  }
}

}  // namespace engine
