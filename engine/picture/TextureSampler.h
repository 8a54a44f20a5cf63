#pragma once
// The texture lookups of the rasteriser, inline so the inner loops keep
// them in registers. Pixels travel as packed 32-bit words, red in the low
// byte (the memory order of Color32 on this machine).
#include <cstdint>
#include <cstring>

#include "engine/picture/Texture2D.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {

static_assert(sizeof(Color32) == 4, "pixels are packed 32-bit words");

namespace px {
inline uint32_t Load(const Color32* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
inline uint32_t Pack(Color32 c) {
  return uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | uint32_t(c.a) << 24;
}
inline Color32 Unpack(uint32_t v) {
  return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}
// a*(256-t) + b*t over 256 per channel, t in 0..256; two channels per lane.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t t) {
  uint32_t s = 256 - t;
  uint32_t rb = (((a & 0x00FF00FFu) * s + (b & 0x00FF00FFu) * t) >> 8) & 0x00FF00FFu;
  uint32_t ga = (((a >> 8) & 0x00FF00FFu) * s + ((b >> 8) & 0x00FF00FFu) * t) & 0xFF00FF00u;
  return rb | ga;
}
// Exact round(x / 255) for x up to 255*255 + 255, per 16-bit lane.
inline uint32_t Div255Lanes(uint32_t x) {
  x += 0x00800080u;
  return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}
inline uint32_t Div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}
// Straight-alpha "over": colour = s*a + d*(1-a), alpha = a + d.a*(1-a).
inline uint32_t Over(uint32_t src, uint32_t dst) {
  uint32_t a = src >> 24;
  if (a == 255) return src;
  if (a == 0) return dst;
  uint32_t s = src | 0xFF000000u, ia = 255 - a;
  uint32_t rb = Div255Lanes((s & 0x00FF00FFu) * a + (dst & 0x00FF00FFu) * ia);
  uint32_t ga = Div255Lanes(((s >> 8) & 0x00FF00FFu) * a + ((dst >> 8) & 0x00FF00FFu) * ia);
  return rb | ga << 8;
}
// Per-channel product of two colours (255 * 255 -> 255).
inline uint32_t Modulate(uint32_t c, uint32_t m) {
  uint32_t r = Div255((c & 0xFF) * (m & 0xFF));
  uint32_t g = Div255(((c >> 8) & 0xFF) * ((m >> 8) & 0xFF));
  uint32_t b = Div255(((c >> 16) & 0xFF) * ((m >> 16) & 0xFF));
  uint32_t a = Div255((c >> 24) * (m >> 24));
  return r | g << 8 | b << 16 | a << 24;
}
// Keeps a coordinate in a range where float to int conversion is defined
// (NaN lands on the low end).
inline float Tame(float v) { return v > -1e6f ? (v < 1e6f ? v : 1e6f) : -1e6f; }
inline int FloorToInt(float v) {
  int i = static_cast<int>(v);
  return i - (static_cast<float>(i) > v);
}
}  // namespace px

class TextureSampler {
 public:
  explicit TextureSampler(const Texture2D& t)
      : px_(t.data()), w_(t.width()), h_(t.height()), fw_(float(t.width())),
        fh_(float(t.height())), bilinear_(t.filterMode() == FilterMode::Bilinear),
        repeat_(t.wrapMode() == WrapMode::Repeat) {}

  bool valid() const { return w_ > 0 && h_ > 0 && px_ != nullptr; }
  bool bilinear() const { return bilinear_; }
  bool repeat() const { return repeat_; }
  int width() const { return w_; }
  int height() const { return h_; }
  const Color32* pixels() const { return px_; }

  uint32_t Sample(float u, float v) const { return bilinear_ ? Bilinear(u, v) : Point(u, v); }

  uint32_t Point(float u, float v) const {
    int x = Texel(u, fw_, w_), y = Texel(v, fh_, h_);
    return px::Load(px_ + size_t(y) * size_t(w_) + size_t(x));
  }

  uint32_t Bilinear(float u, float v) const {
    int x0, x1, y0, y1;
    uint32_t tx = Pair(u, fw_, w_, x0, x1), ty = Pair(v, fh_, h_, y0, y1);
    const Color32* r0 = px_ + size_t(y0) * size_t(w_);
    const Color32* r1 = px_ + size_t(y1) * size_t(w_);
    uint32_t a = px::Lerp(px::Load(r0 + x0), px::Load(r0 + x1), tx);
    uint32_t b = px::Lerp(px::Load(r1 + x0), px::Load(r1 + x1), tx);
    return px::Lerp(a, b, ty);
  }

  // Per-axis lookups for callers that walk rows and columns themselves.
  int TexelU(float u) const { return Texel(u, fw_, w_); }
  int TexelV(float v) const { return Texel(v, fh_, h_); }
  uint32_t PairU(float u, int& i0, int& i1) const { return Pair(u, fw_, w_, i0, i1); }
  uint32_t PairV(float v, int& i0, int& i1) const { return Pair(v, fh_, h_, i0, i1); }
#ifdef __SSE2__
  // PairU and PairV of four coordinates, step for step in vector registers.
  void PairU4(__m128 u, int* i0, int* i1, uint32_t* w) const { Pair4(u, fw_, w_, i0, i1, w); }
  void PairV4(__m128 v, int* i0, int* i1, uint32_t* w) const { Pair4(v, fh_, h_, i0, i1, w); }
#endif

 private:
#ifdef __SSE2__
  void Pair4(__m128 u, float fw, int size, int* i0, int* i1, uint32_t* w) const {
    const __m128i n = _mm_set1_epi32(size), last = _mm_set1_epi32(size - 1), zero = _mm_setzero_si128();
    auto floorInt = [](__m128 v) {  // px::FloorToInt
      __m128i i = _mm_cvttps_epi32(v);
      return _mm_add_epi32(i, _mm_castps_si128(_mm_cmpgt_ps(_mm_cvtepi32_ps(i), v)));
    };
    // Wrap: tamed (NaN to the low end), then wrapped or clamped to [0, 1].
    u = _mm_min_ps(_mm_max_ps(u, _mm_set1_ps(-1e6f)), _mm_set1_ps(1e6f));
    if (repeat_) {
      u = _mm_sub_ps(u, _mm_cvtepi32_ps(floorInt(u)));
    } else {
      u = _mm_min_ps(_mm_set1_ps(1), _mm_max_ps(_mm_setzero_ps(), u));
    }
    __m128 t = _mm_sub_ps(_mm_mul_ps(u, _mm_set1_ps(fw)), _mm_set1_ps(0.5f));
    __m128i i = floorInt(t);
    __m128 f = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(t, _mm_cvtepi32_ps(i)), _mm_set1_ps(256.0f)), _mm_set1_ps(0.5f));
    __m128i wt = _mm_cvttps_epi32(f), k256 = _mm_set1_epi32(256);
    __m128i over = _mm_cmpgt_epi32(wt, k256);
    wt = _mm_or_si128(_mm_and_si128(over, k256), _mm_andnot_si128(over, wt));
    __m128i a = i, b = _mm_add_epi32(i, _mm_set1_epi32(1));
    if (repeat_) {
      a = _mm_add_epi32(a, _mm_and_si128(_mm_cmplt_epi32(a, zero), n));
      b = _mm_sub_epi32(b, _mm_and_si128(_mm_cmpgt_epi32(b, last), n));
      a = _mm_sub_epi32(a, _mm_and_si128(_mm_cmpgt_epi32(a, last), n));
    } else {
      a = _mm_andnot_si128(_mm_cmplt_epi32(a, zero), a);
      __m128i bo = _mm_cmpgt_epi32(b, last);
      b = _mm_or_si128(_mm_and_si128(bo, last), _mm_andnot_si128(bo, b));
      __m128i ao = _mm_cmpgt_epi32(a, last);
      a = _mm_or_si128(_mm_and_si128(ao, last), _mm_andnot_si128(ao, a));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(i0), a);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(i1), b);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(w), wt);
  }
#endif

  // Wrapped or clamped coordinate in [0, 1].
  float Wrap(float u) const {
    u = px::Tame(u);
    if (repeat_) return u - float(px::FloorToInt(u));
    return u < 0 ? 0 : (u > 1 ? 1 : u);
  }
  int Texel(float u, float f, int n) const {
    int i = static_cast<int>(Wrap(u) * f);
    return i < n ? i : n - 1;
  }
  // The two texels around u and the weight of the second, 0..256.
  uint32_t Pair(float u, float f, int n, int& i0, int& i1) const {
    float t = Wrap(u) * f - 0.5f;  // >= -0.5
    int i = px::FloorToInt(t);
    uint32_t w = static_cast<uint32_t>((t - float(i)) * 256.0f + 0.5f);
    i0 = i;
    i1 = i + 1;
    if (repeat_) {
      if (i0 < 0) i0 += n;
      if (i1 >= n) i1 -= n;
      if (i0 >= n) i0 -= n;
    } else {
      if (i0 < 0) i0 = 0;
      if (i1 > n - 1) i1 = n - 1;
      if (i0 > n - 1) i0 = n - 1;
    }
    return w > 256 ? 256 : w;
  }

  const Color32* px_;
  int w_, h_;
  float fw_, fh_;
  bool bilinear_, repeat_;
};

}  // namespace engine
