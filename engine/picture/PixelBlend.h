#pragma once
// The blenders behind the rasteriser's commonest draws: texels laid
// one to a pixel (sprites and interface pictures at whole pixels, not
// scaled), one colour over a row (panels) and a colour through coverage
// (text). Each comes as a one-pixel-at-a-time reference and in the vector
// widths a machine may have, picked at run time; all give the same bits.
#include <cstddef>
#include <cstdint>

#include "engine/picture/Texture2D.h"

namespace engine {

// Vector instructions, narrowest first.
enum class SimdLevel { None, SSE2, SSE41, AVX2 };

// A block of `width` x `rows` pixels to blend into. Strides count pixels
// (bytes of coverage) from one row to the next.
struct BlendBlock {
  uint32_t* dst = nullptr;
  std::ptrdiff_t dstStride = 0;
  float* depth = nullptr;  // null: the depth buffer takes no part
  std::ptrdiff_t depthStride = 0;
  int width = 0, rows = 1;
  // Texel blocks: one texel to a pixel; with a `lerp` weight (1..256)
  // each is first blended with the one after it, as a picture a fraction
  // of a pixel off its texels samples them (px::Lerp).
  const uint32_t* texels = nullptr;
  std::ptrdiff_t texelStride = 0;
  uint32_t lerp = 0;
  // Where each texel row shows, when known (runs[row], in the texture's
  // columns, the block's first texel being column runColumn): the wide
  // blenders skip what is clear and copy opaque texels that nothing
  // changes (white, no depth), which blend to themselves.
  const TexelRun* runs = nullptr;
  int runColumn = 0;
  // Coverage blocks: one byte to a pixel.
  const uint8_t* coverage = nullptr;
  std::ptrdiff_t coverageStride = 0;
  // Multiplies the texels (white leaves them); the colour itself for
  // solid and coverage blocks.
  uint32_t colour = 0xFFFFFFFFu;
  float z = 0;
  bool depthTest = false;  // passes when z <= stored depth
  bool depthWrite = false;
};

class PixelBlend {
 public:
  using BlockFn = void (*)(const BlendBlock&);
  // Straight-alpha "over" of the texels times the colour. Fully clear
  // results are dropped, depth and all.
  BlockFn texels;
  // The colour over every pixel, by the same rule.
  BlockFn solid;
  // The colour, its alpha times the coverage, over every pixel; no depth.
  BlockFn coverage;

  // The blenders of a level; a level the machine lacks gets the widest
  // below it that it has (None and SSE2 get the reference).
  static const PixelBlend& For(SimdLevel level);
  // The widest level this machine runs.
  static SimdLevel MachineLevel();
};

}  // namespace engine
