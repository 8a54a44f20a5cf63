#include "engine/picture/RenderTarget.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/picture/Texture2D.h"
#include "engine/picture/TextureSampler.h"

namespace engine {

RenderTarget::RenderTarget(int width, int height, bool depth) {
  if (width < 1 || height < 1 || width > Texture2D::kMaxSize || height > Texture2D::kMaxSize) {
    Log::Error("RenderTarget: bad size " + std::to_string(width) + "x" + std::to_string(height));
    width = height = 1;
  }
  width_ = width;
  height_ = height;
  color_.assign(size_t(width) * height, 0u);
  if (depth) depth_.assign(size_t(width) * height, 1.0f);
}

void RenderTarget::Clear(Color32 colour, float depth) {
  std::fill(color_.begin(), color_.end(), px::Pack(colour));
  ClearDepth(depth);
}

void RenderTarget::ClearDepth(float depth) { std::fill(depth_.begin(), depth_.end(), depth); }

Color32 RenderTarget::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32(0, 0, 0, 0);
  return px::Unpack(color_[size_t(y) * width_ + x]);
}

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
      for (int i = 0; i < w; ++i) o[i] = px::Unpack(in[i] | 0xFF000000u);
    } else {
      std::memcpy(static_cast<void*>(o), in, size_t(w) * 4);
    }
  }
  return true;
}

std::vector<Color32> RenderTarget::ReadAll() const {
  std::vector<Color32> out(color_.size());
  if (!out.empty()) std::memcpy(static_cast<void*>(out.data()), color_.data(), out.size() * 4);
  return out;
}

}  // namespace engine
