#pragma once
// The row blenders behind the rasteriser's commonest draws: texels laid
// one to a pixel (sprites and interface pictures at whole pixels, not
// scaled), one colour over a row (panels) and a colour through coverage
// (text). Each comes as a one-pixel-at-a-time reference and in the vector
// widths a machine may have, picked at run time; all give the same bits.
#include <cstdint>

namespace engine {

// Vector instructions, narrowest first.
enum class SimdLevel { None, SSE2, SSE41, AVX2 };

// One row of `n` pixels to blend into.
struct BlendRow {
  uint32_t* dst = nullptr;
  float* depth = nullptr;             // null: the depth buffer takes no part
  int n = 0;
  const uint32_t* texels = nullptr;   // texel rows: one per pixel
  const uint8_t* coverage = nullptr;  // coverage rows: one per pixel
  // Multiplies the texels (white leaves them); the colour itself for
  // solid and coverage rows.
  uint32_t colour = 0xFFFFFFFFu;
  float z = 0;
  bool depthTest = false;             // passes when z <= stored depth
  bool depthWrite = false;
  // Texel rows: [solidFrom, solidTo) are opaque texels that nothing
  // changes (white, no depth), which blend to themselves: the wide
  // blenders copy them.
  int solidFrom = 0, solidTo = 0;
};

class PixelBlend {
 public:
  using RowFn = void (*)(const BlendRow&);
  // Straight-alpha "over" of the texels times the colour. Fully clear
  // results are dropped, depth and all.
  RowFn texels;
  // The colour over every pixel, by the same rule.
  RowFn solid;
  // The colour, its alpha times the coverage, over every pixel; no depth.
  RowFn coverage;

  // The blenders of a level; a level the machine lacks gets the widest
  // below it that it has (None and SSE2 get the reference).
  static const PixelBlend& For(SimdLevel level);
  // The widest level this machine runs.
  static SimdLevel MachineLevel();
};

}  // namespace engine
