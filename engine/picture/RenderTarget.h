#pragma once
// A surface the rasteriser draws into: RGBA8 colour (packed words, red in
// the low byte), rows from the bottom up, and an optional float depth
// buffer where smaller is nearer. A band of a target draws some of its rows
// on one thread with a depth buffer of its own.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Texture2D;

// A drawn target's depth: a buffer of its own, or one lent to each band
// drawn from it while it is drawn (the target keeping none between them).
enum class DepthBuffer { Whole, Bands };

class RenderTarget {
 public:
  // A size outside 1..8192 is logged and becomes 1x1.
  RenderTarget(int width, int height, bool depth = true);
  // Rows [y0, y1) of `of` (kept inside it) to draw on one thread: its
  // colour, and a depth of their own in `depth`, grown as needed and
  // holding whatever it held. Nothing outside those rows may be touched
  // through it, and `of` must outlive it.
  RenderTarget(RenderTarget& of, int y0, int y1, std::vector<float>& depth)
      : RenderTarget(of.colour_, of.width_, of.height_, y0, y1, depth) {}
  // The same over `colour`, width x height pixels held elsewhere.
  RenderTarget(uint32_t* colour, int width, int height, int y0, int y1, std::vector<float>& depth);
  RenderTarget(const RenderTarget& o) { *this = o; }
  RenderTarget& operator=(const RenderTarget& o);
  RenderTarget(RenderTarget&& o) noexcept { *this = std::move(o); }
  RenderTarget& operator=(RenderTarget&& o) noexcept;
  static std::shared_ptr<RenderTarget> Create(int width, int height, bool depth = true) {
    return std::make_shared<RenderTarget>(width, height, depth);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  // Drawn with depth: a band's depthRow() always works, a target's only
  // when its depth is Whole.
  bool hasDepth() const { return hasDepth_; }
  // A Whole buffer comes all 1; Bands lets go of one. Not on bands.
  void SetDepth(DepthBuffer d);

  void Clear(Color32 colour, float depth = 1.0f);
  void Clear(Color colour, float depth = 1.0f) { Clear(Color32::From(colour), depth); }
  void ClearDepth(float depth = 1.0f);

  Color32 GetPixel(int x, int y) const;
  uint32_t* row(int y) { return colour_ + size_t(y) * width_; }
  const uint32_t* row(int y) const { return colour_ + size_t(y) * width_; }
  float* depthRow(int y) { return reinterpret_cast<float*>(depthOrigin_) + size_t(y) * width_; }
  const uint32_t* data() const { return colour_; }
  const Color32* pixels() const { return reinterpret_cast<const Color32*>(colour_); }
  // The whole depth buffer; null without one, and on a band.
  const float* depth() const { return depth_.empty() ? nullptr : depth_.data(); }

  // Copies the block (x, y, w, h) of this target (y = 0 the bottom row) into
  // `dst` with its lower-left corner at (dstX, dstY). Parts falling outside
  // either are skipped. An RGB24 texture keeps alpha 255. Does not apply.
  // False when nothing at all could be copied.
  bool ReadPixels(Rect source, Texture2D& dst, int dstX, int dstY) const;
  // Every pixel as RGBA bytes, bottom row first.
  std::vector<Color32> ReadAll() const;

 private:
  size_t pixelCount() const { return size_t(width_) * size_t(height_); }
  void Point();

  int width_ = 0, height_ = 0;
  std::vector<uint32_t> color_;  // empty on a band, which draws into another's
  std::vector<float> depth_;
  uint32_t* colour_ = nullptr;
  // Where row 0's depth would lie, as a number: a band's buffer holds only
  // its own rows, and finding a row costs it no more than a whole one.
  uintptr_t depthOrigin_ = 0;
  bool hasDepth_ = false;
  bool bands_ = false;  // DepthBuffer::Bands
};

}  // namespace engine
