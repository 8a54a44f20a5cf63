#pragma once
// PNG encoding and PNG/JPEG decoding. Pixel arrays are bottom row first,
// as textures keep them; the files store the top row first.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Texture2D;

struct DecodedImage {
  int width = 0, height = 0;
  bool hasAlpha = false;         // PNG with an alpha channel or transparency
  std::vector<Color32> pixels;   // width*height, bottom row first
};

class ImageCodec {
 public:
  enum class Kind { Unknown, PNG, JPEG };
  static Kind Detect(std::span<const uint8_t> bytes);

  // False (with a log line and `out` untouched) on bad or oversized data;
  // images larger than Texture2D::kMaxSize on a side are refused.
  static bool Decode(std::span<const uint8_t> bytes, DecodedImage& out);
  // Decode into `texture`, taking the image's size and format (PNG with
  // alpha: RGBA32, otherwise RGB24) and applying it.
  static bool LoadImage(Texture2D& texture, std::span<const uint8_t> bytes);
  // A PNG's size and whether it has alpha, from its header alone; false on
  // a bad header or for anything but a PNG.
  static bool PeekPng(std::span<const uint8_t> bytes, int& width, int& height, bool& hasAlpha);

  static std::vector<uint8_t> EncodePNG(const Texture2D& texture);
  // Any bottom-up RGBA8 buffer (render targets, screenshots); `alpha`
  // false writes 3 channels.
  static std::vector<uint8_t> EncodePNG(int width, int height, const Color32* pixels, bool alpha);
};

}  // namespace engine
