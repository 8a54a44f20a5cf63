#include "engine/picture/Raster.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/base/ProcessState.h"
#include "engine/picture/PixelBlend.h"
#include "engine/picture/TextureSampler.h"

#ifdef __SSE2__
#include <emmintrin.h>
#include <immintrin.h>
#endif

namespace engine {
namespace {

constexpr int kSub = 256;          // sub-pixel steps per pixel
constexpr float kFar = 1e6f;       // vertices beyond this many pixels are refused
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// The widest vector instructions the machine has unless a test asks for
// fewer. The four-at-a-time paths below need SSE2; the commonest blends
// go wider through PixelBlend from SSE4.1 on.
SimdLevel MachineLevel() {
#ifdef __SSE2__
  return PixelBlend::MachineLevel();
#else
  return SimdLevel::None;
#endif
}
std::atomic<SimdLevel> gLevel{MachineLevel()};
const bool kVectorReset = ProcessState::Register([] { gLevel = MachineLevel(); });
SimdLevel Level() { return gLevel.load(std::memory_order_relaxed); }
bool UseVector() { return Level() >= SimdLevel::SSE2; }
const PixelBlend* WideBlend() {
  SimdLevel l = Level();
  return l >= SimdLevel::SSE41 ? &PixelBlend::For(l) : nullptr;
}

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
// The first (last) pixel whose centre is at or right of (left of) a place
// in sub-pixel steps: shifts, kSub being a power of two.
constexpr int kSubShift = 8;
static_assert(kSub == 1 << kSubShift);
inline int64_t FirstCentreAt(int64_t s) { return -((kSub / 2 - s) >> kSubShift); }
inline int64_t LastCentreAt(int64_t s) { return (s - kSub / 2) >> kSubShift; }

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

#ifdef __SSE2__
// Four pixels at a time, the same integer sums as the px:: helpers so the
// vector and scalar paths agree to the bit.
namespace px4 {
#define PX4_INLINE inline __attribute__((always_inline))
PX4_INLINE __m128i Load(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
PX4_INLINE void Store(void* p, __m128i v) { _mm_storeu_si128(static_cast<__m128i*>(p), v); }
PX4_INLINE __m128i Word(const void* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return _mm_cvtsi32_si128(int(v));
}
PX4_INLINE void PutWord(void* p, __m128i v) {
  uint32_t w = uint32_t(_mm_cvtsi128_si32(v));
  std::memcpy(p, &w, 4);
}
// The first n (1..4) words at p; the others zero. Nothing past them is read.
PX4_INLINE __m128i LoadN(const void* p, int n) {
  if (n == 4) return Load(p);
  const char* c = static_cast<const char*>(p);
  __m128i v = n >= 2 ? _mm_loadl_epi64(reinterpret_cast<const __m128i*>(c)) : Word(c);
  return n == 3 ? _mm_unpacklo_epi64(v, Word(c + 8)) : v;
}
PX4_INLINE void StoreN(void* p, __m128i v, int n) {
  if (n == 4) return Store(p, v);
  char* c = static_cast<char*>(p);
  if (n >= 2) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(c), v);
  } else {
    PutWord(c, v);
  }
  if (n == 3) PutWord(c + 8, _mm_unpackhi_epi64(v, v));
}
// Lanes below n.
PX4_INLINE __m128i Lanes(int n) { return _mm_cmpgt_epi32(_mm_set1_epi32(n), _mm_setr_epi32(0, 1, 2, 3)); }
PX4_INLINE __m128i Gather(const uint32_t* p, int a, int b, int c, int d) {
  return _mm_setr_epi32(int(p[a]), int(p[b]), int(p[c]), int(p[d]));
}
PX4_INLINE __m128i Gather(const Color32* p, int a, int b, int c, int d) {
  return _mm_setr_epi32(int(px::Load(p + a)), int(px::Load(p + b)), int(px::Load(p + c)), int(px::Load(p + d)));
}
PX4_INLINE __m128i Select(__m128i mask, __m128i a, __m128i b) {
  return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}
// p[i[k]] and p[i[k] + 1] for four pixels, when `next` says they are
// neighbours (else one load each).
template <class P>
PX4_INLINE void GatherPairs(const P* p, const int* i, const int* i1, const uint8_t* next, __m128i& a, __m128i& b) {
  uint32_t adj;
  std::memcpy(&adj, next, 4);
  if (adj != 0x01010101u) {
    a = Gather(p, i[0], i[1], i[2], i[3]);
    b = Gather(p, i1[0], i1[1], i1[2], i1[3]);
    return;
  }
  auto pair = [&](int k, int l) {
    __m128 v = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + i[k])));
    return _mm_loadh_pi(v, reinterpret_cast<const __m64*>(p + i[l]));
  };
  __m128 q01 = pair(0, 1), q23 = pair(2, 3);
  a = _mm_castps_si128(_mm_shuffle_ps(q01, q23, _MM_SHUFFLE(2, 0, 2, 0)));
  b = _mm_castps_si128(_mm_shuffle_ps(q01, q23, _MM_SHUFFLE(3, 1, 3, 1)));
}
PX4_INLINE __m128i Alpha(__m128i c) { return _mm_srli_epi32(c, 24); }
// Per-pixel weights (32-bit lanes) spread over the four channels of the
// two pixels in each half.
struct Weights {
  __m128i lo, hi;
  explicit Weights(__m128i w32) {
    w32 = _mm_or_si128(w32, _mm_slli_epi32(w32, 16));
    lo = _mm_unpacklo_epi32(w32, w32);
    hi = _mm_unpackhi_epi32(w32, w32);
  }
  // Pre-spread weights of four pixels.
  explicit Weights(const uint64_t* w4) : lo(Load(w4)), hi(Load(w4 + 2)) {}
};
PX4_INLINE __m128i LerpHalf(__m128i a, __m128i b, __m128i t) {
  __m128i s = _mm_sub_epi16(_mm_set1_epi16(256), t);
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, s), _mm_mullo_epi16(b, t)), 8);
}
PX4_INLINE __m128i Lerp(__m128i a, __m128i b, const Weights& t) {
  const __m128i z = _mm_setzero_si128();
  __m128i lo = LerpHalf(_mm_unpacklo_epi8(a, z), _mm_unpacklo_epi8(b, z), t.lo);
  __m128i hi = LerpHalf(_mm_unpackhi_epi8(a, z), _mm_unpackhi_epi8(b, z), t.hi);
  return _mm_packus_epi16(lo, hi);
}
// round(x / 255) per 16-bit lane, x up to 255 * 255: ((x + 128) * 257) >> 16,
// the same as px::Div255 over that range (the wide blenders' sum).
PX4_INLINE __m128i Div255(__m128i x) {
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}
PX4_INLINE __m128i Modulate(__m128i c, __m128i m) {
  const __m128i z = _mm_setzero_si128();
  __m128i lo = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(c, z), _mm_unpacklo_epi8(m, z)));
  __m128i hi = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(c, z), _mm_unpackhi_epi8(m, z)));
  return _mm_packus_epi16(lo, hi);
}
PX4_INLINE __m128i OverHalf(__m128i s, __m128i d) {
  __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
  s = _mm_or_si128(s, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
  return Div255(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, ia)));
}
// px::Over of four pixels; a clear source leaves the pixel as it was.
PX4_INLINE __m128i Over(__m128i src, __m128i dst) {
  const __m128i z = _mm_setzero_si128();
  __m128i lo = OverHalf(_mm_unpacklo_epi8(src, z), _mm_unpacklo_epi8(dst, z));
  __m128i hi = OverHalf(_mm_unpackhi_epi8(src, z), _mm_unpackhi_epi8(dst, z));
  return _mm_packus_epi16(lo, hi);
}
PX4_INLINE bool AllOpaque(__m128i c) {
  return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(c, _mm_set1_epi32(0x00FFFFFF)), _mm_set1_epi32(-1))) == 0xFFFF;
}
// Writes the first n pixels where `keep` says so: blended ones skip clear
// sources, and depth follows the colour.
template <bool Blend, bool Depth>
PX4_INLINE void Put(uint32_t* dst, float* depth, __m128i c, __m128i keep, bool depthWrite, __m128 z, int n) {
  __m128i d = LoadN(dst, n);
  if constexpr (Blend) {
    keep = _mm_andnot_si128(_mm_cmpeq_epi32(Alpha(c), _mm_setzero_si128()), keep);
    int mask = _mm_movemask_epi8(keep);
    if (mask == 0) return;
    if (!AllOpaque(c)) c = Over(c, d);
    StoreN(dst, mask == 0xFFFF ? c : Select(keep, c, d), n);
  } else {
    StoreN(dst, Select(keep, c, d), n);
  }
  if constexpr (Depth) {
    if (depthWrite) StoreN(depth, Select(keep, _mm_castps_si128(z), LoadN(depth, n)), n);
  }
}
// The depths of four pixels from z on, each dz on from the last, as the
// scalar path steps them; z moves on past them.
PX4_INLINE __m128 NextDepths(float& z, float dz) {
  float z1 = z + dz, z2 = z1 + dz, z3 = z2 + dz;
  __m128 zv = _mm_setr_ps(z, z1, z2, z3);
  z = z3 + dz;
  return zv;
}
// Of the first n pixels, those whose depth test passes.
PX4_INLINE __m128i DepthPass(bool test, __m128 z, const float* depth, int n) {
  __m128i lanes = n == 4 ? _mm_set1_epi32(-1) : Lanes(n);
  if (!test) return lanes;
  return _mm_and_si128(lanes, _mm_castps_si128(_mm_cmpngt_ps(z, _mm_castsi128_ps(LoadN(depth, n)))));
}
#undef PX4_INLINE
}  // namespace px4
#endif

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
  float rgba[4], drgba[4];  // vertex colour channels and their steps
  uint32_t colour;   // the constant colour when it does not vary
  uint32_t texel;    // the one texture sample of a triangle whose uv do not change
  bool modulate;     // constant colour is not white
  bool depthTest, depthWrite, perspective, repeat, bilinear;
  bool vector;       // four pixels at a time
  const Color32* tp;
  int tw, th;
};

constexpr int kPerspectiveRun = 16;
// Four times the furthest, in texels, a sample may land from its
// perspective-correct place for a triangle to be textured without the
// division.
constexpr float kAffineError = 1.0f / 64;
// Triangles no wider or taller than this (sub-pixel steps) may find their
// rows' pixels at once, up to kSmallColumns of them.
constexpr int64_t kSmallExtent = 32 * kSub;
constexpr int kSmallColumns = 16;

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
  v -= span & -int64_t(v >= span);
  v += span & -int64_t(v < 0);
}
inline int ClampIndex(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }

// Starting values of a run; repeat coordinates kept inside one texture.
inline void StartRun(const Span& s, int64_t& U, int64_t& V, int64_t& dU, int64_t& dV) {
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

// The interpolated vertex colour, all four channels stepped together.
#ifdef __SSE2__
struct Ramp {
  __m128 v, d;
  explicit Ramp(const Span& s) : v(_mm_loadu_ps(s.rgba)), d(_mm_loadu_ps(s.drgba)) {}
  // Truncated and clamped to 0..255, as PackChannels.
  __m128i Ints() const { return _mm_cvttps_epi32(v); }
  uint32_t Pack() const {
    __m128i i = _mm_packs_epi32(Ints(), Ints());
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(i, i)));
  }
  void Step() { v = _mm_add_ps(v, d); }
};
#else
inline uint32_t PackChannels(float r, float g, float b, float a) {
  auto ch = [](float v) {
    int i = static_cast<int>(v);
    return uint32_t(i < 0 ? 0 : (i > 255 ? 255 : i));
  };
  return ch(r) | ch(g) << 8 | ch(b) << 16 | ch(a) << 24;
}

struct Ramp {
  float r, g, b, a, dr, dg, db, da;
  explicit Ramp(const Span& s)
      : r(s.rgba[0]), g(s.rgba[1]), b(s.rgba[2]), a(s.rgba[3]),
        dr(s.drgba[0]), dg(s.drgba[1]), db(s.drgba[2]), da(s.drgba[3]) {}
  uint32_t Pack() const { return PackChannels(r, g, b, a); }
  void Step() { r += dr, g += dg, b += db, a += da; }
};
#endif

// The four texels around a bilinear sample and the weights of the second
// column and row.
struct Taps {
  uint32_t t00, t01, t10, t11, wx, wy;
};

#if defined(__x86_64__) && defined(__SSE2__)
#define PURR_WIDE_AVX2 1
// Eight pixels at a time where the machine has AVX2, each 128-bit half as
// four pixels are in the px4 helpers, with the same sums. Compiled for
// AVX2 alone, so the rest keeps running on any x86-64.
#if defined(__clang__)
#define PURR_AVX2_BEGIN _Pragma("clang attribute push(__attribute__((target(\"avx2\"))), apply_to = function)")
#define PURR_AVX2_END _Pragma("clang attribute pop")
#else
#define PURR_AVX2_BEGIN _Pragma("GCC push_options") _Pragma("GCC target(\"avx2\")")
#define PURR_AVX2_END _Pragma("GCC pop_options")
#endif
PURR_AVX2_BEGIN
#define PX8_INLINE inline __attribute__((always_inline))
namespace px8 {
PX8_INLINE __m256i Div255(__m256i x) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}
// px::Lerp of widened channels by widened weights (a lerp of bytes stays
// a byte: its result needs no packing before it is used again).
PX8_INLINE __m256i LerpHalf(__m256i a, __m256i b, __m256i t) {
  return _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_mullo_epi16(a, _mm256_sub_epi16(_mm256_set1_epi16(256), t)), _mm256_mullo_epi16(b, t)), 8);
}
// Words k and k + 1 of a row, then l and l + 1.
PX8_INLINE __m128 Pair(const char* r, int k, int l) {
  __m128 v = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r + 4 * size_t(k))));
  return _mm_loadh_pi(v, reinterpret_cast<const __m64*>(r + 4 * size_t(l)));
}
PX8_INLINE int Word(const char* r, int k) {
  uint32_t v;
  std::memcpy(&v, r + 4 * size_t(k), 4);
  return int(v);
}
// Texels i0[k] and i1[k] of a row of words for eight pixels; `pairs`: each
// i1 is i0 + 1, both in one load.
PX8_INLINE void Texels(const void* row, const int* i0, const int* i1, bool pairs, __m256i& a, __m256i& b) {
  const char* r = static_cast<const char*>(row);
  if (pairs) {
    __m256 x0 = _mm256_set_m128(Pair(r, i0[4], i0[5]), Pair(r, i0[0], i0[1]));
    __m256 x1 = _mm256_set_m128(Pair(r, i0[6], i0[7]), Pair(r, i0[2], i0[3]));
    a = _mm256_castps_si256(_mm256_shuffle_ps(x0, x1, _MM_SHUFFLE(2, 0, 2, 0)));
    b = _mm256_castps_si256(_mm256_shuffle_ps(x0, x1, _MM_SHUFFLE(3, 1, 3, 1)));
    return;
  }
  a = _mm256_setr_epi32(Word(r, i0[0]), Word(r, i0[1]), Word(r, i0[2]), Word(r, i0[3]), Word(r, i0[4]), Word(r, i0[5]),
                        Word(r, i0[6]), Word(r, i0[7]));
  b = _mm256_setr_epi32(Word(r, i1[0]), Word(r, i1[1]), Word(r, i1[2]), Word(r, i1[3]), Word(r, i1[4]), Word(r, i1[5]),
                        Word(r, i1[6]), Word(r, i1[7]));
}
// Texels t0 blended towards t1 by wLo/wHi (the weights of pixels 0, 1 |
// 4, 5 and 2, 3 | 6, 7, as the halves unpack); widened, low and high halves.
PX8_INLINE void Across(__m256i t0, __m256i t1, __m256i wLo, __m256i wHi, __m256i& lo, __m256i& hi) {
  const __m256i z = _mm256_setzero_si256();
  lo = LerpHalf(_mm256_unpacklo_epi8(t0, z), _mm256_unpacklo_epi8(t1, z), wLo);
  hi = LerpHalf(_mm256_unpackhi_epi8(t0, z), _mm256_unpackhi_epi8(t1, z), wHi);
}
// Bilinear samples from two texel rows: across each, then down by `down`.
PX8_INLINE void Bilinear(__m256i t00, __m256i t01, __m256i t10, __m256i t11, __m256i wLo, __m256i wHi, __m256i down,
                         __m256i& lo, __m256i& hi) {
  __m256i lo1, hi1;
  Across(t00, t01, wLo, wHi, lo, hi);
  Across(t10, t11, wLo, wHi, lo1, hi1);
  lo = LerpHalf(lo, lo1, down);
  hi = LerpHalf(hi, hi1, down);
}
// px::Over on widened pixels, as px4::OverHalf.
PX8_INLINE __m256i OverHalf(__m256i s, __m256i d) {
  const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
  s = _mm256_or_si256(s, _mm256_set1_epi64x(int64_t(0x00FF000000000000ull)));
  const __m256i ia = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
  return Div255(_mm256_add_epi16(_mm256_mullo_epi16(s, a), _mm256_mullo_epi16(d, ia)));
}
// Widened halves modulated by one colour (m16, widened), when `modulate`,
// packed and blended over dst: clear pixels are left alone, and a group
// all opaque is itself.
PX8_INLINE void Put(uint32_t* dst, __m256i lo, __m256i hi, bool modulate, __m256i m16) {
  const __m256i z = _mm256_setzero_si256();
  if (modulate) lo = Div255(_mm256_mullo_epi16(lo, m16)), hi = Div255(_mm256_mullo_epi16(hi, m16));
  const __m256i c = _mm256_packus_epi16(lo, hi);
  const __m256i keep = _mm256_xor_si256(_mm256_cmpeq_epi32(_mm256_srli_epi32(c, 24), z), _mm256_set1_epi32(-1));
  const int mask = _mm256_movemask_epi8(keep);
  if (mask == 0) return;
  const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
  __m256i out = c;
  const __m256i full = _mm256_cmpeq_epi32(_mm256_or_si256(c, _mm256_set1_epi32(0x00FFFFFF)), _mm256_set1_epi32(-1));
  if (_mm256_movemask_epi8(full) != -1) {
    // The source widened again from the packed colour, as px4::Over takes it.
    out = _mm256_packus_epi16(OverHalf(_mm256_unpacklo_epi8(c, z), _mm256_unpacklo_epi8(d, z)),
                              OverHalf(_mm256_unpackhi_epi8(c, z), _mm256_unpackhi_epi8(d, z)));
  }
  if (mask != -1) out = _mm256_blendv_epi8(d, out, keep);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), out);
}
}  // namespace px8
#undef PX8_INLINE

// A blended span along one row of texels (ShadeSpan's oneRow, no depth,
// one colour): whole groups of eight from its start while their columns
// and right-hand neighbours lie inside the texture (below `inside`). The
// pixels it did.
int UprightSpanWide(uint32_t* dst, int n, int64_t U, int64_t dU, int64_t inside, const Color32* top,
                    const Color32* bottom, uint32_t wy, uint32_t colour, bool modulate) {
  const __m256i steps = _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(int(dU)));
  const __m256i down = _mm256_set1_epi16(int16_t(wy));
  const __m256i m16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(int(colour)), _mm256_setzero_si256());
  int i = 0;
  for (; i + 8 <= n; i += 8, U += 8 * dU) {
    if (U < 0 || U >= inside || U + 7 * dU < 0 || U + 7 * dU >= inside) break;
    const __m256i u8 = _mm256_add_epi32(_mm256_set1_epi32(int(U)), steps);
    alignas(32) int x0[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(x0), _mm256_srai_epi32(u8, 16));
    // Each pixel's weight in the four 16-bit lanes of its channels.
    __m256i w = _mm256_and_si256(_mm256_srli_epi32(u8, 8), _mm256_set1_epi32(0xFF));
    w = _mm256_or_si256(w, _mm256_slli_epi32(w, 16));
    __m256i t00, t01, t10, t11, lo, hi;
    px8::Texels(top, x0, nullptr, true, t00, t01);
    px8::Texels(bottom, x0, nullptr, true, t10, t11);
    px8::Bilinear(t00, t01, t10, t11, _mm256_unpacklo_epi32(w, w), _mm256_unpackhi_epi32(w, w), down, lo, hi);
    px8::Put(dst + i, lo, hi, modulate, m16);
  }
  return i;
}
PURR_AVX2_END
#endif

// Tex: 0 none, 1 point, 2 bilinear, clamped; 3 point, 4 bilinear, repeated;
// 5 one sample for the whole span (`texel`). Depth: the depth buffer is
// used. Vary: the colour is interpolated.
template <int Tex, bool Blend, bool Depth, bool Vary>
inline __attribute__((always_inline)) void ShadeSpan(const Span& in) {
  constexpr bool kPoint = Tex == 1 || Tex == 3, kRepeat = Tex == 3 || Tex == 4;
  constexpr bool kSampled = Tex != 0 && Tex != 5;
  // Everything the loops read is held locally (pixel and depth stores could
  // otherwise alias the span); only perspective runs need a copy to update.
  const Span& s = in;
  const int n = s.n;
  const float dz = s.dz;
  const uint32_t colour = s.colour;
  const bool depthTest = s.depthTest, depthWrite = s.depthWrite;
  const bool perspective = kSampled && s.perspective;
  Span run;
  if (perspective) run = in;
  const Color32* tp = s.tp;
  const int tw = s.tw, th = s.th;
  const int64_t wf = int64_t(tw) << 16, hf = int64_t(th) << 16;
  uint32_t* dst = s.dst;
  float* depth = s.depth;
  float z = s.z;
  Ramp ramp(s);
  int64_t U = s.U, V = s.V, dU = s.dU, dV = s.dV;
  if constexpr (kSampled) {
    if (!perspective) StartRun(s, U, V, dU, dV);
  }
  auto stepUV = [&] {
    if constexpr (kSampled) {
      U += dU;
      V += dV;
      if constexpr (kRepeat) {
        Rewrap(U, wf);
        Rewrap(V, hf);
      }
    }
  };
  auto point = [&]() -> uint32_t {
    int x0 = int(U >> 16), y0 = int(V >> 16);
    if constexpr (!kRepeat) {
      x0 = ClampIndex(x0, tw);
      y0 = ClampIndex(y0, th);
    }
    return px::Load(tp + size_t(y0) * size_t(tw) + size_t(x0));
  };
  // The texel offsets of a bilinear sample: rows y0 and y1, columns x0
  // and x1.
  struct Offsets {
    size_t r0, r1;
    int x0, x1;
  };
  auto offsets = [&]() -> Offsets {
    int x0 = int(U >> 16), y0 = int(V >> 16);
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
    return {size_t(y0) * size_t(tw), size_t(y1) * size_t(tw), x0, x1};
  };
  auto taps = [&]() -> Taps {
    Offsets o = offsets();
    const Color32* r0 = tp + o.r0;
    const Color32* r1 = tp + o.r1;
    return {px::Load(r0 + o.x0), px::Load(r0 + o.x1), px::Load(r1 + o.x0), px::Load(r1 + o.x1),
            uint32_t(U >> 8) & 0xFF, uint32_t(V >> 8) & 0xFF};
  };
  const bool modulate = Vary || s.modulate;
#ifdef __SSE2__
  // A straight span along one row of texels (dV is 0: an upright picture
  // drawn as triangles): its two texture rows and their weight hold for
  // every pixel, and where a group's four columns and their right-hand
  // neighbours lie inside the texture their offsets and weights come four
  // at a time, the same values offsets() gives one by one.
  bool oneRow = false;
  const Color32 *rowTop = tp, *rowBottom = tp;
  px4::Weights wyOne(_mm_setzero_si128());
  __m128i dU4 = _mm_setzero_si128();
  const int64_t inside = (int64_t(tw) - 1) << 16;  // columns x0 up to tw - 2
  if constexpr (kSampled && !kPoint) {
    oneRow = s.vector && !perspective && dV == 0 && n >= 4 && inside < (int64_t(1) << 31) &&
             dU > -(int64_t(1) << 28) && dU < (int64_t(1) << 28);
    if (oneRow) {
      Offsets o = offsets();
      rowTop = tp + o.r0;
      rowBottom = tp + o.r1;
      wyOne = px4::Weights(_mm_set1_epi32(int(uint32_t(V >> 8) & 0xFF)));
      dU4 = _mm_setr_epi32(0, int(dU), int(2 * dU), int(3 * dU));
    }
  }
#endif
  int i = 0;
#ifdef PURR_WIDE_AVX2
  if constexpr (kSampled && !kPoint && Blend && !Depth && !Vary) {
    if (oneRow && Level() >= SimdLevel::AVX2) {
      i = UprightSpanWide(dst, n, U, dU, inside, rowTop, rowBottom, uint32_t(V >> 8) & 0xFF, colour, modulate);
      // Steps without a wrap; the last may wrap, as stepUV's would.
      U += int64_t(i) * dU;
      if constexpr (kRepeat) Rewrap(U, wf);
    }
  }
#endif
  while (i < n) {
    int m = n - i;
    if constexpr (kSampled) {
      if (perspective) {
        m = std::min(m, kPerspectiveRun);
        PerspectiveRun(run, m, U, V, dU, dV);
      }
    }
    const int end = i + m;
#ifdef __SSE2__
    // Four pixels at a time; a short last group only ends the span (the
    // perspective runs before it are whole groups), so stepping past its
    // end does no harm.
    for (; s.vector && i < end; i += 4) {
      const int lanes = std::min(4, end - i);
      __m128 zv = px4::NextDepths(z, dz);
      __m128i keep = lanes == 4 ? _mm_set1_epi32(-1) : px4::Lanes(lanes);
      if constexpr (Depth) {
        keep = px4::DepthPass(depthTest, zv, depth + i, lanes);
        if (_mm_movemask_epi8(keep) == 0) {
          for (int k = 0; k < 4; ++k) {
            if constexpr (Vary) ramp.Step();
            stepUV();
          }
          continue;
        }
      }
      __m128i col;
      if constexpr (Vary) {
        __m128i c0 = ramp.Ints();
        ramp.Step();
        __m128i c1 = ramp.Ints();
        ramp.Step();
        __m128i c2 = ramp.Ints();
        ramp.Step();
        __m128i c3 = ramp.Ints();
        ramp.Step();
        col = _mm_packus_epi16(_mm_packs_epi32(c0, c1), _mm_packs_epi32(c2, c3));
      } else {
        col = _mm_set1_epi32(int(colour));
      }
      __m128i c = col;
      if constexpr (kSampled) {
        __m128i t;
        if constexpr (kPoint) {
          uint32_t p[4];
          for (int k = 0; k < 4; ++k) {
            p[k] = point();
            stepUV();
          }
          t = _mm_setr_epi32(int(p[0]), int(p[1]), int(p[2]), int(p[3]));
        } else if (oneRow && U >= 0 && U < inside && U + 3 * dU >= 0 && U + 3 * dU < inside) {
          const __m128i u4 = _mm_add_epi32(_mm_set1_epi32(int(U)), dU4);
          alignas(16) int x0[4];
          _mm_store_si128(reinterpret_cast<__m128i*>(x0), _mm_srai_epi32(u4, 16));
          px4::Weights wx(_mm_and_si128(_mm_srli_epi32(u4, 8), _mm_set1_epi32(0xFF)));
          auto pairs = [&](const Color32* row, __m128i& a, __m128i& b) {
            auto two = [&](int k, int l) {
              return _mm_loadh_pi(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + x0[k]))),
                                  reinterpret_cast<const __m64*>(row + x0[l]));
            };
            __m128 p01 = two(0, 1), p23 = two(2, 3);
            a = _mm_castps_si128(_mm_shuffle_ps(p01, p23, _MM_SHUFFLE(2, 0, 2, 0)));
            b = _mm_castps_si128(_mm_shuffle_ps(p01, p23, _MM_SHUFFLE(3, 1, 3, 1)));
          };
          __m128i t00, t01, t10, t11;
          pairs(rowTop, t00, t01);
          pairs(rowBottom, t10, t11);
          t = px4::Lerp(px4::Lerp(t00, t01, wx), px4::Lerp(t10, t11, wx), wyOne);
          // Four steps without a wrap: the last lands where stepUV's fourth would.
          U += 4 * dU;
          if constexpr (kRepeat) Rewrap(U, wf);
        } else {
          Offsets o[4];
          uint32_t wx4[4], wy4[4];
          bool pairs = true;  // x1 is x0 + 1 each time: both texels in one load
          for (int k = 0; k < 4; ++k) {
            o[k] = offsets();
            wx4[k] = uint32_t(U >> 8) & 0xFF;
            wy4[k] = uint32_t(V >> 8) & 0xFF;
            pairs &= o[k].x1 == o[k].x0 + 1;
            stepUV();
          }
          __m128i t00, t01, t10, t11;
          if (pairs) {
            auto row = [&](size_t Offsets::*r, __m128i& a, __m128i& b) {
              auto two = [&](int k, int l) {
                const Color32* p = tp + o[k].*r + size_t(o[k].x0);
                const Color32* q = tp + o[l].*r + size_t(o[l].x0);
                return _mm_loadh_pi(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))),
                                    reinterpret_cast<const __m64*>(q));
              };
              __m128 p01 = two(0, 1), p23 = two(2, 3);
              a = _mm_castps_si128(_mm_shuffle_ps(p01, p23, _MM_SHUFFLE(2, 0, 2, 0)));
              b = _mm_castps_si128(_mm_shuffle_ps(p01, p23, _MM_SHUFFLE(3, 1, 3, 1)));
            };
            row(&Offsets::r0, t00, t01);
            row(&Offsets::r1, t10, t11);
          } else {
            auto four = [&](size_t Offsets::*r, int Offsets::*x) {
              auto at = [&](int k) { return int(px::Load(tp + o[k].*r + size_t(o[k].*x))); };
              return _mm_setr_epi32(at(0), at(1), at(2), at(3));
            };
            t00 = four(&Offsets::r0, &Offsets::x0);
            t01 = four(&Offsets::r0, &Offsets::x1);
            t10 = four(&Offsets::r1, &Offsets::x0);
            t11 = four(&Offsets::r1, &Offsets::x1);
          }
          px4::Weights wx(_mm_setr_epi32(int(wx4[0]), int(wx4[1]), int(wx4[2]), int(wx4[3])));
          __m128i top = px4::Lerp(t00, t01, wx);
          __m128i bot = px4::Lerp(t10, t11, wx);
          t = px4::Lerp(top, bot, px4::Weights(_mm_setr_epi32(int(wy4[0]), int(wy4[1]), int(wy4[2]), int(wy4[3]))));
        }
        c = modulate ? px4::Modulate(t, col) : t;
      }
      if constexpr (Tex == 5) {
        const __m128i t = _mm_set1_epi32(int(s.texel));
        c = modulate ? px4::Modulate(t, col) : t;
      }
      px4::Put<Blend, Depth>(dst + i, Depth ? depth + i : nullptr, c, keep, depthWrite, zv, lanes);
    }
#endif
    for (; i < end; ++i) {
      bool pass = true;
      if constexpr (Depth) pass = !(depthTest && z > depth[i]);
      if (pass) {
        uint32_t c;
        if constexpr (Vary) {
          c = ramp.Pack();
        } else {
          c = colour;
        }
        if constexpr (kSampled) {
          uint32_t t;
          if constexpr (kPoint) {
            t = point();
          } else {
            Taps q = taps();
            t = px::Lerp(px::Lerp(q.t00, q.t01, q.wx), px::Lerp(q.t10, q.t11, q.wx), q.wy);
          }
          c = modulate ? px::Modulate(t, c) : t;
        }
        if constexpr (Tex == 5) c = modulate ? px::Modulate(s.texel, c) : s.texel;
        Put<Blend, Depth>(dst + i, Depth ? depth + i : nullptr, c, depthWrite, z);
      }
      z += dz;
      if constexpr (Vary) ramp.Step();
      stepUV();
    }
  }
}

using SpanFn = void (*)(const Span&);

// What an opaque span leaves in the depth buffer: the same depths, tested
// and stepped as ShadeSpan steps them, and no colour.
void DepthSpan(const Span& s) {
  float* depth = s.depth;
  if (!depth || !s.depthWrite) return;
  const int n = s.n;
  const float dz = s.dz;
  const bool test = s.depthTest;
  float z = s.z;
  int i = 0;
#ifdef __SSE2__
  for (; s.vector && i < n; i += 4) {
    const int lanes = std::min(4, n - i);
    __m128 zv = px4::NextDepths(z, dz);
    __m128i keep = px4::DepthPass(test, zv, depth + i, lanes);
    if (_mm_movemask_epi8(keep) == 0) continue;
    px4::StoreN(depth + i, px4::Select(keep, _mm_castps_si128(zv), px4::LoadN(depth + i, lanes)), lanes);
  }
#endif
  for (; i < n; ++i) {
    if (!(test && z > depth[i])) depth[i] = z;
    z += dz;
  }
}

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
  if (tex == 5)
    return vary ? PickBlend<SpanKernel<true>, 5>(blend, depth) : PickBlend<SpanKernel<false>, 5>(blend, depth);
  return vary ? Pick<SpanKernel<true>>(tex, blend, depth) : Pick<SpanKernel<false>>(tex, blend, depth);
}

struct Plane {
  float dx = 0, dy = 0, base = 0;  // value at pixel (x, y) = base + dx*x + dy*y
  float At(int x, int y) const { return base + dx * float(x) + dy * float(y); }
};

#ifdef __SSE2__
// A triangle at most kSmallColumns pixels across: its edge functions at
// the pixel centres from px0 of row py0 (four a group), their step a row,
// and what the commonest kernels read.
struct SmallTriangle {
  __m128i e[kSmallColumns / 4][3], de[3];
  int groups;        // groups of four columns in use
  unsigned columns;  // bits of the columns within the bounds
  int px0, py0, py1;
  // Whole groups of four may be loaded and stored back up to column x1
  // (not included): the end of the draw's bounds, in rows that no other
  // thread draws while this one does. Whole groups take no branches on
  // the run's length, which short rows would mispredict.
  int x1;
  Plane pz;
  __m128 cBase, cDx, cDy;  // the colour channel planes side by side, when they vary
  uint32_t colour, texel;
  bool modulate, depthTest, depthWrite;
};

// The pixels of a small triangle's row, a bit a column from px0, with the
// edges moved on to the next row. Inside where no edge function is below
// zero: no sign bit in the or.
template <size_t N>
inline __attribute__((always_inline)) unsigned SmallRow(__m128i (&e)[N][3], const __m128i (&de)[3], int groups) {
  unsigned out = 0;
  // Unrolled: with the groups fixed the edge functions stay in registers.
#pragma GCC unroll 4
  for (int q = 0; q < int(N) && q < groups; ++q) {
    __m128i o = _mm_or_si128(_mm_or_si128(e[q][0], e[q][1]), e[q][2]);
    out |= unsigned(_mm_movemask_ps(_mm_castsi128_ps(o))) << (4 * q);
    for (int k = 0; k < 3; ++k) e[q][k] = _mm_add_epi32(e[q][k], de[k]);
  }
  return ~out;
}

// All rows of a small plain or one-sample triangle (Tex 0 or 5 of
// ShadeSpan) with the kernel built in: set-up and a call per row otherwise
// cost more than the few pixels of each. The same sums as ShadeSpan's four
// at a time: depth and colour stepped pixel by pixel from each row's first.
// A group of four with room before the end of the bounds is loaded
// and stored whole, the pixels past the row's run written back as they
// were. Groups is tri.groups, fixed so that the edge functions stay in
// registers.
template <int Tex, bool Blend, bool Depth, bool Vary, int Groups>
void ShadeSmall(RenderTarget& t, const SmallTriangle& tri) {
  static_assert(Tex == 0 || Tex == 5);
  // Held locally: pixel stores could otherwise alias the triangle.
  const Plane pz = tri.pz;
  const float dz = pz.dx;
  const bool depthTest = tri.depthTest, depthWrite = tri.depthWrite;
  const bool modulate = Vary || tri.modulate;
  const __m128i texel = _mm_set1_epi32(int(tri.texel));
  const __m128 cBase = tri.cBase, cDx = tri.cDx, cDy = tri.cDy;
  const int px0 = tri.px0, x1 = tri.x1, py1 = tri.py1;
  const unsigned columns = tri.columns;
  // The colour of every pixel when the vertex colours are one.
  __m128i flat = _mm_set1_epi32(int(tri.colour));
  if constexpr (Tex == 5 && !Vary) flat = modulate ? px4::Modulate(texel, flat) : texel;
  __m128i e[Groups][3];
  const __m128i de[3] = {tri.de[0], tri.de[1], tri.de[2]};
  for (int q = 0; q < Groups; ++q)
    for (int k = 0; k < 3; ++k) e[q][k] = tri.e[q][k];
  const size_t stride = size_t(t.width());
  uint32_t* rowPx = t.row(tri.py0);
  float* rowDepth = Depth ? t.depthRow(tri.py0) : nullptr;
  for (int y = tri.py0; y <= py1; ++y, rowPx += stride, rowDepth += Depth ? stride : 0) {
    // A row of a triangle is one run of pixels.
    const unsigned in = SmallRow(e, de, Groups) & columns;
    if (!in) continue;
    const int first = __builtin_ctz(in), x = px0 + first;
    const int n = 32 - __builtin_clz(in) - first;
    uint32_t* dst = rowPx + x;
    float* depth = nullptr;
    float z = 0;
    if constexpr (Depth) {
      depth = rowDepth + x;
      z = pz.At(x, y);
    }
    __m128 ramp = _mm_setzero_ps();
    if constexpr (Vary) {
      __m128 fx = _mm_set1_ps(float(x)), fy = _mm_set1_ps(float(y));
      ramp = _mm_add_ps(_mm_add_ps(cBase, _mm_mul_ps(cDx, fx)), _mm_mul_ps(cDy, fy));
    }
    for (int i = 0; i < n; i += 4) {
      const int lanes = std::min(4, n - i);
      const int room = x + i + 4 <= x1 ? 4 : lanes;  // pixels the loads and stores may touch
      __m128i keep = px4::Lanes(lanes);  // no branch on the run's length
      __m128 zv = _mm_setzero_ps();
      if constexpr (Depth) {
        zv = px4::NextDepths(z, dz);
        if (depthTest) keep = _mm_and_si128(keep, _mm_castps_si128(_mm_cmpngt_ps(zv, _mm_castsi128_ps(px4::LoadN(depth + i, room)))));
      }
      __m128i c = flat;
      if constexpr (Vary) {
        __m128i c0 = _mm_cvttps_epi32(ramp);
        ramp = _mm_add_ps(ramp, cDx);
        __m128i c1 = _mm_cvttps_epi32(ramp);
        ramp = _mm_add_ps(ramp, cDx);
        __m128i c2 = _mm_cvttps_epi32(ramp);
        ramp = _mm_add_ps(ramp, cDx);
        __m128i c3 = _mm_cvttps_epi32(ramp);
        ramp = _mm_add_ps(ramp, cDx);
        c = _mm_packus_epi16(_mm_packs_epi32(c0, c1), _mm_packs_epi32(c2, c3));
        if constexpr (Tex == 5) c = px4::Modulate(texel, c);
      }
      px4::Put<Blend, Depth>(dst + i, Depth ? depth + i : nullptr, c, keep, depthWrite, zv, room);
    }
  }
}

template <bool Vary, int Groups>
struct SmallKernel {
  template <int Tex, bool Blend, bool Depth>
  static void Fn(RenderTarget& t, const SmallTriangle& tri) { ShadeSmall<Tex, Blend, Depth, Vary, Groups>(t, tri); }
};
using SmallFn = void (*)(RenderTarget&, const SmallTriangle&);
// The kernels of one Tex and colour by the triangle's groups of columns.
using SmallFns = SmallFn[kSmallColumns / 4];
template <int Tex, bool Vary>
void PickSmall(SmallFns& out, bool blend, bool depth) {
  static_assert(kSmallColumns == 16);
  out[0] = PickBlend<SmallKernel<Vary, 1>, Tex>(blend, depth);
  out[1] = PickBlend<SmallKernel<Vary, 2>, Tex>(blend, depth);
  out[2] = PickBlend<SmallKernel<Vary, 3>, Tex>(blend, depth);
  out[3] = PickBlend<SmallKernel<Vary, 4>, Tex>(blend, depth);
}
#endif

// Everything about a draw call that does not change per triangle.
struct Setup {
  Bounds bounds;
  std::optional<TextureSampler> sampler;
  const RasterState* state;
  bool depth;   // the depth buffer takes part
  bool vector;  // four pixels at a time
  bool tinted;  // the tint is not white
  const PixelBlend* wide;  // wider blends, where the machine has them
  // Triangles: the Tex of ShadeSpan for uv that vary, and the call's
  // kernels by [KernelSet][colour varies], picked once for all.
  int texMode = 0;
  SpanFn kernels[3][2] = {};
#ifdef __SSE2__
  SmallFns small[3][2] = {};  // null: the small triangle's rows go one call each
#endif
  // Every vertex of the call has the same uv (a mesh without texture
  // coordinates): each triangle is the one sample below, straight.
  bool sameUv = false;
  // The last one-sample triangle's texture coordinates and its sample:
  // a mesh without texture coordinates has the same for every triangle.
  bool sampled = false;
  float sampleTu = 0, sampleTv = 0;  // in texels, before the fixed-point step
  int64_t sampleU = 0, sampleV = 0;
  uint32_t sample = 0;
};

bool MakeSetup(RenderTarget& t, const RasterState& s, Setup& out) {
  out.bounds = ClipBounds(t, s);
  if (out.bounds.empty()) return false;
  out.state = &s;
  out.vector = UseVector();
  out.wide = WideBlend();
  out.depth = (s.depthTest || s.depthWrite) && t.hasDepth();
  out.tinted = s.tint != Color::white();
  if (s.texture) {
    TextureSampler smp(*s.texture);
    if (!smp.valid()) return false;  // a destroyed texture draws nothing
    out.sampler = smp;
  }
  return true;
}

// A triangle's kernels among the call's by its Tex: texels stepped (the
// call's own Tex), one sample, or the vertex colours alone.
inline int KernelSet(int texMode) { return texMode == 5 ? 1 : texMode == 0 ? 2 : 0; }

// The triangle kernels of a draw call.
void PickTriangleKernels(Setup& st) {
  const TextureSampler* smp = st.sampler ? &*st.sampler : nullptr;
  st.texMode = smp ? (smp->bilinear() ? 2 : 1) + (smp->repeat() ? 2 : 0) : 0;
  const bool blend = st.state->blend == BlendMode::Alpha;
  if (!st.state->colourWrite && !blend) {
    for (auto& one : st.kernels)
      for (SpanFn& fn : one) fn = DepthSpan;
    return;  // small triangles too go a row at a time
  }
  for (int vary = 0; vary < 2; ++vary) {
    st.kernels[0][vary] = PickSpan(st.texMode, blend, st.depth, vary);
    if (smp) st.kernels[1][vary] = PickSpan(5, blend, st.depth, vary);
    st.kernels[2][vary] = PickSpan(0, blend, st.depth, vary);
  }
#ifdef __SSE2__
  if (!st.vector) return;
  if (smp) {
    PickSmall<5, false>(st.small[1][0], blend, st.depth);
    PickSmall<5, true>(st.small[1][1], blend, st.depth);
  }
  PickSmall<0, false>(st.small[2][0], blend, st.depth);
  PickSmall<0, true>(st.small[2][1], blend, st.depth);
#endif
}

#ifndef __SSE2__
// To sub-pixel steps, rounding half away from zero (|v| < kFar).
inline int64_t Snap(float v) {
  double s = double(v) * kSub;
  return int64_t(s + (s >= 0 ? 0.5 : -0.5));
}

inline bool Usable(const RasterVertex& v) {
  return std::fabs(v.x) < kFar && std::fabs(v.y) < kFar && std::isfinite(v.z) && std::isfinite(v.u) &&
         std::isfinite(v.v) && std::isfinite(v.w);
}
#endif

// A vertex in sub-pixel steps (|v| < kFar fits 32 bits) and its packed
// colour (tinted), worked out once for all its triangles. Not usable: out
// of range, not finite, or behind the eye where the call divides by w.
using Snapped = RasterCorner;
static_assert(double(kFar) * kSub < double(INT32_MAX));
inline Snapped SnapVertex(const RasterVertex& v, const RasterState& s, bool tinted) {
#ifdef __SSE2__
  // Usable's tests four at a time (finite is below infinity in size, which
  // NaN is not) and Snap's sums for x and y together.
  static_assert(offsetof(RasterVertex, u) == 12 && offsetof(RasterVertex, w) == 24 && sizeof(RasterVertex) == 28);
  const __m128 xyzu = _mm_loadu_ps(&v.x), uvcw = _mm_loadu_ps(&v.u);  // x y z u, u v colour w
  const __m128 sign = _mm_set1_ps(-0.0f), inf = _mm_set1_ps(INFINITY);
  const int near = _mm_movemask_ps(_mm_cmplt_ps(_mm_andnot_ps(sign, xyzu), _mm_setr_ps(kFar, kFar, INFINITY, INFINITY)));
  const int finite = _mm_movemask_ps(_mm_cmplt_ps(_mm_andnot_ps(sign, uvcw), inf));
  if (near != 0xF || (finite & 0xA) != 0xA || (s.perspective && v.w <= 1e-6f)) return {RasterCorner::kUnusable, 0, 0};
  // Half away from zero: a half with the sign of the place (-0 truncates to 0 either way).
  const __m128d place = _mm_mul_pd(_mm_cvtps_pd(xyzu), _mm_set1_pd(kSub));
  const __m128d half = _mm_or_pd(_mm_and_pd(place, _mm_set1_pd(-0.0)), _mm_set1_pd(0.5));
  const __m128i xy = _mm_cvttpd_epi32(_mm_add_pd(place, half));
  return {_mm_cvtsi128_si32(xy), _mm_cvtsi128_si32(_mm_shuffle_epi32(xy, 1)),
          tinted ? Tinted(v.color, s.tint) : px::Pack(v.color)};
#else
  if (!Usable(v) || (s.perspective && v.w <= 1e-6f)) return {RasterCorner::kUnusable, 0, 0};
  return {int32_t(Snap(v.x)), int32_t(Snap(v.y)), tinted ? Tinted(v.color, s.tint) : px::Pack(v.color)};
#endif
}
inline Snapped SnapVertex(const RasterVertex& v, const Setup& st) { return SnapVertex(v, *st.state, st.tinted); }

// The texel a triangle takes at every pixel when its corners have the same
// texel place (tu, tv): the last one again where they have not moved.
uint32_t OneSample(Setup& st, float tu, float tv) {
  if (!st.sampled || tu != st.sampleTu || tv != st.sampleTv) {
    const TextureSampler& smp = *st.sampler;
    const bool bilinear = smp.bilinear();
    const float half = bilinear ? 0.5f : 0.0f;
    const int64_t U = Fx(tu - half), V = Fx(tv - half);
    if (!st.sampled || st.sampleU != U || st.sampleV != V) {
      Span sample{};
      uint32_t texelOut = 0;
      sample.dst = &texelOut;
      sample.n = 1;
      sample.U = U;
      sample.V = V;
      sample.colour = kWhite;
      sample.vector = st.vector;
      sample.tp = smp.pixels();
      sample.tw = smp.width();
      sample.th = smp.height();
      sample.repeat = smp.repeat();
      sample.bilinear = bilinear;
      PickSpan(st.texMode, false, false, false)(sample);
      st.sampleU = U;
      st.sampleV = V;
      st.sample = texelOut;
    }
    st.sampled = true;
    st.sampleTu = tu;
    st.sampleTv = tv;
  }
  return st.sample;
}

// A texel place of the call's texture: uv scaled and moved, in texels.
inline float TexelU(const Setup& st, float u) {
  return (u * st.state->uvScale.x + st.state->uvOffset.x) * float(st.sampler->width());
}
inline float TexelV(const Setup& st, float v) {
  return (v * st.state->uvScale.y + st.state->uvOffset.y) * float(st.sampler->height());
}

void Rasterise(RenderTarget& t, Setup& st, const RasterVertex* va, const RasterVertex* vb,
               const RasterVertex* vc, const Snapped& sa, const Snapped& sb, const Snapped& sc) {
  if (!sa.usable() || !sb.usable() || !sc.usable()) return;
  const RasterState& s = *st.state;
  int64_t X[3] = {sa.x, sb.x, sc.x};
  int64_t Y[3] = {sa.y, sb.y, sc.y};
  int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
  if (area == 0) return;
  const RasterVertex* v[3] = {va, vb, vc};
  // Packed words: small triangles are many, and byte stores read back as
  // words stall.
  uint32_t cols[3] = {sa.colour, sb.colour, sc.colour};
  if (area < 0) {  // make it counter-clockwise (y up)
    std::swap(X[1], X[2]);
    std::swap(Y[1], Y[2]);
    std::swap(v[1], v[2]);
    std::swap(cols[1], cols[2]);
    area = -area;
  }

  // Pixel rows and columns whose centres may be inside.
  int64_t minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
  int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
  int64_t px0 = std::max<int64_t>(FirstCentreAt(minX), st.bounds.x0);
  int64_t px1 = std::min<int64_t>(LastCentreAt(maxX), st.bounds.x1 - 1);
  int64_t py0 = std::max<int64_t>(FirstCentreAt(minY), st.bounds.y0);
  int64_t py1 = std::min<int64_t>(LastCentreAt(maxY), st.bounds.y1 - 1);
  if (px0 > px1 || py0 > py1) return;

  // A triangle at most kSmallColumns pixels across (nearly all of a
  // mesh's): each row's pixels from the three edge functions at its pixel
  // centres, the same integer test as below without its divisions and
  // per-edge stepping. Within kSmallExtent the functions stay far inside
  // 32 bits. Wider ones step their edges faster than they test more columns.
#ifdef __SSE2__
  const bool small = st.vector && px1 - px0 < kSmallColumns && maxX - minX <= kSmallExtent && maxY - minY <= kSmallExtent;
#endif

  // Edge k runs from vertex k+1 to k+2; inside is E >= 0 after the bias,
  // which drops centres exactly on edges the neighbour triangle owns.
  int64_t A[3], B[3], K[3];
  auto edge = [&](int k, int j, int l) __attribute__((always_inline)) {
    A[k] = Y[j] - Y[l];
    B[k] = X[l] - X[j];
    int64_t bias = (A[k] > 0 || (A[k] == 0 && B[k] < 0)) ? 0 : -1;
    K[k] = A[k] * (kSub / 2 - X[j]) + B[k] * (py0 * kSub + kSub / 2 - Y[j]) + bias;
  };
#ifdef __SSE2__
  SmallTriangle tri;
  if (small) {
    // The three edge functions at the centre of pixel (px0, py0) side by
    // side, the sums of edge() in 32 bits: that centre lies within the
    // triangle's extent of every corner, so each factor fits 16 bits and
    // each sum 32.
    tri.groups = int(px1 - px0) / 4 + 1;
    const __m128i xv = _mm_setr_epi32(int32_t(X[0]), int32_t(X[1]), int32_t(X[2]), 0);
    const __m128i yv = _mm_setr_epi32(int32_t(Y[0]), int32_t(Y[1]), int32_t(Y[2]), 0);
    // Edge k from corner j = k + 1 to l = k + 2.
    const __m128i xj = _mm_shuffle_epi32(xv, _MM_SHUFFLE(3, 0, 2, 1)), xl = _mm_shuffle_epi32(xv, _MM_SHUFFLE(3, 1, 0, 2));
    const __m128i yj = _mm_shuffle_epi32(yv, _MM_SHUFFLE(3, 0, 2, 1)), yl = _mm_shuffle_epi32(yv, _MM_SHUFFLE(3, 1, 0, 2));
    const __m128i a = _mm_sub_epi32(yj, yl), b = _mm_sub_epi32(xl, xj);
    const __m128i dx = _mm_sub_epi32(_mm_set1_epi32(int32_t(px0) * kSub + kSub / 2), xj);
    const __m128i dy = _mm_sub_epi32(_mm_set1_epi32(int32_t(py0) * kSub + kSub / 2), yj);
    // a * dx + b * dy from 16-bit pairs; the bias -1 where the edge is not
    // one that owns the centres on it.
    const __m128i ab = _mm_unpacklo_epi16(_mm_packs_epi32(a, a), _mm_packs_epi32(b, b));
    const __m128i dxy = _mm_unpacklo_epi16(_mm_packs_epi32(dx, dx), _mm_packs_epi32(dy, dy));
    const __m128i zero = _mm_setzero_si128();
    const __m128i owns = _mm_or_si128(_mm_cmpgt_epi32(a, zero), _mm_and_si128(_mm_cmpeq_epi32(a, zero), _mm_cmplt_epi32(b, zero)));
    const __m128i c = _mm_add_epi32(_mm_madd_epi16(ab, dxy), _mm_xor_si128(owns, _mm_set1_epi32(-1)));
    const __m128i a8 = _mm_slli_epi32(a, kSubShift), b8 = _mm_slli_epi32(b, kSubShift);
    // Lane k of c, a8 and b8 in every lane: the shuffles take constants.
    auto spread = [&](int k, __m128i ck, __m128i ak, __m128i bk) __attribute__((always_inline)) {
      // c, c + a, c + 2a, c + 3a across the group's columns.
      const __m128i steps = _mm_add_epi32(_mm_and_si128(ak, _mm_setr_epi32(0, -1, 0, -1)),
                                          _mm_and_si128(_mm_slli_epi32(ak, 1), _mm_setr_epi32(0, 0, -1, -1)));
      tri.e[0][k] = _mm_add_epi32(ck, steps);
      const __m128i four = _mm_slli_epi32(ak, 2);
      for (int q = 1; q < tri.groups; ++q) tri.e[q][k] = _mm_add_epi32(tri.e[q - 1][k], four);
      tri.de[k] = bk;
    };
    spread(0, _mm_shuffle_epi32(c, 0x00), _mm_shuffle_epi32(a8, 0x00), _mm_shuffle_epi32(b8, 0x00));
    spread(1, _mm_shuffle_epi32(c, 0x55), _mm_shuffle_epi32(a8, 0x55), _mm_shuffle_epi32(b8, 0x55));
    spread(2, _mm_shuffle_epi32(c, 0xAA), _mm_shuffle_epi32(a8, 0xAA), _mm_shuffle_epi32(b8, 0xAA));
    tri.columns = (1u << (px1 - px0 + 1)) - 1;
    tri.px0 = int(px0);
    tri.py0 = int(py0);
    tri.py1 = int(py1);
  } else
#endif
  {
    edge(0, 1, 2);
    edge(1, 2, 0);
    edge(2, 0, 1);
  }

  // Attribute planes from the snapped positions (32-bit values: the
  // same floats, and a power of two divides exactly as it multiplies).
  float xs[4], ys[4];
#ifdef __SSE2__
  const __m128 toPixels = _mm_set1_ps(1.0f / kSub);
  _mm_storeu_ps(xs, _mm_mul_ps(_mm_cvtepi32_ps(_mm_setr_epi32(int32_t(X[0]), int32_t(X[1]), int32_t(X[2]), 0)), toPixels));
  _mm_storeu_ps(ys, _mm_mul_ps(_mm_cvtepi32_ps(_mm_setr_epi32(int32_t(Y[0]), int32_t(Y[1]), int32_t(Y[2]), 0)), toPixels));
#else
  for (int k = 0; k < 3; ++k) {
    xs[k] = float(X[k]) / kSub;
    ys[k] = float(Y[k]) / kSub;
  }
#endif
  float areaF = (xs[1] - xs[0]) * (ys[2] - ys[0]) - (ys[1] - ys[0]) * (xs[2] - xs[0]);
  float inv = 1.0f / areaF;
  auto plane = [&](float f0, float f1, float f2) {
    Plane p;
    p.dx = ((f1 - f0) * (ys[2] - ys[0]) - (f2 - f0) * (ys[1] - ys[0])) * inv;
    p.dy = ((f2 - f0) * (xs[1] - xs[0]) - (f1 - f0) * (xs[2] - xs[0])) * inv;
    p.base = f0 + p.dx * (0.5f - xs[0]) + p.dy * (0.5f - ys[0]);
    return p;
  };

  const bool vary = !(cols[0] == cols[1] && cols[1] == cols[2]);

  const TextureSampler* smp = st.sampler ? &*st.sampler : nullptr;
  int texMode = st.texMode;
  const int tw = smp ? smp->width() : 0, th = smp ? smp->height() : 0;
  const bool bilinear = smp && smp->bilinear();
  bool perspective = s.perspective && texMode != 0;
  uint32_t texel = kWhite;
  if (texMode != 0 && st.sameUv) {
    // What the tests below come to for equal uv at every corner.
    perspective = false;
    texel = st.sample;
    texMode = 5;
  }
  if (perspective) {
    // Stepped straight, a sample lands at most about (texels the triangle
    // spans) * (w's relative change) / 4 from where the perspective division
    // puts it. For the small triangles of a mesh away from the camera that
    // is under a 256th of a texel, less than a bilinear weight's step:
    // those skip the division.
    float w0 = v[0]->w, w1 = v[1]->w, w2 = v[2]->w;
    float lo = std::min({w0, w1, w2}), hi = std::max({w0, w1, w2});
    auto extent = [](float a, float b, float c) { return std::max({a, b, c}) - std::min({a, b, c}); };
    float texels = extent(v[0]->u, v[1]->u, v[2]->u) * std::fabs(s.uvScale.x) * float(tw) +
                   extent(v[0]->v, v[1]->v, v[2]->v) * std::fabs(s.uvScale.y) * float(th);
    if ((hi - lo) * texels <= lo * kAffineError) perspective = false;
  }

  // Only the planes a kernel reads: z when the depth buffer takes part.
  Plane pz, pu, pv, pq;
  if (st.depth) pz = plane(v[0]->z, v[1]->z, v[2]->z);
  if (texMode != 0 && texMode != 5) {
    // Planes in texel units.
    float tu[3], tv[3], tq[3];
    auto texels = [&](int k) {
      tu[k] = TexelU(st, v[k]->u);
      tv[k] = TexelV(st, v[k]->v);
      tq[k] = 1.0f;
      if (perspective) {
        tq[k] = 1.0f / v[k]->w;
        tu[k] *= tq[k];
        tv[k] *= tq[k];
      }
    };
    texels(0);
    // The same uv at every corner (a mesh without texture coordinates) is
    // the same sample at every pixel: taken once, as a span would take it.
    // Equal uv give equal texel places, so the other corners' are worked
    // out only where the uv differ.
    bool one = !perspective && v[0]->u == v[1]->u && v[1]->u == v[2]->u && v[0]->v == v[1]->v && v[1]->v == v[2]->v;
    if (!one) {
      texels(1);
      texels(2);
      one = !perspective && tu[0] == tu[1] && tu[1] == tu[2] && tv[0] == tv[1] && tv[1] == tv[2];
    }
    if (one) {
      // Equal texel places are equal fixed-point ones: the last sample
      // stands without converting again.
      texel = OneSample(st, tu[0], tv[0]);
      texMode = 5;
    } else {
      pu = plane(tu[0], tu[1], tu[2]);
      pv = plane(tv[0], tv[1], tv[2]);
      if (perspective) pq = plane(tq[0], tq[1], tq[2]);
    }
  }
  // A white sample changes no colour (255 * c / 255 is c): the vertex
  // colours alone, without the product at every pixel.
  if (texMode == 5 && texel == kWhite) texMode = 0;
#ifdef __SSE2__
  // The four channel planes side by side: each lane the sums plane() does.
  __m128 cBase = _mm_setzero_ps(), cDx = cBase, cDy = cBase;
  if (vary) {
    auto channels = [](uint32_t c) {
      const __m128i zero = _mm_setzero_si128();
      __m128i i = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(c)), zero), zero);
      return _mm_add_ps(_mm_cvtepi32_ps(i), _mm_set1_ps(0.5f));  // +0.5 so that truncation rounds
    };
    const __m128 f0 = channels(cols[0]), d1 = _mm_sub_ps(channels(cols[1]), f0), d2 = _mm_sub_ps(channels(cols[2]), f0);
    auto all = [](float f) { return _mm_set1_ps(f); };
    cDx = _mm_mul_ps(_mm_sub_ps(_mm_mul_ps(d1, all(ys[2] - ys[0])), _mm_mul_ps(d2, all(ys[1] - ys[0]))), all(inv));
    cDy = _mm_mul_ps(_mm_sub_ps(_mm_mul_ps(d2, all(xs[1] - xs[0])), _mm_mul_ps(d1, all(xs[2] - xs[0]))), all(inv));
    cBase = _mm_add_ps(_mm_add_ps(f0, _mm_mul_ps(cDx, all(0.5f - xs[0]))), _mm_mul_ps(cDy, all(0.5f - ys[0])));
  }

  if (small) {
    if (SmallFn fn = st.small[KernelSet(texMode)][vary][tri.groups - 1]) {
      tri.x1 = st.bounds.x1;
      tri.pz = pz;
      tri.cBase = cBase;
      tri.cDx = cDx;
      tri.cDy = cDy;
      tri.colour = cols[0];
      tri.texel = texel;
      tri.modulate = cols[0] != kWhite;
      tri.depthTest = s.depthTest;
      tri.depthWrite = s.depthWrite;
      return fn(t, tri);
    }
  }
#else
  Plane pr, pg, pb, pa;
  if (vary) {
    // +0.5 so that truncation rounds.
    auto channel = [&](int k, int c) { return float((cols[k] >> (8 * c)) & 0xFF) + 0.5f; };
    pr = plane(channel(0, 0), channel(1, 0), channel(2, 0));
    pg = plane(channel(0, 1), channel(1, 1), channel(2, 1));
    pb = plane(channel(0, 2), channel(1, 2), channel(2, 2));
    pa = plane(channel(0, 3), channel(1, 3), channel(2, 3));
  }
#endif

  // Filled field by field: clearing the whole span at once costs more than
  // the rest of a small triangle's set-up.
  Span sp;
  sp.U = sp.V = 0;
  sp.uq = sp.vq = sp.q = 0;
  for (float& c : sp.rgba) c = 0;
  sp.tp = smp ? smp->pixels() : nullptr;
  sp.tw = tw;
  sp.th = th;
  sp.repeat = smp && smp->repeat();
  sp.bilinear = bilinear;
  sp.colour = cols[0];
  sp.modulate = sp.colour != kWhite;
  sp.depthTest = s.depthTest;
  sp.depthWrite = s.depthWrite;
  sp.vector = st.vector;
  sp.perspective = perspective;
  sp.texel = texel;
  sp.dz = pz.dx;
  sp.duq = pu.dx;
  sp.dvq = pv.dx;
  sp.dq = pq.dx;
  // Stepped texels only where a span samples more than once.
  const bool stepped = texMode != 0 && texMode != 5;
  sp.dU = stepped ? Fx(pu.dx) : 0;
  sp.dV = stepped ? Fx(pv.dx) : 0;
  const SpanFn fn = st.kernels[KernelSet(texMode)][vary];
#ifdef __SSE2__
  _mm_storeu_ps(sp.drgba, cDx);
#else
  sp.drgba[0] = pr.dx;
  sp.drgba[1] = pg.dx;
  sp.drgba[2] = pb.dx;
  sp.drgba[3] = pa.dx;
#endif
  const float half = bilinear ? 0.5f : 0.0f;

  // Pixels lo..hi of row py.
  auto shade = [&](int64_t lo, int64_t hi, int64_t py) __attribute__((always_inline)) {
    int x = int(lo), y = int(py);
    sp.n = int(hi - lo + 1);
    sp.dst = t.row(y) + x;
    sp.depth = st.depth ? t.depthRow(y) + x : nullptr;
    // Short spans of small triangles find the next row close at hand.
    if (py < py1 && sp.n >= 16) {
      PrefetchRow(t.row(y + 1) + x, sp.n);
      if (st.depth) PrefetchRow(t.depthRow(y + 1) + x, sp.n);
    }
    sp.z = pz.At(x, y);
    if (sp.perspective) {
      sp.uq = pu.At(x, y);
      sp.vq = pv.At(x, y);
      sp.q = pq.At(x, y);
    } else if (stepped) {
      sp.U = Fx(pu.At(x, y) - half);
      sp.V = Fx(pv.At(x, y) - half);
    }
    if (vary) {
#ifdef __SSE2__
      __m128 fx = _mm_set1_ps(float(x)), fy = _mm_set1_ps(float(y));
      _mm_storeu_ps(sp.rgba, _mm_add_ps(_mm_add_ps(cBase, _mm_mul_ps(cDx, fx)), _mm_mul_ps(cDy, fy)));
#else
      sp.rgba[0] = pr.At(x, y);
      sp.rgba[1] = pg.At(x, y);
      sp.rgba[2] = pb.At(x, y);
      sp.rgba[3] = pa.At(x, y);
#endif
    }
    fn(sp);
  };

#ifdef __SSE2__
  if (small) {
    for (int64_t py = py0; py <= py1; ++py) {
      // A row of a triangle is one run of pixels.
      if (unsigned in = SmallRow(tri.e, tri.de, tri.groups) & tri.columns)
        shade(px0 + __builtin_ctz(in), px0 + 31 - __builtin_clz(in), py);
    }
    return;
  }
#endif

  // Span ends per row, exact on the integer edge functions without a
  // divide per row: a left edge's first inside pixel q = ceil(-c / a) and
  // a right edge's last one floor(c / -a) step by a whole part and a
  // remainder as c grows by B * kSub a row.
  struct Edge {
    int64_t q, r, a;   // pixel, remainder 0 <= r < |a|, |a|
    int64_t m, e;      // per row: q moves by m (and one more when r passes |a|)
  };
  // Left edges (a > 0) raise the first pixel, right ones lower the last;
  // a level edge keeps rows while its edge function c stays >= 0.
  Edge left[3], right[3];
  int64_t levelC[3], levelDc[3];
  int lefts = 0, rights = 0, levels = 0;
  for (int k = 0; k < 3; ++k) {
    int64_t a = A[k] * kSub, c = K[k], dc = B[k] * kSub;
    if (a == 0) {
      levelC[levels] = c;
      levelDc[levels++] = dc;
      continue;
    }
    Edge& E = a > 0 ? left[lefts++] : right[rights++];
    E.a = a > 0 ? a : -a;
    E.q = a > 0 ? CeilDiv(-c, E.a) : FloorDiv(c, E.a);
    E.r = a > 0 ? E.a * E.q + c : c - E.a * E.q;
    E.m = FloorDiv(dc, E.a);
    E.e = dc - E.a * E.m;
  }
  auto step = [](Edge& E) {
    E.r += E.e;
    int64_t carry = E.r >= E.a;
    E.r -= E.a & -carry;
    return carry;
  };
  for (int64_t py = py0; py <= py1; ++py) {
    int64_t lo = px0, hi = px1;
    bool empty = false;
    for (int k = 0; k < levels; ++k) {
      empty |= levelC[k] < 0;
      levelC[k] += levelDc[k];
    }
    for (int k = 0; k < lefts; ++k) {
      Edge& E = left[k];
      lo = std::max(lo, E.q);
      E.q -= E.m + step(E);
    }
    for (int k = 0; k < rights; ++k) {
      Edge& E = right[k];
      hi = std::min(hi, E.q);
      E.q += E.m + step(E);
    }
    if (!empty && lo <= hi) shade(lo, hi, py);
  }
}

void Rasterise(RenderTarget& t, Setup& st, const RasterVertex* va, const RasterVertex* vb,
               const RasterVertex* vc) {
  Rasterise(t, st, va, vb, vc, SnapVertex(*va, st), SnapVertex(*vb, st), SnapVertex(*vc, st));
}

// ---- quads ----

// Texture lookups of a quad's pixel columns, worked out once per quad.
struct Columns {
  std::vector<int> i0, i1;     // texel columns (from `first` when rows are pre-blended)
  std::vector<uint32_t> w;     // weight of i1, 0..256
  std::vector<uint64_t> w4;    // w in four 16-bit lanes, for the vector path
  std::vector<uint8_t> next;   // i1 is i0 + 1: both come in one load
  std::vector<int> from, to;   // per texel column, see where they are filled
  void resize(size_t n) {
    i0.resize(n), i1.resize(n), w.resize(n), w4.resize(n), next.resize(n);
  }
};

struct QuadRow {
  uint32_t* dst;
  float* depth;
  int n;
  const int* i0;
  const int* i1;
  const uint32_t* w;
  const uint64_t* w4;
  const uint8_t* next;
  const Color32* r0;
  const Color32* r1;
  const uint32_t* line;  // the row already blended vertically, from texel `first`
  uint32_t ty;
  uint32_t colour;
  bool modulate, depthTest, depthWrite;
  bool vector;  // four pixels at a time
  float z;
};

// Tex: 0 none, 1 point (or exact texel hits), 2 bilinear, 3 bilinear
// from a row blended once per texel instead of once per pixel (4 is not
// used by quads).
template <int Tex, bool Blend, bool Depth>
void ShadeQuadRow(const QuadRow& in) {
  const QuadRow q = in;  // a private copy: pixel stores cannot alias it
  uint32_t* dst = q.dst;
  int i = 0;
#ifdef __SSE2__
  const __m128i colour = _mm_set1_epi32(int(q.colour));
  const __m128 z = _mm_set1_ps(q.z);
  const bool test = Depth && q.depthTest;
  // Four pixels at a time, the last group short; the column tables are
  // padded with harmless lookups for its missing pixels.
  for (; q.vector && i < q.n; i += 4) {
    const int k = std::min(4, q.n - i);
    __m128i keep = k == 4 ? _mm_set1_epi32(-1) : px4::Lanes(k);
    if constexpr (Depth) {
      keep = px4::DepthPass(test, z, q.depth + i, k);
      if (_mm_movemask_epi8(keep) == 0) continue;
    }
    __m128i c;
    if constexpr (Tex == 0) {
      c = colour;
    } else {
      const int* i0 = q.i0 + i;
      if constexpr (Tex == 1) {
        c = px4::Gather(q.r0, i0[0], i0[1], i0[2], i0[3]);
      } else {
        px4::Weights wx(q.w4 + i);
        __m128i a, b;
        if constexpr (Tex == 3) {
          px4::GatherPairs(q.line, i0, q.i1 + i, q.next + i, a, b);
          c = px4::Lerp(a, b, wx);
        } else {
          px4::GatherPairs(q.r0, i0, q.i1 + i, q.next + i, a, b);
          __m128i top = px4::Lerp(a, b, wx);
          px4::GatherPairs(q.r1, i0, q.i1 + i, q.next + i, a, b);
          __m128i bot = px4::Lerp(a, b, wx);
          c = px4::Lerp(top, bot, px4::Weights(_mm_set1_epi32(int(q.ty))));
        }
      }
      if (q.modulate) c = px4::Modulate(c, colour);
    }
    px4::Put<Blend, Depth>(dst + i, Depth ? q.depth + i : nullptr, c, keep, q.depthWrite, z, k);
  }
#endif
  for (; i < q.n; ++i) {
    if constexpr (Depth) {
      if (q.depthTest && q.z > q.depth[i]) continue;
    }
    uint32_t c;
    if constexpr (Tex == 0) {
      c = q.colour;
    } else {
      const int i0 = q.i0[i], i1 = q.i1[i];
      if constexpr (Tex == 1) {
        c = px::Load(q.r0 + i0);
      } else if constexpr (Tex == 3) {
        c = px::Lerp(q.line[i0], q.line[i1], q.w[i]);
      } else {
        uint32_t top = px::Lerp(px::Load(q.r0 + i0), px::Load(q.r0 + i1), q.w[i]);
        uint32_t bot = px::Lerp(px::Load(q.r1 + i0), px::Load(q.r1 + i1), q.w[i]);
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

#ifdef PURR_WIDE_AVX2
PURR_AVX2_BEGIN
// ShadeQuadRow<Tex, true, false> of bilinear rows (Tex 2 from the two
// texture rows, 3 from the row blended once) eight pixels at a time, where
// the machine has AVX2 (banners, icons and buttons scaled). The pixels it
// did, whole groups of eight; the caller shades the rest.
template <int Tex>
int BlendedTexelRowWide(const QuadRow& q) {
  const __m256i m16 = _mm256_unpacklo_epi8(_mm256_set1_epi32(int(q.colour)), _mm256_setzero_si256());
  const __m256i down = _mm256_set1_epi16(int16_t(q.ty));
  int i = 0;
  for (; i + 8 <= q.n; i += 8) {
    uint64_t adj;
    std::memcpy(&adj, q.next + i, 8);
    const bool pairs = adj == 0x0101010101010101ull;
    const __m256i wA = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q.w4 + i));
    const __m256i wB = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q.w4 + i + 4));
    const __m256i wLo = _mm256_permute2x128_si256(wA, wB, 0x20), wHi = _mm256_permute2x128_si256(wA, wB, 0x31);
    __m256i t00, t01, lo, hi;
    if constexpr (Tex == 3) {
      px8::Texels(q.line, q.i0 + i, q.i1 + i, pairs, t00, t01);
      px8::Across(t00, t01, wLo, wHi, lo, hi);
    } else {
      __m256i t10, t11;
      px8::Texels(q.r0, q.i0 + i, q.i1 + i, pairs, t00, t01);
      px8::Texels(q.r1, q.i0 + i, q.i1 + i, pairs, t10, t11);
      px8::Bilinear(t00, t01, t10, t11, wLo, wHi, down, lo, hi);
    }
    px8::Put(q.dst + i, lo, hi, q.modulate, m16);
  }
  return i;
}
PURR_AVX2_END
#endif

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

// The first and last texels of a row that are not clear; false when all are.
bool SolidSpan(const uint32_t* l, int n, int& lo, int& hi) {
  int i = 0, j = n;
#ifdef __SSE2__
  auto solid4 = [&](int k) {  // a bit for each of l[k..k+3] that is not clear
    __m128i a = _mm_srli_epi32(px4::Load(l + k), 24);
    return ~_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, _mm_setzero_si128()))) & 0xF;
  };
  for (; i + 4 <= n; i += 4)
    if (int m = solid4(i)) {
      i += __builtin_ctz(unsigned(m));
      break;
    }
  for (; j - 4 >= i; j -= 4)
    if (int m = solid4(j - 4)) {
      j = j - 4 + 32 - __builtin_clz(unsigned(m));
      break;
    }
#endif
  while (i < j && (l[i] >> 24) == 0) ++i;
  while (j > i && (l[j - 1] >> 24) == 0) --j;
  lo = i;
  hi = j - 1;
  return i < j;
}

// The quad tables kept between calls. Fetched once per call: in a shared
// library each touch of a thread_local is a function call.
struct QuadScratch {
  Columns cols;
  std::vector<uint32_t> line;
  std::vector<int> row0, row1;  // texel rows of each pixel row
  std::vector<uint32_t> rowW;   // weight of row1, 0..256
};
__attribute__((noinline)) QuadScratch& Scratch() {
  thread_local QuadScratch s;
  return s;
}

// A picture one texel to a pixel: the whole texture at its own size, at
// whole pixels. Every pixel centre then meets a texel centre whatever the
// filter and wrap: the four roundings on the way move a tap by at most
// size / 2^22 of a texel, under 1/1024 up to 4096 texels, so a bilinear
// weight rounds to the texel itself.
bool OneToOne(const TextureSampler& smp, float x0, float x1, float y0, float y1, float u0, float u1, float v0,
              float v1) {
  return u0 == 0 && u1 == 1 && v0 == 0 && v1 == 1 && x0 == std::floor(x0) && y0 == std::floor(y0) &&
         smp.width() <= 4096 && smp.height() <= 4096 && x1 - x0 == float(smp.width()) &&
         y1 - y0 == float(smp.height());
}

// The pixels [x0, x1) x [y0, y1) of a quad, blended as one block.
struct QuadBlock {
  int64_t x0, x1, y0, y1;
  uint32_t colour;
  float z;
  bool depthTest, depthWrite;
  BlendBlock Block(RenderTarget& t, const Setup& st) const {
    BlendBlock b;
    b.dst = t.row(int(y0)) + x0;
    b.dstStride = t.width();
    if (st.depth) {
      b.depth = t.depthRow(int(y0)) + x0;
      b.depthStride = t.width();
    }
    b.width = int(x1 - x0);
    b.rows = int(y1 - y0);
    b.colour = colour;
    b.z = z;
    b.depthTest = depthTest;
    b.depthWrite = depthWrite;
    return b;
  }
};

// Texel (tx, ty) lands on pixel (w.x0, w.y0).
void BlendTexels(RenderTarget& t, const Setup& st, const Texture2D& tex, const QuadBlock& w, int64_t tx, int64_t ty) {
  BlendBlock b = w.Block(t, st);
  b.texels = reinterpret_cast<const uint32_t*>(tex.data()) + size_t(ty) * size_t(tex.width()) + size_t(tx);
  b.texelStride = tex.width();
  b.runs = tex.rowRuns().data() + ty;
  b.runColumn = int(tx);
  st.wide->texels(b);
}

// The texels that `count` pixels from `first` see along one axis, pixel
// centre c at texture coordinate t0 + (c - e0) * d: both taps and the
// second's weight (0..256), or the one texel of point sampling.
void AxisLookups(const TextureSampler& smp, bool vertical, bool vector, int64_t first, int count, float t0, float e0,
                 float d, int* i0, int* i1, uint32_t* w) {
  int i = 0;
#ifdef __SSE2__
  if (vector && smp.bilinear()) {
    const __m128 vt0 = _mm_set1_ps(t0), ve0 = _mm_set1_ps(e0), vd = _mm_set1_ps(d), half = _mm_set1_ps(0.5f);
    for (; i + 4 <= count; i += 4) {
      int c = int(first) + i;
      __m128 x = _mm_cvtepi32_ps(_mm_setr_epi32(c, c + 1, c + 2, c + 3));
      __m128 t = _mm_add_ps(vt0, _mm_mul_ps(_mm_sub_ps(_mm_add_ps(x, half), ve0), vd));
      if (vertical) {
        smp.PairV4(t, i0 + i, i1 + i, w + i);
      } else {
        smp.PairU4(t, i0 + i, i1 + i, w + i);
      }
    }
  }
#else
  (void)vector;
#endif
  for (; i < count; ++i) {
    float t = t0 + (float(first + i) + 0.5f - e0) * d;
    if (smp.bilinear()) {
      w[i] = vertical ? smp.PairV(t, i0[i], i1[i]) : smp.PairU(t, i0[i], i1[i]);
    } else {
      i0[i] = i1[i] = vertical ? smp.TexelV(t) : smp.TexelU(t);
      w[i] = 0;
    }
  }
}

// First pixel whose centre is at or right of `edge`.
int64_t FirstCentre(float edge) { return int64_t(std::ceil(double(edge) - 0.5)); }

struct MeshScratch {
  std::vector<RasterCorner> corners;
  std::vector<RasterFace> faces;
};
__attribute__((noinline)) MeshScratch& MeshScratchOf() {
  thread_local MeshScratch s;
  return s;
}

// The faces of a prepared mesh in the rows `st` draws.
void DrawFaces(RenderTarget& target, Setup& st, std::span<const RasterVertex> vertices,
               std::span<const RasterCorner> corners, std::span<const RasterFace> faces, bool sameUv) {
  if (corners.size() < vertices.size()) return;
  const RasterState& state = *st.state;
  // With a finite uv scale, equal uv everywhere make every triangle's
  // texels span nothing: straight, and the one sample at every pixel.
  if (sameUv && !vertices.empty() && st.texMode != 0 && std::isfinite(state.uvScale.x) &&
      std::isfinite(state.uvScale.y) && std::isfinite(vertices[0].u) && std::isfinite(vertices[0].v)) {
    OneSample(st, TexelU(st, vertices[0].u), TexelV(st, vertices[0].v));
    st.sameUv = true;
  }
  // Triangles wholly above or below the rows drawn (another band's) are
  // passed over before any set-up.
  const int64_t rowLo = st.bounds.y0, rowHi = st.bounds.y1 - 1;
  const size_t n = vertices.size();
  for (const RasterFace& f : faces) {
    if (f.y0 > rowHi || f.y1 < rowLo || f.a >= n || f.b >= n || f.c >= n) continue;
    Rasterise(target, st, &vertices[f.a], &vertices[f.b], &vertices[f.c], corners[f.a], corners[f.b], corners[f.c]);
  }
}
}  // namespace

void Raster::DrawTriangles(RenderTarget& target, const RasterState& state, std::span<const RasterVertex> vertices,
                           std::span<const uint32_t> indices) {
  Setup st;
  if (!MakeSetup(target, state, st)) return;
  PickTriangleKernels(st);
  if (indices.empty()) {
    for (size_t i = 0; i + 2 < vertices.size(); i += 3)
      Rasterise(target, st, &vertices[i], &vertices[i + 1], &vertices[i + 2]);
    return;
  }
  // Each vertex of a mesh serves several triangles: checked and snapped once.
  MeshScratch& m = MeshScratchOf();
  m.corners.clear();
  m.faces.clear();
  bool sameUv = PrepareTriangles(state, vertices, indices, m.corners, m.faces).sameUv;
  DrawFaces(target, st, vertices, m.corners, m.faces, sameUv);
}

RasterMeshInfo Raster::PrepareTriangles(const RasterState& state, std::span<const RasterVertex> vertices,
                                        std::span<const uint32_t> indices, std::vector<RasterCorner>& corners,
                                        std::vector<RasterFace>& faces) {
  RasterMeshInfo info;
  const size_t n = vertices.size(), first = corners.size();
  const bool tinted = state.tint != Color::white();
  corners.resize(first + n);
  RasterCorner* snapped = corners.data() + first;
  // Alongside, whether every vertex has the first one's uv, bit for bit.
  const uint32_t u0 = n > 0 ? std::bit_cast<uint32_t>(vertices[0].u) : 0;
  const uint32_t v0 = n > 0 ? std::bit_cast<uint32_t>(vertices[0].v) : 0;
  uint32_t uvDiffer = n == 0;
  for (size_t i = 0; i < n; ++i) {
    snapped[i] = SnapVertex(vertices[i], state, tinted);
    uvDiffer |= (std::bit_cast<uint32_t>(vertices[i].u) ^ u0) | (std::bit_cast<uint32_t>(vertices[i].v) ^ v0);
  }
  // The many small triangles of a mesh that cover no pixel centre, and
  // those that cannot be drawn, are left out here.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= n || b >= n || c >= n) continue;
    const Snapped &sa = snapped[a], &sb = snapped[b], &sc = snapped[c];
    if (!sa.usable() || !sb.usable() || !sc.usable()) continue;
    int64_t minY = std::min({sa.y, sb.y, sc.y}), maxY = std::max({sa.y, sb.y, sc.y});
    int64_t y0 = FirstCentreAt(minY), y1 = LastCentreAt(maxY);
    if (y0 > y1) continue;
    int64_t minX = std::min({sa.x, sb.x, sc.x}), maxX = std::max({sa.x, sb.x, sc.x});
    int64_t x0 = FirstCentreAt(minX), x1 = LastCentreAt(maxX);
    if (x0 > x1) continue;
    faces.push_back({a, b, c, int32_t(y0), int32_t(y1)});
    info.x0 = std::min(info.x0, int32_t(x0)), info.x1 = std::max(info.x1, int32_t(x1));
    info.y0 = std::min(info.y0, int32_t(y0)), info.y1 = std::max(info.y1, int32_t(y1));
  }
  info.sameUv = !uvDiffer;
  return info;
}

void Raster::DrawPrepared(RenderTarget& target, const RasterState& state, std::span<const RasterVertex> vertices,
                          std::span<const RasterCorner> corners, std::span<const RasterFace> faces, bool sameUv) {
  Setup st;
  if (!MakeSetup(target, state, st)) return;
  PickTriangleKernels(st);
  DrawFaces(target, st, vertices, corners, faces, sameUv);
}

void Raster::DrawTriangle(RenderTarget& target, const RasterState& state, const RasterVertex& a,
                          const RasterVertex& b, const RasterVertex& c) {
  Setup st;
  if (!MakeSetup(target, state, st)) return;
  PickTriangleKernels(st);
  Rasterise(target, st, &a, &b, &c);
}

void Raster::DrawQuad(RenderTarget& target, const RasterState& state, Rect rect, Rect uv, Color32 colour,
                      float z) {
  DrawQuadColumns(target, state, rect, uv, colour, z,
                  {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()});
}

void Raster::DrawQuadColumns(RenderTarget& target, const RasterState& state, Rect rect, Rect uv, Color32 colour,
                             float z, std::pair<int, int> columns) {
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
  // The lookups and every choice below are the whole quad's, so that the
  // pixels drawn come out the same wherever its columns are cut.
  const int64_t cx0 = std::max<int64_t>(ax, columns.first), cx1 = std::min<int64_t>(bx, columns.second);
  if (cx0 >= cx1) return;
  const int c0 = int(cx0 - ax), c1 = int(cx1 - ax);

  QuadRow q{};
  q.n = n;
  q.colour = Tinted(colour, state.tint);
  q.modulate = q.colour != kWhite;
  q.depthTest = state.depthTest;
  q.depthWrite = state.depthWrite;
  q.vector = st.vector;
  q.z = z;
  bool blend = state.blend == BlendMode::Alpha;
  if (blend && !st.sampler && (q.colour >> 24) == 0) return;
  if (blend && st.wide) {
    QuadBlock w{cx0, cx1, ay, by, q.colour, z, state.depthTest, state.depthWrite};
    if (!st.sampler) return st.wide->solid(w.Block(target, st));
    if (OneToOne(*st.sampler, x0, x1, y0, y1, u0, u1, v0, v1))
      return BlendTexels(target, st, *state.texture, w, cx0 - int64_t(x0), ay - int64_t(y0));
  }

  // Column lookups once per quad; rows pick their texels as they go.
  QuadScratch& scratch = Scratch();
  Columns& cols = scratch.cols;
  std::vector<uint32_t>& line = scratch.line;
  int tex = 0;
  const TextureSampler* smp = st.sampler ? &*st.sampler : nullptr;
  float dudx = (u1 - u0) / (x1 - x0), dvdy = (v1 - v0) / (y1 - y0);
  // Texel columns the taps touch.
  int first = 0, last = -1;
  if (smp) {
    cols.resize(size_t(n) + 4);  // padded for the vector path's look at `next`
    int* ci0 = cols.i0.data();
    int* ci1 = cols.i1.data();
    uint32_t* cw = cols.w.data();
    AxisLookups(*smp, false, st.vector, ax, n, u0, x0, dudx, ci0, ci1, cw);
    bool exact = true;
    first = smp->width();
    for (int i = 0; i < n; ++i) {
      exact = exact && cw[i] == 0;
      first = std::min({first, ci0[i], ci1[i]});
      last = std::max({last, ci0[i], ci1[i]});
    }
    for (int pad = n; pad < n + 4; ++pad) ci0[pad] = ci1[pad] = 0, cw[pad] = 0;
    tex = (smp->bilinear() && !exact) ? 2 : 1;
    q.i0 = ci0;
    q.i1 = ci1;
    q.w = cw;
    q.w4 = cols.w4.data();
    q.next = cols.next.data();
  }
  bool exactCols = tex == 1;
  // When the columns are not many more than the pixels, blend the two
  // texture rows once per texel instead of once per pixel.
  bool rowBlend = tex == 2 && last - first + 1 <= 2 * n;
  if (rowBlend) {
    for (int i = 0; i < n; ++i) cols.i0[size_t(i)] -= first, cols.i1[size_t(i)] -= first;
  }
  if (tex == 2 || (exactCols && smp->bilinear())) {
    for (int i = 0; i < n + 4; ++i) {
      cols.w4[size_t(i)] = uint64_t(cols.w[size_t(i)]) * 0x0001000100010001ull;
      cols.next[size_t(i)] = cols.i1[size_t(i)] == cols.i0[size_t(i)] + 1;
    }
  }
  if (rowBlend) line.resize(size_t(last - first + 1));
  // Where the columns run in order (all but a few pixels that wrap round
  // at the ends, [core0, core1)), the pixels that see texels lo..hi are
  // from[lo] .. to[hi] - 1.
  auto inOrder = [&](int i) {
    int a = cols.i0[size_t(i)], b = cols.i1[size_t(i)];
    return a <= b && b <= a + 1;
  };
  bool trim = rowBlend && blend;
  int core0 = 0, core1 = n;
  while (trim && core0 < n && !inOrder(core0)) ++core0;
  while (trim && core1 > core0 && !inOrder(core1 - 1)) --core1;
  trim = trim && core0 < core1 && core0 <= 4 && n - core1 <= 4;
  for (int i = core0 + 1; trim && i < core1; ++i)
    trim = inOrder(i) && cols.i0[size_t(i - 1)] <= cols.i0[size_t(i)] && cols.i1[size_t(i - 1)] <= cols.i1[size_t(i)];
  if (trim) {
    int texels = last - first + 1;
    cols.from.resize(size_t(texels));
    cols.to.resize(size_t(texels));
    for (int c = 0, p = core0, e = core0; c < texels; ++c) {
      while (p < core1 && cols.i1[size_t(p)] < c) ++p;
      while (e < core1 && cols.i0[size_t(e)] <= c) ++e;
      cols.from[size_t(c)] = p;
      cols.to[size_t(c)] = e;
    }
  }
  // Columns that slide along the texels a fixed fraction off, as a picture
  // at its own size a fraction of a pixel from whole ones has them:
  // [slide0, slide1) see texels i0 and i0 + 1 with one weight.
  int slide0 = 0, slide1 = 0;
  if (rowBlend && blend && st.wide) {
    int k = 0;
    while (k < n && cols.i1[size_t(k)] != cols.i0[size_t(k)] + 1) ++k;
    int e = k + 1;
    while (e < n && cols.i0[size_t(e)] == cols.i0[size_t(k)] + (e - k) && cols.i1[size_t(e)] == cols.i0[size_t(e)] + 1 &&
           cols.w[size_t(e)] == cols.w[size_t(k)])
      ++e;
    if (e - k >= 8) slide0 = k, slide1 = e;
  }
  // Row lookups once per quad too, four at a time where they can be.
  if (smp) {
    const int rows = int(by - ay);
    scratch.row0.resize(size_t(rows) + 4);
    scratch.row1.resize(size_t(rows) + 4);
    scratch.rowW.resize(size_t(rows) + 4);
    AxisLookups(*smp, true, st.vector, ay, rows, v0, y0, dvdy, scratch.row0.data(), scratch.row1.data(),
                scratch.rowW.data());
  }
  for (int64_t y = ay; y < by; ++y) {
    int tmode = tex;
    if (smp) {
      const size_t j = size_t(y - ay);
      q.ty = scratch.rowW[j];
      q.r0 = smp->pixels() + size_t(scratch.row0[j]) * smp->width();
      q.r1 = smp->pixels() + size_t(scratch.row1[j]) * smp->width();
      if (smp->bilinear()) {
        if (exactCols && q.ty == 0) {
          tmode = 1;  // texel centres hit exactly both ways: a straight copy
        } else if (exactCols) {
          tmode = 2;  // columns on texel centres, the row between two: blended across rows
        } else if (rowBlend) {
          tmode = 3;
          BlendRows(q.r0 + first, q.r1 + first, q.ty, line.data(), last - first + 1);
          q.line = line.data();
        }
      }
    }
    if (y + 1 < by) {
      PrefetchRow(target.row(int(y) + 1) + cx0, c1 - c0);
      if (st.depth) PrefetchRow(target.depthRow(int(y) + 1) + cx0, c1 - c0);
    }
    // Blending drops clear texels: the pixels at the ends of the row that
    // see only those (the corners of round sprites) are left out.
    int from = 0, to = n;
    if (tmode == 3 && trim) {
      int lo, hi;
      if (!SolidSpan(line.data(), last - first + 1, lo, hi)) continue;
      from = cols.from[size_t(lo)];
      to = cols.to[size_t(hi)];
      auto sees = [&](int p) {
        int a = cols.i0[size_t(p)], b = cols.i1[size_t(p)];
        return (a >= lo && a <= hi) || (b >= lo && b <= hi);
      };
      for (int p = 0; p < core0; ++p)
        if (sees(p)) from = 0;
      for (int p = core1; p < n; ++p)
        if (sees(p)) to = n;
      if (from >= to) continue;
    }
    auto shade = [&](int p0, int p1) {
      p0 = std::max(p0, c0), p1 = std::min(p1, c1);
      if (p0 >= p1) return;
      QuadRow r = q;
      r.n = p1 - p0;
      r.dst = target.row(int(y)) + ax + p0;
      r.depth = st.depth ? target.depthRow(int(y)) + ax + p0 : nullptr;
      if (smp) {
        r.i0 += p0, r.i1 += p0, r.w += p0;
        r.w4 += p0, r.next += p0;
      }
#ifdef PURR_WIDE_AVX2
      if ((tmode == 2 || tmode == 3) && blend && !st.depth && st.vector && Level() >= SimdLevel::AVX2) {
        const int done = tmode == 2 ? BlendedTexelRowWide<2>(r) : BlendedTexelRowWide<3>(r);
        if (done == r.n) return;
        r.n -= done;
        r.dst += done;
        r.i0 += done, r.i1 += done, r.w += done, r.w4 += done, r.next += done;
      }
#endif
      Pick<QuadKernel>(tmode, blend, st.depth)(r);
    };
    const int s0 = std::max(from, slide0), s1 = std::min(to, slide1);
    if (tmode != 3 || s0 >= s1) {
      shade(from, to);
      continue;
    }
    shade(from, s0);
    // The columns sliding along the texels, as many as are drawn.
    if (const int b0 = std::max(s0, c0), b1 = std::min(s1, c1); b0 < b1) {
      BlendBlock b = QuadBlock{ax + b0, ax + b1, y, y + 1, q.colour, z, q.depthTest, q.depthWrite}.Block(target, st);
      b.texels = line.data() + cols.i0[size_t(b0)];
      b.lerp = cols.w[size_t(b0)];
      st.wide->texels(b);
    }
    shade(s1, to);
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
  const int n = int(tx1 - tx0);
#ifdef __SSE2__
  const bool vector = UseVector();
#endif
  if (const PixelBlend* wide = WideBlend()) {
    BlendBlock block;
    block.dst = target.row(int(ty0)) + tx0;
    block.dstStride = target.width();
    block.width = n;
    block.rows = int(ty1 - ty0);
    // Mask rows run from the top down.
    block.coverage = mask.data + size_t(mask.height - 1 - (ty0 - y)) * size_t(mask.pitch) + size_t(tx0 - x);
    block.coverageStride = -std::ptrdiff_t(mask.pitch);
    block.colour = c;
    return wide->coverage(block);
  }
  for (int64_t ty = ty0; ty < ty1; ++ty) {
    const uint8_t* src = mask.data + size_t(mask.height - 1 - (ty - y)) * size_t(mask.pitch) + size_t(tx0 - x);
    uint32_t* dst = target.row(int(ty)) + tx0;
    int i = 0;
#ifdef __SSE2__
    // Four pixels at a time; a clear coverage blends to the pixel itself.
    const __m128i rgb4 = _mm_set1_epi32(int(rgb)), alpha = _mm_set1_epi32(int(ca));
    for (; vector && i < n; i += 4) {
      const int k = std::min(4, n - i);
      uint32_t cov4 = 0;
      if (k == 4) {
        std::memcpy(&cov4, src + i, 4);
      } else {
        for (int j = 0; j < k; ++j) cov4 |= uint32_t(src[i + j]) << (8 * j);
      }
      if (cov4 == 0) continue;
      __m128i z = _mm_setzero_si128();
      __m128i a = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(cov4)), z), z);
      if (ca != 255) a = px4::Div255(_mm_mullo_epi16(a, alpha));
      __m128i c4 = _mm_or_si128(rgb4, _mm_slli_epi32(a, 24));
      px4::StoreN(dst + i, px4::Over(c4, px4::LoadN(dst + i, k)), k);
    }
#endif
    for (; i < n; ++i) {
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

void Raster::SetVectorPaths(bool on) { gLevel = on ? MachineLevel() : SimdLevel::None; }
bool Raster::VectorPaths() { return UseVector(); }
void Raster::SetVectorLevel(SimdLevel level) { gLevel = std::min(level, MachineLevel()); }
SimdLevel Raster::VectorLevel() { return Level(); }

}  // namespace engine
