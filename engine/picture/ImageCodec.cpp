/*
 * Turns PNG and JPEG bytes into RGBA pixels stored bottom row first, and such pixels back into PNG
 * bytes. Decode picks the format from the leading bytes; each decoder reads the header, checks the
 * size, allocates the pixels and then lets the library write straight into them through flipped
 * row addresses. The state shared with a library's callbacks lives in PngIo or JpegError, which
 * has to outlast the library handle that points to it. A result is handed over once the whole
 * image has been read, so a failure halfway leaves the caller's data alone.
 */
#include "engine/picture/ImageCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

#include "engine/base/Log.h"
#include "engine/picture/Texture2D.h"

// Both libraries report errors by longjmp. Every setjmp below sits in a
// small function whose frame holds only plain data, and the longjmp only
// ever unwinds library frames back into it, so no C++ destructor is skipped.

namespace engine {
namespace {

// Measured on a 1024x1024 page: one "up" filter and level 3 encode four
// times faster than libpng's defaults (all filters, level 6) and decode
// twice as fast, for files about a quarter larger.
constexpr int kPngLevel = 3;

// A side of 0 is refused as well, so code past this check has at least one row and one column.
bool TooBig(uint32_t w, uint32_t h) {
  return w == 0 || h == 0 || w > uint32_t(Texture2D::kMaxSize) || h > uint32_t(Texture2D::kMaxSize);
}

// ---- PNG ----

struct PngIo {
  const uint8_t* data = nullptr;
  size_t size = 0, pos = 0;
  std::vector<uint8_t>* out = nullptr;
  char message[160] = {0};
};

// libpng does not expect its error handler to return. The text is copied into PngIo first, so that
// the caller can log it after the jump.
void PngError(png_structp png, png_const_charp msg) {
  auto* io = static_cast<PngIo*>(png_get_error_ptr(png));
  std::snprintf(io->message, sizeof io->message, "%s", msg ? msg : "?");
  png_longjmp(png, 1);
}
void PngWarning(png_structp, png_const_charp) {}

void PngRead(png_structp png, png_bytep out, png_size_t n) {
  auto* io = static_cast<PngIo*>(png_get_io_ptr(png));
  // pos stays at or below size, so the subtraction cannot wrap, whereas pos + n could overflow.
  if (n > io->size - io->pos) png_error(png, "file is truncated");
  std::memcpy(out, io->data + io->pos, n);
  io->pos += n;
}

void PngWrite(png_structp png, png_bytep in, png_size_t n) {
  auto* io = static_cast<PngIo*>(png_get_io_ptr(png));
  bool ok = true;
  // An exception must not travel through the library's C frames. It is caught here, and png_error
  // is called after the handler has ended, since jumping out of a catch block would skip the
  // exception's own clean-up.
  try {
    io->out->insert(io->out->end(), in, in + n);
  } catch (...) {
    ok = false;
  }
  if (!ok) png_error(png, "out of memory");
}
void PngFlush(png_structp) {}

// Owns the library's read or write state for one image.
class PngHandles {
 public:
  PngHandles(bool write, PngIo* io) : write_(write) {
    png = write ? png_create_write_struct(PNG_LIBPNG_VER_STRING, io, PngError, PngWarning)
                : png_create_read_struct(PNG_LIBPNG_VER_STRING, io, PngError, PngWarning);
    // Either creation can return null, which ok() reports; the destructor copes with a png that
    // has no info.
    if (png) info = png_create_info_struct(png);
  }
  ~PngHandles() {
    if (!png) return;
    if (write_)
      png_destroy_write_struct(&png, info ? &info : nullptr);
    else
      png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  }
  PngHandles(const PngHandles&) = delete;
  PngHandles& operator=(const PngHandles&) = delete;
  bool ok() const { return png && info; }

  png_structp png = nullptr;
  png_infop info = nullptr;

 private:
  bool write_;
};

struct PngHeader {
  png_uint_32 width = 0, height = 0;
  bool alpha = false;
};

bool PngReadHeader(png_structp png, png_infop info, PngHeader* h) {
  // setjmp returns a second time, non-zero, when PngError jumps. The jump target is valid only
  // while the function that set it is running, so each of these helpers sets its own.
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  int depth = 0, type = 0, interlace = 0;
  png_get_IHDR(png, info, &h->width, &h->height, &depth, &type, &interlace, nullptr, nullptr);
  if (TooBig(h->width, h->height)) png_error(png, "image too large");
  // Transparency can come from a separate tRNS chunk instead of an alpha channel, so both count as
  // alpha.
  bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  h->alpha = (type & PNG_COLOR_MASK_ALPHA) != 0 || trns;
  // From here every kind of PNG is brought to four 8-bit channels. A 2-bit grey image without
  // transparency, for example, is expanded to 8 bits, copied to three channels and given a filler
  // of 255 as its alpha.
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (trns) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_strip_16(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (!h->alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // The conversions have to be requested before this call, which works out the row size they lead
  // to.
  png_read_update_info(png, info);
  // DecodePng allocates width * 4 bytes a row, 400 for a width of 100; a longer row would be
  // written past its place.
  if (png_get_rowbytes(png, info) != size_t(h->width) * 4) png_error(png, "unexpected row layout");
  return true;
}

bool PngReadRows(png_structp png, png_infop info, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  // Reads on to the end chunk, so a file cut off after its last pixel row still fails.
  png_read_end(png, info);
  return true;
}

bool DecodePng(std::span<const uint8_t> bytes, DecodedImage& out) {
  PngIo io;
  io.data = bytes.data();
  io.size = bytes.size();
  PngHandles h0(false, &io);
  if (!h0.ok()) return false;
  png_structp png = h0.png;
  png_infop info = h0.info;
  png_set_read_fn(png, &io, PngRead);
  png_set_user_limits(png, Texture2D::kMaxSize, Texture2D::kMaxSize);
#ifdef PNG_IGNORE_ADLER32
  // Each chunk's CRC already guards the compressed bytes; zlib's own sum
  // over what they unpack to is a tenth of the decode and finds nothing more.
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif

  PngHeader h;
  bool ok = PngReadHeader(png, info, &h);
  std::vector<Color32> pixels;
  std::vector<png_bytep> rows;
  if (ok) {
    pixels.resize(size_t(h.width) * h.height);
    rows.resize(h.height);
    auto* base = reinterpret_cast<png_bytep>(pixels.data());
    // The file's first row goes to the end of the buffer: with a height of 3, rows 0, 1, 2 land at
    // 2, 1, 0.
    for (png_uint_32 i = 0; i < h.height; ++i) rows[i] = base + size_t(h.height - 1 - i) * h.width * 4;
    ok = PngReadRows(png, info, rows.data());
  }
  if (!ok) {
    Log::Warning(std::string("ImageCodec: bad PNG: ") + io.message);
    return false;
  }
  out.width = int(h.width);
  out.height = int(h.height);
  out.hasAlpha = h.alpha;
  out.pixels = std::move(pixels);
  return true;
}

// Uses the same header step as DecodePng but allocates no pixels and logs nothing on failure. The
// bytes must reach as far as the first image data chunk, because png_read_info reads up to there.
bool PngSize(std::span<const uint8_t> bytes, int& width, int& height, bool& alpha) {
  PngIo io;
  io.data = bytes.data();
  io.size = bytes.size();
  PngHandles h0(false, &io);
  if (!h0.ok()) return false;
  png_set_read_fn(h0.png, &io, PngRead);
  png_set_user_limits(h0.png, Texture2D::kMaxSize, Texture2D::kMaxSize);
  PngHeader h;
  if (!PngReadHeader(h0.png, h0.info, &h)) return false;
  width = int(h.width);
  height = int(h.height);
  alpha = h.alpha;
  return true;
}

bool PngWriteAll(png_structp png, png_infop info, int w, int h, int type, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, type, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, kPngLevel);
  png_set_filter(png, 0, PNG_FILTER_UP);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

// ---- JPEG ----

struct JpegError {
  // Must stay the first member: the library holds a pointer to mgr, and the callbacks cast it back
  // to the whole JpegError.
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  bool truncated = false;
  char message[JMSG_LENGTH_MAX] = {0};
};

// Replaces the library's standard handler, which would end the process.
void JpegExit(j_common_ptr c) {
  auto* e = reinterpret_cast<JpegError*>(c->err);
  c->err->format_message(c, e->message);
  std::longjmp(e->jump, 1);
}
// At an early end of data libjpeg warns and carries on with made-up content, so the warning is
// recorded here and turned into a failure by JpegRows. Other warnings are passed over.
void JpegEmit(j_common_ptr c, int level) {
  if (level < 0 && c->err->msg_code == JWRN_JPEG_EOF) reinterpret_cast<JpegError*>(c->err)->truncated = true;
}

bool JpegStart(jpeg_decompress_struct* c, JpegError* e, const uint8_t* data, size_t size) {
  if (setjmp(e->jump)) return false;
  jpeg_mem_src(c, data, static_cast<unsigned long>(size));
  jpeg_read_header(c, TRUE);
  if (TooBig(c->image_width, c->image_height)) {
    std::snprintf(e->message, sizeof e->message, "image too large");
    return false;
  }
  // Set between reading the header, which fills in the defaults, and starting the decompression,
  // which uses them. This colour space makes the library write four bytes a pixel with an opaque
  // alpha.
  c->out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(c);
  return c->output_components == 4;
}

bool JpegRows(jpeg_decompress_struct* c, JpegError* e, uint8_t* base) {
  if (setjmp(e->jump)) return false;
  size_t stride = size_t(c->output_width) * 4;
  while (c->output_scanline < c->output_height) {
    // output_scanline moves on with each row read, so the address is worked out afresh; in an
    // image 3 rows high, scanline 0 goes to row 2.
    JSAMPROW row = base + size_t(c->output_height - 1 - c->output_scanline) * stride;
    if (jpeg_read_scanlines(c, &row, 1) != 1) return false;
  }
  jpeg_finish_decompress(c);
  return !e->truncated;
}

bool DecodeJpeg(std::span<const uint8_t> bytes, DecodedImage& out) {
  jpeg_decompress_struct c;
  JpegError e;
  // Fills in the standard handlers first; the two replacements below would be overwritten if they
  // came before it.
  c.err = jpeg_std_error(&e.mgr);
  e.mgr.error_exit = JpegExit;
  e.mgr.emit_message = JpegEmit;
  jpeg_create_decompress(&c);
  struct Guard {
    jpeg_decompress_struct* c;
    ~Guard() { jpeg_destroy_decompress(c); }
  } guard{&c};

  bool ok = JpegStart(&c, &e, bytes.data(), bytes.size());
  std::vector<Color32> pixels;
  if (ok) {
    pixels.resize(size_t(c.output_width) * c.output_height);
    ok = JpegRows(&c, &e, reinterpret_cast<uint8_t*>(pixels.data()));
  }
  if (!ok) {
    // Truncation by itself raises no library error and leaves the message empty, so it gets its
    // own text.
    Log::Warning(std::string("ImageCodec: bad JPEG: ") + (e.truncated ? "file is truncated" : e.message));
    return false;
  }
  out.width = int(c.output_width);
  out.height = int(c.output_height);
  out.hasAlpha = false;
  out.pixels = std::move(pixels);
  return true;
}

}  // namespace

ImageCodec::Kind ImageCodec::Detect(std::span<const uint8_t> b) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // The size is tested before the bytes are looked at, so short or empty input comes out as
  // Unknown.
  if (b.size() >= 8 && std::memcmp(b.data(), kPng, 8) == 0) return Kind::PNG;
  if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return Kind::JPEG;
  return Kind::Unknown;
}

bool ImageCodec::Decode(std::span<const uint8_t> bytes, DecodedImage& out) {
  switch (Detect(bytes)) {
    case Kind::PNG: return DecodePng(bytes, out);
    case Kind::JPEG: return DecodeJpeg(bytes, out);
    case Kind::Unknown: break;
  }
  Log::Warning("ImageCodec: not a PNG or JPEG image (" + std::to_string(bytes.size()) + " bytes)");
  return false;
}

bool ImageCodec::LoadImage(Texture2D& texture, std::span<const uint8_t> bytes) {
  DecodedImage img;
  // Decoding goes into a temporary, so a bad image leaves the texture as it was.
  if (!Decode(bytes, img)) return false;
  texture.Adopt(img.width, img.height, img.hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24,
                std::move(img.pixels));
  return true;
}

bool ImageCodec::PeekPng(std::span<const uint8_t> bytes, int& width, int& height, bool& hasAlpha) {
  return Detect(bytes) == Kind::PNG && PngSize(bytes, width, height, hasAlpha);
}

std::vector<uint8_t> ImageCodec::EncodePNG(const Texture2D& t) {
  return EncodePNG(t.width(), t.height(), t.data(), t.format() == TextureFormat::RGBA32);
}

std::vector<uint8_t> ImageCodec::EncodePNG(int w, int h, const Color32* pixels, bool alpha) {
  std::vector<uint8_t> out;
  // A negative side becomes 0, which TooBig refuses.
  if (!pixels || TooBig(uint32_t(w < 0 ? 0 : w), uint32_t(h < 0 ? 0 : h))) {
    Log::Error("ImageCodec::EncodePNG: nothing to encode");
    return out;
  }
  // Three channels need a packed copy; four go straight from the pixels.
  std::vector<uint8_t> rgb;
  const uint8_t* base = reinterpret_cast<const uint8_t*>(pixels);
  size_t stride = size_t(w) * 4;
  if (!alpha) {
    size_t n = size_t(w) * h;
    rgb.resize(n * 3);
    // Keeps the first three bytes of each pixel: two pixels, 8 bytes, become 6.
    for (size_t i = 0; i < n; ++i) std::memcpy(&rgb[i * 3], base + i * 4, 3);
    base = rgb.data();
    stride = size_t(w) * 3;
  }
  std::vector<png_bytep> rows(h);
  // Lists the rows from the last to the first, since the file starts at the top. The cast only
  // suits the library's signature.
  for (int i = 0; i < h; ++i) rows[i] = const_cast<png_bytep>(base + size_t(h - 1 - i) * stride);

  PngIo io;
  io.out = &out;
  PngHandles h0(true, &io);
  if (!h0.ok()) return out;
  png_structp png = h0.png;
  png_infop info = h0.info;
  png_set_write_fn(png, &io, PngWrite, PngFlush);
  // A first guess of one byte a pixel, to save regrowing; PngWrite extends the buffer when the
  // file is larger.
  out.reserve(size_t(w) * h);
  if (!PngWriteAll(png, info, w, h, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, rows.data())) {
    Log::Error(std::string("ImageCodec::EncodePNG: ") + io.message);
    // Drops a half-written file, so that an empty result means failure.
    out.clear();
  }
  return out;
}

}  // namespace engine
