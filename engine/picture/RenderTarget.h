#pragma once
// A surface the rasteriser draws into: RGBA8 colour (packed words, red in
// the low byte), rows from the bottom up, and an optional float depth
// buffer where smaller is nearer.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Texture2D;

class RenderTarget {
 public:
  // A size outside 1..8192 is logged and becomes 1x1.
  RenderTarget(int width, int height, bool depth = true);
  static std::shared_ptr<RenderTarget> Create(int width, int height, bool depth = true) {
    return std::make_shared<RenderTarget>(width, height, depth);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  bool hasDepth() const { return !depth_.empty(); }

  void Clear(Color32 colour, float depth = 1.0f);
  void Clear(Color colour, float depth = 1.0f) { Clear(Color32::From(colour), depth); }
  void ClearDepth(float depth = 1.0f);

  Color32 GetPixel(int x, int y) const;
  uint32_t* row(int y) { return color_.data() + size_t(y) * width_; }
  const uint32_t* row(int y) const { return color_.data() + size_t(y) * width_; }
  float* depthRow(int y) { return depth_.data() + size_t(y) * width_; }
  const uint32_t* data() const { return color_.data(); }
  const Color32* pixels() const { return reinterpret_cast<const Color32*>(color_.data()); }
  const float* depth() const { return depth_.empty() ? nullptr : depth_.data(); }

  // Copies the block (x, y, w, h) of this target (y = 0 the bottom row) into
  // `dst` with its lower-left corner at (dstX, dstY). Parts falling outside
  // either are skipped. An RGB24 texture keeps alpha 255. Does not apply.
  // False when nothing at all could be copied.
  bool ReadPixels(Rect source, Texture2D& dst, int dstX, int dstY) const;
  // Every pixel as RGBA bytes, bottom row first.
  std::vector<Color32> ReadAll() const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> color_;
  std::vector<float> depth_;
};

}  // namespace engine
