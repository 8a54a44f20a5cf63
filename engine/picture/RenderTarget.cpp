/*
 * Holds the packed pixels and optional depth that drawing writes to, and copies blocks of them out
 * to textures. A target either owns its buffers or is a band, borrowing colour memory and a depth
 * vector from its caller. Access goes through colour_ and depthOrigin_, so they must be set again
 * whenever the owned vectors are reallocated or copied; Point() does that for owners.
 */
#include "engine/picture/RenderTarget.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/picture/Texture2D.h"
#include "engine/picture/TextureSampler.h"

namespace engine {

RenderTarget::RenderTarget(int width, int height, bool depth) {
  // One bad dimension resets both: 800x0 becomes 1x1.
  if (width < 1 || height < 1 || width > Texture2D::kMaxSize || height > Texture2D::kMaxSize) {
    Log::Error("RenderTarget: bad size " + std::to_string(width) + "x" + std::to_string(height));
    width = height = 1;
  }
  width_ = width;
  height_ = height;
  color_.assign(pixelCount(), 0u);
  if (depth) depth_.assign(pixelCount(), 1.0f);
  Point();
}

// A band keeps whole-target coordinates but stores depth only for rows y0 to y1, y1 excluded. The
// caller's colour memory and depth vector must outlive it, and resizing the vector later would
// leave depthOrigin_ dangling.
RenderTarget::RenderTarget(uint32_t* colour, int width, int height, int y0, int y1, std::vector<float>& depth) {
  width_ = width;
  height_ = height;
  y0 = std::clamp(y0, 0, height_);
  y1 = std::clamp(y1, y0, height_);
  size_t n = size_t(y1 - y0) * size_t(width_);
  // Grows only, so a reused vector keeps its old depths and new entries start at 0, not 1.
  if (depth.size() < n) depth.resize(n);
  colour_ = colour;
  // Shifted back so that index y * width_ + x works unchanged: with y0 = 100 and width 640 the
  // origin lies 64000 floats before the data, and row 100 lands on entry 0. Integer arithmetic
  // avoids forming an out-of-range pointer.
  depthOrigin_ = reinterpret_cast<uintptr_t>(depth.data()) - uintptr_t(y0) * uintptr_t(width_) * sizeof(float);
  hasDepth_ = true;
}

void RenderTarget::Point() {
  colour_ = color_.data();
  depthOrigin_ = reinterpret_cast<uintptr_t>(depth_.data());
  hasDepth_ = !depth_.empty() || bands_;
}

RenderTarget& RenderTarget::operator=(const RenderTarget& o) {
  if (this == &o) return *this;
  width_ = o.width_;
  height_ = o.height_;
  // An owner's pixels are copied and repointed, since taking o.colour_ would alias the other
  // target's memory.
  if (o.colour_ == o.color_.data()) {
    color_ = o.color_;
    depth_ = o.depth_;
    Point();
  } else {  // a band: another band of the same rows
    color_.clear();
    depth_.clear();
    colour_ = o.colour_;
    depthOrigin_ = o.depthOrigin_;
    hasDepth_ = o.hasDepth_;
  }
  bands_ = o.bands_;
  return *this;
}

RenderTarget& RenderTarget::operator=(RenderTarget&& o) noexcept {
  if (this == &o) return *this;
  width_ = o.width_;
  height_ = o.height_;
  color_ = std::move(o.color_);  // the buffers move, and what points into them stays right
  depth_ = std::move(o.depth_);
  colour_ = o.colour_;
  depthOrigin_ = o.depthOrigin_;
  hasDepth_ = o.hasDepth_;
  bands_ = o.bands_;
  // The buffers now belong here, so the source must not keep pointers into them.
  o.width_ = o.height_ = 0;
  o.colour_ = nullptr;
  o.depthOrigin_ = 0;
  o.hasDepth_ = false;
  return *this;
}

void RenderTarget::SetDepth(DepthBuffer d) {
  if (colour_ != color_.data()) return;  // a band
  bands_ = d == DepthBuffer::Bands;
  // Nothing is reallocated when storage already matches, so asking for Whole twice keeps the
  // stored depths.
  if ((d == DepthBuffer::Whole) != !depth_.empty()) {
    if (d == DepthBuffer::Whole) depth_.assign(pixelCount(), 1.0f);
    else std::vector<float>().swap(depth_);
  }
  Point();
}

void RenderTarget::Clear(Color32 colour, float depth) {
  std::fill(colour_, colour_ + pixelCount(), px::Pack(colour));
  ClearDepth(depth);
}

// Fills owned depth only; a band's borrowed vector is left untouched.
void RenderTarget::ClearDepth(float depth) { std::fill(depth_.begin(), depth_.end(), depth); }

Color32 RenderTarget::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32(0, 0, 0, 0);
  return px::Unpack(colour_[size_t(y) * width_ + x]);
}

// The origin is floored and the size rounded. Clipping moves both sides together: source x = -3,
// width 10, dstX = 0 copies 7 columns to dstX = 3.
bool RenderTarget::ReadPixels(Rect source, Texture2D& dst, int dstX, int dstY) const {
  int sx = int(std::floor(px::Tame(source.x))), sy = int(std::floor(px::Tame(source.y)));
  int w = int(std::lround(px::Tame(source.width))), h = int(std::lround(px::Tame(source.height)));
  // Clip against the source, then against the destination.
  if (sx < 0) { w += sx; dstX -= sx; sx = 0; }
  if (sy < 0) { h += sy; dstY -= sy; sy = 0; }
  w = std::min(w, width_ - sx);
  h = std::min(h, height_ - sy);
  if (dstX < 0) { w += dstX; sx -= dstX; dstX = 0; }
  if (dstY < 0) { h += dstY; sy -= dstY; dstY = 0; }
  w = std::min(w, dst.width() - dstX);
  h = std::min(h, dst.height() - dstY);
  if (w <= 0 || h <= 0) {
    Log::Warning("RenderTarget::ReadPixels: the block lies outside the target or the texture");
    return false;
  }
  bool opaque = dst.format() == TextureFormat::RGB24;
  Color32* out = dst.mutableData();
  for (int j = 0; j < h; ++j) {
    const uint32_t* in = row(sy + j) + sx;
    Color32* o = out + size_t(dstY + j) * dst.width() + dstX;
    if (opaque) {
      // RGB24 has no alpha, so it is forced to 255.
      for (int i = 0; i < w; ++i) o[i] = px::Unpack(in[i] | 0xFF000000u);
    } else {
      std::memcpy(static_cast<void*>(o), in, size_t(w) * 4);
    }
  }
  return true;
}

std::vector<Color32> RenderTarget::ReadAll() const {
  std::vector<Color32> out(pixelCount());
  // A moved-from target has a null colour_, which memcpy must not be given even for zero bytes.
  if (!out.empty()) std::memcpy(static_cast<void*>(out.data()), colour_, out.size() * 4);
  return out;
}

}  // namespace engine
