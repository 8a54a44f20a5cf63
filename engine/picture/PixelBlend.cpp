/*
 * Blends blocks of texels, one flat colour or a colour through coverage into 32-bit pixels. The
 * scalar functions in ref set the result that the wide versions have to match bit for bit. The
 * sse41 and avx2 namespaces each define the same small vocabulary of vector helpers and then
 * include the same source file, which is thereby compiled once for each width. PixelBlend::For
 * picks one of three constant tables, limited to what the processor was found to support on first
 * use.
 */
#include "engine/picture/PixelBlend.h"

#include <cstring>

#include "engine/picture/TextureSampler.h"

#if defined(__x86_64__) || defined(__i386__)
#define PIXELBLEND_X86 1
#include <immintrin.h>
#endif

namespace engine {
namespace {

// ---- the reference: one pixel at a time ----
namespace ref {

// Runs are only a hint: clear texels are dropped and opaque ones blend to
// themselves anyway.
template <bool Depth>
void TexelsBlock(const BlendBlock& b) {
  // White multiplies each channel by 255 / 255 and changes nothing, so the product is skipped.
  const bool modulate = b.colour != 0xFFFFFFFFu;
  for (int row = 0; row < b.rows; ++row) {
    uint32_t* dst = b.dst + row * b.dstStride;
    const uint32_t* src = b.texels + row * b.texelStride;
    float* depth = Depth ? b.depth + row * b.depthStride : nullptr;
    for (int i = 0; i < b.width; ++i) {
      if constexpr (Depth) {
        // Equal depths pass, and so does a comparison with NaN, because z > depth is then false.
        // The vector paths need CmpNgtF to decide the same way.
        if (b.depthTest && b.z > depth[i]) continue;
      }
      // With a lerp weight the last pixel reads the texel after it, so each row must offer width +
      // 1 readable texels.
      uint32_t c = b.lerp ? px::Lerp(src[i], src[i + 1], b.lerp) : src[i];
      if (modulate) c = px::Modulate(c, b.colour);
      // Tested after the colour is multiplied in, since a faint texel times a faint colour can
      // round to clear. Skipping here also leaves the depth unwritten.
      if ((c >> 24) == 0) continue;
      dst[i] = px::Over(c, dst[i]);
      if constexpr (Depth) {
        if (b.depthWrite) depth[i] = b.z;
      }
    }
  }
}

template <bool Depth>
void SolidBlock(const BlendBlock& b) {
  // The alpha is the same for the whole block, so one test replaces the one per pixel in
  // TexelsBlock.
  if ((b.colour >> 24) == 0) return;
  for (int row = 0; row < b.rows; ++row) {
    uint32_t* dst = b.dst + row * b.dstStride;
    float* depth = Depth ? b.depth + row * b.depthStride : nullptr;
    for (int i = 0; i < b.width; ++i) {
      if constexpr (Depth) {
        if (b.depthTest && b.z > depth[i]) continue;
      }
      dst[i] = px::Over(b.colour, dst[i]);
      if constexpr (Depth) {
        if (b.depthWrite) depth[i] = b.z;
      }
    }
  }
}

// The depth pointer alone picks the version: without a buffer, depthTest and depthWrite have no
// effect.
void Texels(const BlendBlock& b) { b.depth ? TexelsBlock<true>(b) : TexelsBlock<false>(b); }
void Solid(const BlendBlock& b) { b.depth ? SolidBlock<true>(b) : SolidBlock<false>(b); }

void Coverage(const BlendBlock& b) {
  uint32_t ca = b.colour >> 24, rgb = b.colour & 0x00FFFFFFu;
  if (ca == 0) return;
  for (int row = 0; row < b.rows; ++row) {
    uint32_t* dst = b.dst + row * b.dstStride;
    const uint8_t* coverage = b.coverage + row * b.coverageStride;
    for (int i = 0; i < b.width; ++i) {
      uint32_t cov = coverage[i];
      if (cov == 0) continue;
      // Full alpha passes the coverage through; otherwise the two are multiplied and scaled back
      // to a byte: alpha 128 with coverage 128 gives 16384 / 255, which is 64.
      uint32_t a = ca == 255 ? cov : px::Div255(cov * ca);
      dst[i] = px::Over(rgb | a << 24, dst[i]);
    }
  }
}

}  // namespace ref

#ifdef PIXELBLEND_X86

// The wide blenders are compiled for their instructions function by
// function, so the rest of the engine keeps running on any x86-64.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("sse4.1"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("sse4.1")
#endif
namespace sse41 {
using Vec = __m128i;
using VecF = __m128;
constexpr int kLanes = 4;
inline Vec Load(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
inline void Store(void* p, Vec v) { _mm_storeu_si128(static_cast<__m128i*>(p), v); }
inline VecF LoadF(const float* p) { return _mm_loadu_ps(p); }
inline void StoreF(float* p, VecF v) { _mm_storeu_ps(p, v); }
// The first k (1..3) lanes through a little buffer: nothing past the row
// is read or written.
inline Vec LoadPart(const uint32_t* p, int k) {
  // Zeroed so that the lanes past k are clear, the same as what the AVX2 masked load yields.
  uint32_t t[kLanes] = {};
  std::memcpy(t, p, size_t(k) * 4);
  return Load(t);
}
inline void StorePart(uint32_t* p, Vec v, int k) {
  uint32_t t[kLanes];
  Store(t, v);
  std::memcpy(p, t, size_t(k) * 4);
}
inline VecF LoadFPart(const float* p, int k) {
  float t[kLanes] = {};
  std::memcpy(t, p, size_t(k) * 4);
  return LoadF(t);
}
inline void StoreFPart(float* p, VecF v, int k) {
  float t[kLanes];
  StoreF(t, v);
  std::memcpy(p, t, size_t(k) * 4);
}
inline Vec Zero() { return _mm_setzero_si128(); }
inline Vec Set32(uint32_t v) { return _mm_set1_epi32(int(v)); }
inline Vec Set16(uint16_t v) { return _mm_set1_epi16(short(v)); }
inline Vec Set64(uint64_t v) { return _mm_set1_epi64x(int64_t(v)); }
inline VecF SetF(float v) { return _mm_set1_ps(v); }
inline Vec And(Vec a, Vec b) { return _mm_and_si128(a, b); }
inline Vec Or(Vec a, Vec b) { return _mm_or_si128(a, b); }
inline Vec Xor(Vec a, Vec b) { return _mm_xor_si128(a, b); }
inline Vec Not(Vec a) { return _mm_xor_si128(a, _mm_set1_epi32(-1)); }
inline Vec Add16(Vec a, Vec b) { return _mm_add_epi16(a, b); }
inline Vec Sub16(Vec a, Vec b) { return _mm_sub_epi16(a, b); }
inline Vec Srli16(Vec a, int s) { return _mm_srli_epi16(a, s); }
inline Vec Mullo16(Vec a, Vec b) { return _mm_mullo_epi16(a, b); }
// The unsigned high half is needed: a product of two bytes reaches 65025, which a signed lane
// would take as negative. It serves to divide by 255 as ((x + 128) * 257) >> 16; for x = 16384
// that is 4243584 >> 16 = 64.
inline Vec Mulhi16(Vec a, Vec b) { return _mm_mulhi_epu16(a, b); }
inline Vec Srli32(Vec a, int s) { return _mm_srli_epi32(a, s); }
inline Vec CmpEq32(Vec a, Vec b) { return _mm_cmpeq_epi32(a, b); }
inline Vec UnpackLo8(Vec a, Vec b) { return _mm_unpacklo_epi8(a, b); }
inline Vec UnpackHi8(Vec a, Vec b) { return _mm_unpackhi_epi8(a, b); }
// Reads its lanes as signed and clamps them to 0..255, so a lane above 32767 would come out as 0.
inline Vec PackUs16(Vec a, Vec b) { return _mm_packus_epi16(a, b); }
inline Vec Shuffle8(Vec a, Vec m) { return _mm_shuffle_epi8(a, m); }
// Takes b where the mask is set and a elsewhere; swapping the two inverts the choice.
inline Vec Blend(Vec a, Vec b, Vec m) { return _mm_blendv_epi8(a, b, m); }
inline VecF BlendF(VecF a, VecF b, Vec m) { return _mm_blendv_ps(a, b, _mm_castsi128_ps(m)); }
// "Not greater than" rather than "less or equal": the two differ for NaN, and this one agrees with
// the scalar depth test.
inline VecF CmpNgtF(VecF a, VecF b) { return _mm_cmpngt_ps(a, b); }
inline Vec CastI(VecF a) { return _mm_castps_si128(a); }
// One bit for each of the 16 bytes, so all set is 0xFFFF.
inline bool AllSet(Vec m) { return _mm_movemask_epi8(m) == 0xFFFF; }
inline bool NoneSet(Vec m) { return _mm_testz_si128(m, m) != 0; }
inline bool IsZero(Vec v) { return _mm_testz_si128(v, v) != 0; }
// Each pixel's alpha into its four 16-bit lanes (two pixels widened).
inline Vec AlphaSpread() { return _mm_setr_epi8(6, -1, 6, -1, 6, -1, 6, -1, 14, -1, 14, -1, 14, -1, 14, -1); }
// The coverage of four pixels, a byte each; then each spread over its
// pixel's lanes as the pixels are widened (0 and 1, then 2 and 3).
inline Vec LoadCoverage(const uint8_t* p, int k) {
  // Starts at zero so that pixels past k have no coverage. k may be at most 4, the size of the
  // word.
  uint32_t v = 0;
  std::memcpy(&v, p, size_t(k));
  return _mm_cvtsi32_si128(int(v));
}
// An index of -1 writes a zero byte, so coverage 0x80 becomes 0x0080 in all four 16-bit lanes of
// its pixel.
inline Vec CoverageSpreadLo() { return _mm_setr_epi8(0, -1, 0, -1, 0, -1, 0, -1, 1, -1, 1, -1, 1, -1, 1, -1); }
inline Vec CoverageSpreadHi() { return _mm_setr_epi8(2, -1, 2, -1, 2, -1, 2, -1, 3, -1, 3, -1, 3, -1, 3, -1); }
#include "engine/picture/PixelBlendWide.inc"
}  // namespace sse41
#if defined(__clang__)
#pragma clang attribute pop
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC pop_options
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
namespace avx2 {
using Vec = __m256i;
using VecF = __m256;
constexpr int kLanes = 8;
inline Vec Load(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
inline void Store(void* p, Vec v) { _mm256_storeu_si256(static_cast<__m256i*>(p), v); }
inline VecF LoadF(const float* p) { return _mm256_loadu_ps(p); }
inline void StoreF(float* p, VecF v) { _mm256_storeu_ps(p, v); }
// The first k (1..7) lanes; masked lanes are neither read nor written.
inline Vec FirstLanes(int k) { return _mm256_cmpgt_epi32(_mm256_set1_epi32(k), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)); }
// With k = 3 the mask covers lanes 0, 1 and 2; the other five load as zero.
inline Vec LoadPart(const uint32_t* p, int k) { return _mm256_maskload_epi32(reinterpret_cast<const int*>(p), FirstLanes(k)); }
inline void StorePart(uint32_t* p, Vec v, int k) { _mm256_maskstore_epi32(reinterpret_cast<int*>(p), FirstLanes(k), v); }
inline VecF LoadFPart(const float* p, int k) { return _mm256_maskload_ps(p, FirstLanes(k)); }
inline void StoreFPart(float* p, VecF v, int k) { _mm256_maskstore_ps(p, FirstLanes(k), v); }
inline Vec Zero() { return _mm256_setzero_si256(); }
inline Vec Set32(uint32_t v) { return _mm256_set1_epi32(int(v)); }
inline Vec Set16(uint16_t v) { return _mm256_set1_epi16(short(v)); }
inline Vec Set64(uint64_t v) { return _mm256_set1_epi64x(int64_t(v)); }
inline VecF SetF(float v) { return _mm256_set1_ps(v); }
inline Vec And(Vec a, Vec b) { return _mm256_and_si256(a, b); }
inline Vec Or(Vec a, Vec b) { return _mm256_or_si256(a, b); }
inline Vec Xor(Vec a, Vec b) { return _mm256_xor_si256(a, b); }
inline Vec Not(Vec a) { return _mm256_xor_si256(a, _mm256_set1_epi32(-1)); }
inline Vec Add16(Vec a, Vec b) { return _mm256_add_epi16(a, b); }
inline Vec Sub16(Vec a, Vec b) { return _mm256_sub_epi16(a, b); }
inline Vec Srli16(Vec a, int s) { return _mm256_srli_epi16(a, s); }
inline Vec Mullo16(Vec a, Vec b) { return _mm256_mullo_epi16(a, b); }
inline Vec Mulhi16(Vec a, Vec b) { return _mm256_mulhi_epu16(a, b); }
inline Vec Srli32(Vec a, int s) { return _mm256_srli_epi32(a, s); }
inline Vec CmpEq32(Vec a, Vec b) { return _mm256_cmpeq_epi32(a, b); }
// In-lane, as the 128-bit forms: pixels 0, 1, 4, 5 then 2, 3, 6, 7, and
// PackUs16 puts them back in order.
inline Vec UnpackLo8(Vec a, Vec b) { return _mm256_unpacklo_epi8(a, b); }
inline Vec UnpackHi8(Vec a, Vec b) { return _mm256_unpackhi_epi8(a, b); }
inline Vec PackUs16(Vec a, Vec b) { return _mm256_packus_epi16(a, b); }
// Indices count within each 128-bit half, which is why the spread tables below give both halves a
// pattern of 0 to 15.
inline Vec Shuffle8(Vec a, Vec m) { return _mm256_shuffle_epi8(a, m); }
inline Vec Blend(Vec a, Vec b, Vec m) { return _mm256_blendv_epi8(a, b, m); }
inline VecF BlendF(VecF a, VecF b, Vec m) { return _mm256_blendv_ps(a, b, _mm256_castsi256_ps(m)); }
// The unordered form is true for NaN, as in the SSE version and the scalar test.
inline VecF CmpNgtF(VecF a, VecF b) { return _mm256_cmp_ps(a, b, _CMP_NGT_UQ); }
inline Vec CastI(VecF a) { return _mm256_castps_si256(a); }
// 32 bytes give 32 bits, and all of them set is -1 as an int.
inline bool AllSet(Vec m) { return _mm256_movemask_epi8(m) == -1; }
inline bool NoneSet(Vec m) { return _mm256_testz_si256(m, m) != 0; }
inline bool IsZero(Vec v) { return _mm256_testz_si256(v, v) != 0; }
inline Vec AlphaSpread() {
  // A widened pixel takes 8 bytes with its alpha in the last 16-bit lane: bytes 6 and 14 for the
  // two pixels of a half.
  return _mm256_setr_epi8(6, -1, 6, -1, 6, -1, 6, -1, 14, -1, 14, -1, 14, -1, 14, -1,  //
                          6, -1, 6, -1, 6, -1, 6, -1, 14, -1, 14, -1, 14, -1, 14, -1);
}
// Eight coverage bytes in both halves; widened pixels come as 0, 1 | 4, 5
// and 2, 3 | 6, 7.
inline Vec LoadCoverage(const uint8_t* p, int k) {
  uint64_t v = 0;
  std::memcpy(&v, p, size_t(k));
  // Both halves get all eight bytes because Shuffle8 cannot fetch across the middle: the upper
  // half needs bytes 4 to 7 within its own reach.
  return _mm256_set1_epi64x(int64_t(v));
}
inline Vec CoverageSpreadLo() {
  // The upper half takes bytes 4 and 5, not 2 and 3, to match the pixels that UnpackLo8 puts
  // there.
  return _mm256_setr_epi8(0, -1, 0, -1, 0, -1, 0, -1, 1, -1, 1, -1, 1, -1, 1, -1,  //
                          4, -1, 4, -1, 4, -1, 4, -1, 5, -1, 5, -1, 5, -1, 5, -1);
}
inline Vec CoverageSpreadHi() {
  return _mm256_setr_epi8(2, -1, 2, -1, 2, -1, 2, -1, 3, -1, 3, -1, 3, -1, 3, -1,  //
                          6, -1, 6, -1, 6, -1, 6, -1, 7, -1, 7, -1, 7, -1, 7, -1);
}
#include "engine/picture/PixelBlendWide.inc"
}  // namespace avx2
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif  // PIXELBLEND_X86

// The entries follow the member order texels, solid, coverage. All three have one function type,
// so a mix-up would compile without complaint.
const PixelBlend kReference{ref::Texels, ref::Solid, ref::Coverage};
#ifdef PIXELBLEND_X86
const PixelBlend kSse41{sse41::Texels, sse41::Solid, sse41::CoverageBlock};
const PixelBlend kAvx2{avx2::Texels, avx2::Solid, avx2::CoverageBlock};
#endif

SimdLevel Detect() {
#ifdef PIXELBLEND_X86
  // Fills in the processor data that the checks below read. It is called explicitly because this
  // can run from another file's global initialiser, before the start-up code that would otherwise
  // do it.
  __builtin_cpu_init();
  // Widest first, as a machine with AVX2 has SSE4.1 as well.
  if (__builtin_cpu_supports("avx2")) return SimdLevel::AVX2;
  if (__builtin_cpu_supports("sse4.1")) return SimdLevel::SSE41;
#endif
#ifdef __SSE2__
  return SimdLevel::SSE2;
#else
  return SimdLevel::None;
#endif
}

}  // namespace

SimdLevel PixelBlend::MachineLevel() {
  // Worked out on the first call and kept. Being local to the function, it is ready even when a
  // global elsewhere is initialised from it.
  static const SimdLevel level = Detect();
  return level;
}

const PixelBlend& PixelBlend::For(SimdLevel level) {
  // Relies on SimdLevel being declared from narrowest to widest: asking for AVX2 on a machine that
  // stops at SSE41 gives SSE41.
  if (level > MachineLevel()) level = MachineLevel();
#ifdef PIXELBLEND_X86
  if (level == SimdLevel::AVX2) return kAvx2;
  if (level == SimdLevel::SSE41) return kSse41;
#endif
  // None and SSE2 end up here, as does every level in a build for another processor family.
  return kReference;
}

}  // namespace engine
