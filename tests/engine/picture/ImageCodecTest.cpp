/*
 * Checks that textures survive encoding to PNG, that PNG and JPEG images load the right way up,
 * and that bad bytes change nothing. Texture row 0 is the bottom row while image files start at
 * the top, so the tests mark a corner or colour the halves to reveal a flip. Expected data comes
 * from libpng and libjpeg called directly, which keeps an error shared by the engine's encoder and
 * decoder from cancelling itself out. The broken inputs are made by editing or cutting valid
 * files.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>
#include <png.h>

#include "engine/picture/ImageCodec.h"
#include "engine/picture/Texture2D.h"

using namespace engine;

namespace {

// Reads a PNG with libpng's own simple reader: rows come top first, as in
// the file, independent of our decoder.
std::vector<uint8_t> FileOrderRgba(const std::vector<uint8_t>& png, int& w, int& h) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, png.data(), png.size())) return {};
  // The format has to be set before the buffer is sized, because PNG_IMAGE_SIZE depends on it.
  // Asking for RGBA makes libpng fill in alpha 255 for files that have none.
  img.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> out(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, out.data(), 0, nullptr)) return {};
  w = int(img.width);
  h = int(img.height);
  return out;
}

// A small JPEG: the top half red, the bottom half blue (file order).
std::vector<uint8_t> MakeJpeg(int w, int h) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  // The error handler must be in place before the compressor is created, since creation can
  // already report errors.
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  // Starting from a null buffer, libjpeg allocates the memory itself and leaves it to the caller.
  // The pointer and size are final only after jpeg_finish_compress, so the bytes are copied after
  // that call and then freed.
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = JDIMENSION(w);
  c.image_height = JDIMENSION(h);
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 95, TRUE);
  jpeg_start_compress(&c, TRUE);
  std::vector<uint8_t> row(size_t(w) * 3);
  while (c.next_scanline < c.image_height) {
    bool top = c.next_scanline < c.image_height / 2;
    for (int x = 0; x < w; ++x) {
      row[size_t(x) * 3 + 0] = top ? 255 : 0;
      row[size_t(x) * 3 + 1] = 0;
      row[size_t(x) * 3 + 2] = top ? 0 : 255;
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  std::vector<uint8_t> out(mem, mem + size);
  jpeg_destroy_compress(&c);
  std::free(mem);
  return out;
}

// The CRC-32 that PNG chunks carry, worked out bit by bit. The subtraction turns the lowest bit
// into a mask of all ones or all zeros, so the polynomial is applied without a branch.
uint32_t Crc(const uint8_t* p, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// Writes the highest byte first, as PNG stores its numbers: 10000 becomes 00 00 27 10 in hex.
void Put32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v >> 24);
  p[1] = uint8_t(v >> 16);
  p[2] = uint8_t(v >> 8);
  p[3] = uint8_t(v);
}

// Red grows with x and green with y, so swapped axes or rows show up. At the sizes used here no
// value passes 255.
Texture2D Pattern(int w, int h, TextureFormat f) {
  Texture2D t(w, h, f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t.SetPixel32(x, y, {uint8_t(x * 40), uint8_t(y * 60), 7, uint8_t(100 + x + y)});
  t.SetPixel32(0, h - 1, {250, 1, 2, 200});  // the top-left corner stands out
  return t;
}

}  // namespace

TEST(ImageCodec, PngRoundTripKeepsPixelsAndRowOrder) {
  for (TextureFormat f : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
    Texture2D src = Pattern(5, 3, f);
    std::vector<uint8_t> png = src.EncodeToPNG();
    // The 8-byte signature and the 25-byte IHDR chunk make 33 bytes, and image data must follow.
    ASSERT_GT(png.size(), 33u);
    // Offset 25 is signature 8, chunk length 4, type 4, width 4, height 4 and bit depth 1.
    EXPECT_EQ(png[25], f == TextureFormat::RGBA32 ? 6 : 2);  // IHDR colour type: RGBA or RGB

    // The file's first row is the texture's top row.
    int w = 0, h = 0;
    std::vector<uint8_t> rgba = FileOrderRgba(png, w, h);
    ASSERT_EQ(w, 5);
    ASSERT_EQ(h, 3);
    EXPECT_EQ(rgba[0], 250);
    // RGB24 stores no alpha, so the 200 of the pattern is gone and the pixel reads as opaque.
    EXPECT_EQ(rgba[3], f == TextureFormat::RGBA32 ? 200 : 255);

    // Decoding into another texture takes the image's size and format.
    Texture2D dst(1, 1, f == TextureFormat::RGBA32 ? TextureFormat::RGB24 : TextureFormat::RGBA32);
    uint64_t v = dst.version();
    ASSERT_TRUE(dst.LoadImage(png));
    EXPECT_EQ(dst.width(), 5);
    EXPECT_EQ(dst.height(), 3);
    EXPECT_EQ(dst.format(), f);
    EXPECT_GT(dst.version(), v);
    EXPECT_EQ(dst.GetPixels32(), src.GetPixels32());
    EXPECT_EQ(dst.GetPixel32(0, 2), src.GetPixel32(0, 2));
  }
}

TEST(ImageCodec, JpegDecodesAsRgbWithTheTopRowOnTop) {
  std::vector<uint8_t> jpg = MakeJpeg(16, 8);
  EXPECT_EQ(ImageCodec::Detect(jpg), ImageCodec::Kind::JPEG);
  Texture2D t(2, 2, TextureFormat::RGBA32);
  ASSERT_TRUE(t.LoadImage(jpg));
  EXPECT_EQ(t.width(), 16);
  EXPECT_EQ(t.height(), 8);
  EXPECT_EQ(t.format(), TextureFormat::RGB24);
  // Row 7 is the top of the 8 rows and must be red. JPEG is lossy, so the colours are compared
  // with limits, not exact values.
  Color32 top = t.GetPixel32(8, 7), bottom = t.GetPixel32(8, 0);
  EXPECT_GT(top.r, 200);
  EXPECT_LT(top.b, 60);
  EXPECT_GT(bottom.b, 200);
  EXPECT_LT(bottom.r, 60);
  EXPECT_EQ(top.a, 255);
}

TEST(ImageCodec, BadBytesLeaveTheTextureUnchanged) {
  std::vector<uint8_t> png = Pattern(4, 4, TextureFormat::RGBA32).EncodeToPNG();
  std::vector<uint8_t> jpg = MakeJpeg(32, 32);
  std::vector<uint8_t> pngHead(png.begin(), png.begin() + 8), jpgHead(jpg.begin(), jpg.begin() + 3);
  auto with = [](std::vector<uint8_t> head, std::vector<uint8_t> tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  std::vector<uint8_t> badCrc = png;
  // Bytes 29 to 32 hold the checksum of IHDR, so flipping one of them makes it disagree with the
  // header.
  badCrc[30] ^= 0xFF;  // inside IHDR
  // A header claiming 10000 x 10000 with a valid checksum.
  std::vector<uint8_t> huge = png;
  Put32(&huge[16], 10000);
  Put32(&huge[20], 10000);
  // The checksum covers the chunk's type and data, 4 + 13 = 17 bytes from offset 12, and has to be
  // computed after the new sizes are written. With it valid, the size itself is left as the reason
  // to refuse.
  Put32(&huge[29], Crc(&huge[12], 17));

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'c', 'a', 't'}},
      {"png signature then junk", with(pngHead, std::vector<uint8_t>(64, 0x5A))},
      {"truncated png", std::vector<uint8_t>(png.begin(), png.begin() + long(png.size() / 2))},
      {"png with a broken header", badCrc},
      {"png too large", huge},
      {"jpeg signature then junk", with(jpgHead, std::vector<uint8_t>(64, 0x5A))},
      {"truncated jpeg", std::vector<uint8_t>(jpg.begin(), jpg.begin() + long(jpg.size() / 2))},
  };
  // The cut files begin with a valid header, so decoding can get under way before it fails; even
  // then size, format, pixels and version must stay as they were.
  for (const Case& c : cases) {
    Texture2D t = Pattern(3, 2, TextureFormat::RGBA32);
    auto before = t.GetPixels32();
    uint64_t v = t.version();
    EXPECT_FALSE(t.LoadImage(c.bytes)) << c.what;
    EXPECT_EQ(t.width(), 3) << c.what;
    EXPECT_EQ(t.height(), 2) << c.what;
    EXPECT_EQ(t.format(), TextureFormat::RGBA32) << c.what;
    EXPECT_EQ(t.GetPixels32(), before) << c.what;
    EXPECT_EQ(t.version(), v) << c.what;
  }
}
