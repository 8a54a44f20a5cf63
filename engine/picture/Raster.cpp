#include "engine/picture/Raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/picture/TextureSampler.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr int kSub = 256;          // sub-pixel steps per pixel
constexpr float kFar = 1e6f;       // vertices beyond this many pixels are refused
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Half-open pixel bounds the state may touch.
struct Bounds {
  int x0, y0, x1, y1;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

Bounds ClipBounds(const RenderTarget& t, const RasterState& s) {
  Bounds b{0, 0, t.width(), t.height()};
  if (s.clip) {
    int64_t cx1 = int64_t(s.clip->x) + std::max(0, s.clip->width);
    int64_t cy1 = int64_t(s.clip->y) + std::max(0, s.clip->height);
    b.x0 = std::max(b.x0, s.clip->x);
    b.y0 = std::max(b.y0, s.clip->y);
    b.x1 = int(std::min<int64_t>(b.x1, cx1));
    b.y1 = int(std::min<int64_t>(b.y1, cy1));
  }
  return b;
}

uint32_t Tinted(Color32 c, const Color& tint) {
  if (tint == Color::white()) return px::Pack(c);
  return px::Pack(Color32::From(c.ToColor() * tint));
}

int64_t FloorDiv(int64_t n, int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
int64_t CeilDiv(int64_t n, int64_t d) { return -FloorDiv(-n, d); }

inline uint32_t PackChannels(float r, float g, float b, float a) {
  auto ch = [](float v) {
    int i = static_cast<int>(v);
    return uint32_t(i < 0 ? 0 : (i > 255 ? 255 : i));
  };
  return ch(r) | ch(g) << 8 | ch(b) << 16 | ch(a) << 24;
}

// Writes one shaded pixel; blending drops fully transparent ones, depth
// and all.
template <bool Blend, bool Depth>
inline void Put(uint32_t* dst, float* depth, uint32_t c, bool depthWrite, float z) {
  if constexpr (Blend) {
    if ((c >> 24) == 0) return;
    *dst = px::Over(c, *dst);
  } else {
    *dst = c;
  }
  if constexpr (Depth) {
    if (depthWrite) *depth = z;
  }
}

// Asks for the next row's pixels while this one is shaded: rows of the
// target lie far apart, and short spans otherwise wait on memory.
inline void PrefetchRow(const void* start, int pixels) {
  const char* p = static_cast<const char*>(start);
  for (int off = 0; off < pixels * 4; off += 64) __builtin_prefetch(p + off, 1);
}

// ---- triangle spans ----

struct Span {
  uint32_t* dst;
  float* depth;
  int n;
  float z, dz;
  // Texel coordinates in 16.16 fixed point (bilinear ones shifted back by
  // half a texel), stepped per pixel; with perspective they are recomputed
  // from uq/q, vq/q every kPerspectiveRun pixels.
  int64_t U, V, dU, dV;
  float uq, vq, q, duq, dvq, dq;
  float r, dr, g, dg, b, db, a, da;
  uint32_t colour;   // the constant colour when it does not vary
  bool modulate;     // constant colour is not white
  bool depthTest, depthWrite, perspective, repeat, bilinear;
  const Color32* tp;
  int tw, th;
};

constexpr int kPerspectiveRun = 16;

int64_t Fx(float texels) {
  double t = texels > -1e9f ? (texels < 1e9f ? texels : 1e9f) : -1e9f;
  return static_cast<int64_t>(t * 65536.0);
}
int64_t ModFx(int64_t v, int64_t span) {
  v %= span;
  return v < 0 ? v + span : v;
}
// After one step of less than a whole texture.
inline void Rewrap(int64_t& v, int64_t span) {
  if (v >= span) v -= span;
  else if (v < 0) v += span;
}
inline int ClampIndex(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }

// Starting values of a run; repeat coordinates kept inside one texture.
inline void StartRun(Span& s, int64_t& U, int64_t& V, int64_t& dU, int64_t& dV) {
  if (!s.repeat) return;
  int64_t wf = int64_t(s.tw) << 16, hf = int64_t(s.th) << 16;
  // Divisions only when a value left the usual range.
  if (U < 0 || U >= wf) U = ModFx(U, wf);
  if (V < 0 || V >= hf) V = ModFx(V, hf);
  if (dU <= -wf || dU >= wf) dU %= wf;
  if (dV <= -hf || dV >= hf) dV %= hf;
}

void PerspectiveRun(Span& s, int m, int64_t& U, int64_t& V, int64_t& dU, int64_t& dV) {
  float half = s.bilinear ? 0.5f : 0.0f;
  float q0 = s.q, q1 = s.q + s.dq * float(m);
  float u0 = s.uq / q0, v0 = s.vq / q0;
  float u1 = (s.uq + s.duq * float(m)) / q1, v1 = (s.vq + s.dvq * float(m)) / q1;
  U = Fx(u0 - half);
  V = Fx(v0 - half);
  dU = (Fx(u1 - half) - U) / m;
  dV = (Fx(v1 - half) - V) / m;
  s.uq += s.duq * float(m);
  s.vq += s.dvq * float(m);
  s.q = q1;
  StartRun(s, U, V, dU, dV);
}

// Tex: 0 none, 1 point, 2 bilinear, clamped; 3 point, 4 bilinear, repeated.
// Depth: the depth buffer is used. Vary: the colour is interpolated.
template <int Tex, bool Blend, bool Depth, bool Vary>
void ShadeSpan(const Span& in) {
  constexpr bool kPoint = Tex == 1 || Tex == 3, kRepeat = Tex >= 3;
  Span s = in;  // a private copy: pixel stores cannot alias it
  const Color32* tp = s.tp;
  const int tw = s.tw, th = s.th;
  const int64_t wf = int64_t(tw) << 16, hf = int64_t(th) << 16;
  uint32_t* dst = s.dst;
  float* depth = s.depth;
  float z = s.z, r = s.r, g = s.g, b = s.b, a = s.a;
  int64_t U = s.U, V = s.V, dU = s.dU, dV = s.dV;
  if constexpr (Tex != 0) {
    if (!s.perspective) StartRun(s, U, V, dU, dV);
  }
  int i = 0;
  while (i < s.n) {
    int m = s.n - i;
    if constexpr (Tex != 0) {
      if (s.perspective) {
        m = std::min(m, kPerspectiveRun);
        PerspectiveRun(s, m, U, V, dU, dV);
      }
    }
    for (int end = i + m; i < end; ++i) {
      bool pass = true;
      if constexpr (Depth) pass = !(s.depthTest && z > depth[i]);
      if (pass) {
        uint32_t c;
        if constexpr (Vary) {
          c = PackChannels(r, g, b, a);
        } else {
          c = s.colour;
        }
        if constexpr (Tex != 0) {
          int x0 = int(U >> 16), y0 = int(V >> 16);
          uint32_t t;
          if constexpr (kPoint) {
            if constexpr (!kRepeat) {
              x0 = ClampIndex(x0, tw);
              y0 = ClampIndex(y0, th);
            }
            t = px::Load(tp + size_t(y0) * size_t(tw) + size_t(x0));
          } else {
            int x1 = x0 + 1, y1 = y0 + 1;
            if constexpr (kRepeat) {
              if (x1 == tw) x1 = 0;
              if (y1 == th) y1 = 0;
            } else {
              x0 = ClampIndex(x0, tw);
              x1 = ClampIndex(x1, tw);
              y0 = ClampIndex(y0, th);
              y1 = ClampIndex(y1, th);
            }
            uint32_t wx = uint32_t(U >> 8) & 0xFF, wy = uint32_t(V >> 8) & 0xFF;
            const Color32* r0 = tp + size_t(y0) * size_t(tw);
            const Color32* r1 = tp + size_t(y1) * size_t(tw);
            t = px::Lerp(px::Lerp(px::Load(r0 + x0), px::Load(r0 + x1), wx),
                         px::Lerp(px::Load(r1 + x0), px::Load(r1 + x1), wx), wy);
          }
          c = (Vary || s.modulate) ? px::Modulate(t, c) : t;
        }
        Put<Blend, Depth>(dst + i, Depth ? depth + i : nullptr, c, s.depthWrite, z);
      }
      z += s.dz;
      if constexpr (Vary) {
        r += s.dr;
        g += s.dg;
        b += s.db;
        a += s.da;
      }
      if constexpr (Tex != 0) {
        U += dU;
        V += dV;
        if constexpr (kRepeat) {
          Rewrap(U, wf);
          Rewrap(V, hf);
        }
      }
    }
  }
}

using SpanFn = void (*)(const Span&);

// Turns the run-time switches of a draw call into one of the compiled
// kernels, so the per-pixel loops carry no flags of their own.
template <class K, int Tex, bool Blend>
auto PickDepth(bool depth) {
  return depth ? &K::template Fn<Tex, Blend, true> : &K::template Fn<Tex, Blend, false>;
}
template <class K, int Tex>
auto PickBlend(bool blend, bool depth) {
  return blend ? PickDepth<K, Tex, true>(depth) : PickDepth<K, Tex, false>(depth);
}
template <class K>
auto Pick(int tex, bool blend, bool depth) {
  switch (tex) {
    case 1: return PickBlend<K, 1>(blend, depth);
    case 2: return PickBlend<K, 2>(blend, depth);
    case 3: return PickBlend<K, 3>(blend, depth);
    case 4: return PickBlend<K, 4>(blend, depth);
    default: return PickBlend<K, 0>(blend, depth);
  }
}

template <bool Vary>
struct SpanKernel {
  template <int Tex, bool Blend, bool Depth>
  static void Fn(const Span& s) { ShadeSpan<Tex, Blend, Depth, Vary>(s); }
};

SpanFn PickSpan(int tex, bool blend, bool depth, bool vary) {
  return vary ? Pick<SpanKernel<true>>(tex, blend, depth) : Pick<SpanKernel<false>>(tex, blend, depth);
}

// Everything about a draw call that does not change per triangle.
struct Setup {
  Bounds bounds;
  std::optional<TextureSampler> sampler;
  const RasterState* state;
  bool depth;  // the depth buffer takes part
};

bool MakeSetup(RenderTarget& t, const RasterState& s, Setup& out) {
  out.bounds = ClipBounds(t, s);
  if (out.bounds.empty()) return false;
  out.state = &s;
  out.depth = (s.depthTest || s.depthWrite) && t.hasDepth();
  if (s.texture) {
    TextureSampler smp(*s.texture);
    if (!smp.valid()) return false;  // a destroyed texture draws nothing
    out.sampler = smp;
  }
  return true;
}

struct Plane {
  float dx = 0, dy = 0, base = 0;  // value at pixel (x, y) = base + dx*x + dy*y
  float At(int x, int y) const { return base + dx * float(x) + dy * float(y); }
};

// To sub-pixel steps, rounding half away from zero (|v| < kFar).
inline int64_t Snap(float v) {
  double s = double(v) * kSub;
  return int64_t(s + (s >= 0 ? 0.5 : -0.5));
}

inline bool Usable(const RasterVertex& v) {
  return std::fabs(v.x) < kFar && std::fabs(v.y) < kFar && std::isfinite(v.z) && std::isfinite(v.u) &&
         std::isfinite(v.v) && std::isfinite(v.w);
}

void Rasterise(RenderTarget& t, const Setup& st, const RasterVertex* va, const RasterVertex* vb,
               const RasterVertex* vc) {
  if (!Usable(*va) || !Usable(*vb) || !Usable(*vc)) return;
  const RasterState& s = *st.state;
  int64_t X[3] = {Snap(va->x), Snap(vb->x), Snap(vc->x)};
  int64_t Y[3] = {Snap(va->y), Snap(vb->y), Snap(vc->y)};
  int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
  if (area == 0) return;
  const RasterVertex* v[3] = {va, vb, vc};
  if (area < 0) {  // make it counter-clockwise (y up)
    std::swap(X[1], X[2]);
    std::swap(Y[1], Y[2]);
    std::swap(v[1], v[2]);
    area = -area;
  }
  if (s.perspective && (v[0]->w <= 1e-6f || v[1]->w <= 1e-6f || v[2]->w <= 1e-6f)) return;

  // Pixel rows and columns whose centres may be inside.
  int64_t minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
  int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
  int64_t px0 = std::max<int64_t>(CeilDiv(minX - kSub / 2, kSub), st.bounds.x0);
  int64_t px1 = std::min<int64_t>(FloorDiv(maxX - kSub / 2, kSub), st.bounds.x1 - 1);
  int64_t py0 = std::max<int64_t>(CeilDiv(minY - kSub / 2, kSub), st.bounds.y0);
  int64_t py1 = std::min<int64_t>(FloorDiv(maxY - kSub / 2, kSub), st.bounds.y1 - 1);
  if (px0 > px1 || py0 > py1) return;

  // Edge k runs from vertex k+1 to k+2; inside is E >= 0 after the bias,
  // which drops centres exactly on edges the neighbour triangle owns.
  int64_t A[3], B[3], K[3];
  for (int k = 0; k < 3; ++k) {
    int j = (k + 1) % 3, l = (k + 2) % 3;
    A[k] = Y[j] - Y[l];
    B[k] = X[l] - X[j];
    int64_t bias = (A[k] > 0 || (A[k] == 0 && B[k] < 0)) ? 0 : -1;
    K[k] = A[k] * (kSub / 2 - X[j]) + B[k] * (py0 * kSub + kSub / 2 - Y[j]) + bias;
  }

  // Attribute planes from the snapped positions.
  float xs[3], ys[3];
  for (int k = 0; k < 3; ++k) {
    xs[k] = float(X[k]) / kSub;
    ys[k] = float(Y[k]) / kSub;
  }
  float areaF = (xs[1] - xs[0]) * (ys[2] - ys[0]) - (ys[1] - ys[0]) * (xs[2] - xs[0]);
  float inv = 1.0f / areaF;
  auto plane = [&](float f0, float f1, float f2) {
    Plane p;
    p.dx = ((f1 - f0) * (ys[2] - ys[0]) - (f2 - f0) * (ys[1] - ys[0])) * inv;
    p.dy = ((f2 - f0) * (xs[1] - xs[0]) - (f1 - f0) * (xs[2] - xs[0])) * inv;
    p.base = f0 + p.dx * (0.5f - xs[0]) + p.dy * (0.5f - ys[0]);
    return p;
  };

  Color32 cols[3];
  for (int k = 0; k < 3; ++k) cols[k] = px::Unpack(Tinted(v[k]->color, s.tint));
  bool vary = !(cols[0] == cols[1] && cols[1] == cols[2]);

  Span sp{};
  sp.colour = px::Pack(cols[0]);
  sp.modulate = sp.colour != kWhite;
  sp.depthTest = s.depthTest;
  sp.depthWrite = s.depthWrite;
  const TextureSampler* smp = st.sampler ? &*st.sampler : nullptr;
  int texMode = smp ? (smp->bilinear() ? 2 : 1) + (smp->repeat() ? 2 : 0) : 0;
  if (smp) {
    sp.tp = smp->pixels();
    sp.tw = smp->width();
    sp.th = smp->height();
    sp.repeat = smp->repeat();
    sp.bilinear = smp->bilinear();
  }
  sp.perspective = s.perspective && texMode != 0;
  SpanFn fn = PickSpan(texMode, s.blend == BlendMode::Alpha, st.depth, vary);

  Plane pz = plane(v[0]->z, v[1]->z, v[2]->z);
  Plane pu, pv, pq, pr, pg, pb, pa;
  if (texMode != 0) {
    // Planes in texel units.
    float tu[3], tv[3], tq[3];
    for (int k = 0; k < 3; ++k) {
      tu[k] = (v[k]->u * s.uvScale.x + s.uvOffset.x) * float(sp.tw);
      tv[k] = (v[k]->v * s.uvScale.y + s.uvOffset.y) * float(sp.th);
      tq[k] = 1.0f;
      if (sp.perspective) {
        tq[k] = 1.0f / v[k]->w;
        tu[k] *= tq[k];
        tv[k] *= tq[k];
      }
    }
    pu = plane(tu[0], tu[1], tu[2]);
    pv = plane(tv[0], tv[1], tv[2]);
    pq = plane(tq[0], tq[1], tq[2]);
  }
  if (vary) {
    // +0.5 so that truncation rounds.
    pr = plane(cols[0].r + 0.5f, cols[1].r + 0.5f, cols[2].r + 0.5f);
    pg = plane(cols[0].g + 0.5f, cols[1].g + 0.5f, cols[2].g + 0.5f);
    pb = plane(cols[0].b + 0.5f, cols[1].b + 0.5f, cols[2].b + 0.5f);
    pa = plane(cols[0].a + 0.5f, cols[1].a + 0.5f, cols[2].a + 0.5f);
  }
  sp.dz = pz.dx;
  sp.duq = pu.dx;
  sp.dvq = pv.dx;
  sp.dq = pq.dx;
  sp.dU = Fx(pu.dx);
  sp.dV = Fx(pv.dx);
  sp.dr = pr.dx;
  sp.dg = pg.dx;
  sp.db = pb.dx;
  sp.da = pa.dx;
  float half = sp.bilinear ? 0.5f : 0.0f;

  // Span ends per row: estimated in floating point, then settled exactly
  // on the integer edge functions (a divide per row costs too much).
  double invA[3];
  for (int k = 0; k < 3; ++k) invA[k] = A[k] != 0 ? 1.0 / double(A[k] * kSub) : 0.0;
  const double loLimit = double(px0 - 1), hiLimit = double(px1 + 1);
  for (int64_t py = py0; py <= py1; ++py) {
    int64_t lo = px0, hi = px1;
    bool empty = false;
    for (int k = 0; k < 3; ++k) {
      int64_t a = A[k] * kSub, c = K[k];
      K[k] += B[k] * kSub;
      if (a == 0) {
        empty |= c < 0;
        continue;
      }
      // Inside: a*x + c >= 0.
      double est = std::clamp(-double(c) * invA[k], loLimit, hiLimit);
      if (a > 0) {
        int64_t x = int64_t(est);  // est is small here: truncation then round up
        x += double(x) < est;
        while (x <= px1 && a * x + c < 0) ++x;
        while (x > px0 && a * (x - 1) + c >= 0) --x;
        lo = std::max(lo, x);
      } else {
        int64_t x = int64_t(est);
        x -= double(x) > est;
        while (x >= px0 && a * x + c < 0) --x;
        while (x < px1 && a * (x + 1) + c >= 0) ++x;
        hi = std::min(hi, x);
      }
    }
    if (empty || lo > hi) continue;
    int x = int(lo), y = int(py);
    sp.n = int(hi - lo + 1);
    sp.dst = t.row(y) + x;
    sp.depth = st.depth ? t.depthRow(y) + x : nullptr;
    if (py < py1) {
      PrefetchRow(t.row(y + 1) + x, sp.n);
      if (st.depth) PrefetchRow(t.depthRow(y + 1) + x, sp.n);
    }
    sp.z = pz.At(x, y);
    if (sp.perspective) {
      sp.uq = pu.At(x, y);
      sp.vq = pv.At(x, y);
      sp.q = pq.At(x, y);
    } else if (texMode != 0) {
      sp.U = Fx(pu.At(x, y) - half);
      sp.V = Fx(pv.At(x, y) - half);
    }
    if (vary) {
      sp.r = pr.At(x, y);
      sp.g = pg.At(x, y);
      sp.b = pb.At(x, y);
      sp.a = pa.At(x, y);
    }
    fn(sp);
  }
}

// ---- quads ----

struct Tap {
  int i0, i1;
  uint32_t w;
};

struct QuadRow {
  uint32_t* dst;
  float* depth;
  int n;
  const Tap* cols;
  const Color32* r0;
  const Color32* r1;
  const uint32_t* line;  // the row already blended vertically, from texel `first`
  int first;
  uint32_t ty;
  uint32_t colour;
  bool modulate, depthTest, depthWrite;
  float z;
};

// Tex: 0 none, 1 point (or exact texel hits), 2 bilinear, 3 bilinear
// from a row blended once per texel instead of once per pixel (4 is not
// used by quads).
template <int Tex, bool Blend, bool Depth>
void ShadeQuadRow(const QuadRow& in) {
  const QuadRow q = in;  // a private copy: pixel stores cannot alias it
  uint32_t* dst = q.dst;
  for (int i = 0; i < q.n; ++i) {
    if constexpr (Depth) {
      if (q.depthTest && q.z > q.depth[i]) continue;
    }
    uint32_t c;
    if constexpr (Tex == 0) {
      c = q.colour;
    } else {
      const Tap& t = q.cols[i];
      if constexpr (Tex == 1) {
        c = px::Load(q.r0 + t.i0);
      } else if constexpr (Tex == 3) {
        c = px::Lerp(q.line[t.i0 - q.first], q.line[t.i1 - q.first], t.w);
      } else {
        uint32_t top = px::Lerp(px::Load(q.r0 + t.i0), px::Load(q.r0 + t.i1), t.w);
        uint32_t bot = px::Lerp(px::Load(q.r1 + t.i0), px::Load(q.r1 + t.i1), t.w);
        c = px::Lerp(top, bot, q.ty);
      }
      if (q.modulate) c = px::Modulate(c, q.colour);
    }
    Put<Blend, Depth>(dst + i, Depth ? q.depth + i : nullptr, c, q.depthWrite, q.z);
  }
}

struct QuadKernel {
  template <int Tex, bool Blend, bool Depth>
  static void Fn(const QuadRow& q) { ShadeQuadRow<Tex, Blend, Depth>(q); }
};

// out[i] = a[i] blended towards b[i] by t/256, the same sums as px::Lerp.
void BlendRows(const Color32* a, const Color32* b, uint32_t t, uint32_t* out, int n) {
  int i = 0;
#ifdef __SSE2__
  const __m128i wt = _mm_set1_epi16(short(t)), ws = _mm_set1_epi16(short(256 - t)), zero = _mm_setzero_si128();
  for (; i + 4 <= n; i += 4) {
    __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(va, zero), ws),
                               _mm_mullo_epi16(_mm_unpacklo_epi8(vb, zero), wt));
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(va, zero), ws),
                               _mm_mullo_epi16(_mm_unpackhi_epi8(vb, zero), wt));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8)));
  }
#endif
  for (; i < n; ++i) out[i] = px::Lerp(px::Load(a + i), px::Load(b + i), t);
}

// First pixel whose centre is at or right of `edge`.
int64_t FirstCentre(float edge) { return int64_t(std::ceil(double(edge) - 0.5)); }

}  // namespace

void Raster::DrawTriangles(RenderTarget& target, const RasterState& state, std::span<const RasterVertex> vertices,
                           std::span<const uint32_t> indices) {
  Setup st;
  if (!MakeSetup(target, state, st)) return;
  if (indices.empty()) {
    for (size_t i = 0; i + 2 < vertices.size(); i += 3)
      Rasterise(target, st, &vertices[i], &vertices[i + 1], &vertices[i + 2]);
    return;
  }
  size_t n = vertices.size();
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= n || b >= n || c >= n) continue;
    Rasterise(target, st, &vertices[a], &vertices[b], &vertices[c]);
  }
}

void Raster::DrawTriangle(RenderTarget& target, const RasterState& state, const RasterVertex& a,
                          const RasterVertex& b, const RasterVertex& c) {
  Setup st;
  if (MakeSetup(target, state, st)) Rasterise(target, st, &a, &b, &c);
}

void Raster::DrawQuad(RenderTarget& target, const RasterState& state, Rect rect, Rect uv, Color32 colour,
                      float z) {
  Setup st;
  if (!MakeSetup(target, state, st)) return;
  float x0 = rect.x, x1 = rect.x + rect.width, y0 = rect.y, y1 = rect.y + rect.height;
  float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
  for (float f : {x0, x1, y0, y1, u0, u1, v0, v1, z})
    if (!std::isfinite(f)) return;
  if (x1 < x0) std::swap(x0, x1), std::swap(u0, u1);
  if (y1 < y0) std::swap(y0, y1), std::swap(v0, v1);
  if (std::fabs(x0) > kFar || std::fabs(x1) > kFar || std::fabs(y0) > kFar || std::fabs(y1) > kFar) return;
  u0 = u0 * state.uvScale.x + state.uvOffset.x;
  u1 = u1 * state.uvScale.x + state.uvOffset.x;
  v0 = v0 * state.uvScale.y + state.uvOffset.y;
  v1 = v1 * state.uvScale.y + state.uvOffset.y;

  int64_t ax = std::max<int64_t>(FirstCentre(x0), st.bounds.x0), bx = std::min<int64_t>(FirstCentre(x1), st.bounds.x1);
  int64_t ay = std::max<int64_t>(FirstCentre(y0), st.bounds.y0), by = std::min<int64_t>(FirstCentre(y1), st.bounds.y1);
  if (ax >= bx || ay >= by) return;
  int n = int(bx - ax);

  QuadRow q{};
  q.n = n;
  q.colour = Tinted(colour, state.tint);
  q.modulate = q.colour != kWhite;
  q.depthTest = state.depthTest;
  q.depthWrite = state.depthWrite;
  q.z = z;
  bool blend = state.blend == BlendMode::Alpha;
  if (blend && !st.sampler && (q.colour >> 24) == 0) return;

  // Column lookups once per quad; rows pick their texels as they go.
  thread_local std::vector<Tap> cols;
  int tex = 0;
  const TextureSampler* smp = st.sampler ? &*st.sampler : nullptr;
  float dudx = (u1 - u0) / (x1 - x0), dvdy = (v1 - v0) / (y1 - y0);
  if (smp) {
    cols.resize(size_t(n));
    bool exact = true;
    for (int i = 0; i < n; ++i) {
      float u = u0 + (float(ax + i) + 0.5f - x0) * dudx;
      Tap& t = cols[size_t(i)];
      if (smp->bilinear()) {
        t.w = smp->PairU(u, t.i0, t.i1);
        if (t.w != 0) exact = false;
      } else {
        t.i0 = t.i1 = smp->TexelU(u);
        t.w = 0;
      }
    }
    tex = (smp->bilinear() && !exact) ? 2 : 1;
    q.cols = cols.data();
  }
  bool exactCols = tex == 1;
  // Texel columns the taps touch: when there are not many more of them
  // than pixels, blend the two texture rows once per texel.
  int first = 0, last = -1;
  if (tex == 2) {
    first = smp->width();
    for (int i = 0; i < n; ++i) {
      first = std::min({first, cols[size_t(i)].i0, cols[size_t(i)].i1});
      last = std::max({last, cols[size_t(i)].i0, cols[size_t(i)].i1});
    }
  }
  bool rowBlend = tex == 2 && last - first + 1 <= 2 * n;
  thread_local std::vector<uint32_t> line;
  if (rowBlend) line.resize(size_t(last - first + 1));
  for (int64_t y = ay; y < by; ++y) {
    int tmode = tex;
    if (smp) {
      float v = v0 + (float(y) + 0.5f - y0) * dvdy;
      int i0, i1;
      if (smp->bilinear()) {
        q.ty = smp->PairV(v, i0, i1);
      } else {
        i0 = i1 = smp->TexelV(v);
        q.ty = 0;
      }
      q.r0 = smp->pixels() + size_t(i0) * smp->width();
      q.r1 = smp->pixels() + size_t(i1) * smp->width();
      if (smp->bilinear()) {
        if (exactCols && q.ty == 0) {
          tmode = 1;  // texel centres hit exactly both ways: a straight copy
        } else if (rowBlend) {
          tmode = 3;
          BlendRows(q.r0 + first, q.r1 + first, q.ty, line.data(), last - first + 1);
          q.line = line.data();
          q.first = first;
        }
      }
    }
    q.dst = target.row(int(y)) + ax;
    q.depth = st.depth ? target.depthRow(int(y)) + ax : nullptr;
    if (y + 1 < by) {
      PrefetchRow(target.row(int(y) + 1) + ax, n);
      if (st.depth) PrefetchRow(target.depthRow(int(y) + 1) + ax, n);
    }
    Pick<QuadKernel>(tmode, blend, st.depth)(q);
  }
}

void Raster::DrawMask(RenderTarget& target, const RasterState& state, const CoverageMask& mask, int x, int y,
                      Color32 colour) {
  if (mask.width <= 0 || mask.height <= 0 || !mask.data || mask.pitch < mask.width) return;
  Bounds b = ClipBounds(target, state);
  int64_t tx0 = std::max<int64_t>(x, b.x0), tx1 = std::min<int64_t>(int64_t(x) + mask.width, b.x1);
  int64_t ty0 = std::max<int64_t>(y, b.y0), ty1 = std::min<int64_t>(int64_t(y) + mask.height, b.y1);
  if (tx0 >= tx1 || ty0 >= ty1) return;
  uint32_t c = Tinted(colour, state.tint);
  uint32_t ca = c >> 24, rgb = c & 0x00FFFFFFu;
  if (ca == 0) return;
  for (int64_t ty = ty0; ty < ty1; ++ty) {
    const uint8_t* src = mask.data + size_t(mask.height - 1 - (ty - y)) * size_t(mask.pitch) + size_t(tx0 - x);
    uint32_t* dst = target.row(int(ty)) + tx0;
    for (int64_t i = 0, n = tx1 - tx0; i < n; ++i) {
      uint32_t cov = src[i];
      if (cov == 0) continue;
      uint32_t a = ca == 255 ? cov : px::Div255(cov * ca);
      dst[i] = px::Over(rgb | a << 24, dst[i]);
    }
  }
}

void Raster::DrawLine(RenderTarget& target, const RasterState& state, Vector3 from, Vector3 to, float width,
                      Color32 fromColour, Color32 toColour) {
  float dx = to.x - from.x, dy = to.y - from.y;
  float len = std::sqrt(dx * dx + dy * dy);
  if (!(len > 1e-6f) || !(width > 0) || !std::isfinite(len) || !std::isfinite(width)) return;
  float nx = -dy / len * width * 0.5f, ny = dx / len * width * 0.5f;
  RasterVertex q[4] = {
      {from.x - nx, from.y - ny, from.z, 0, 0, fromColour, 1},
      {to.x - nx, to.y - ny, to.z, 1, 0, toColour, 1},
      {to.x + nx, to.y + ny, to.z, 1, 1, toColour, 1},
      {from.x + nx, from.y + ny, from.z, 0, 1, fromColour, 1},
  };
  static const uint32_t kIdx[6] = {0, 1, 2, 0, 2, 3};
  DrawTriangles(target, state, q, kIdx);
}

}  // namespace engine
