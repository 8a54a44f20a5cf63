#pragma once
// A picture in memory. Rows run from the bottom row up (y = 0 is the
// bottom), pixels are always kept as RGBA8; an RGB24 texture only reports
// its format and keeps alpha at 255. Textures are shared by pointer: every
// holder of the same std::shared_ptr sees every write.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct DecodedImage;

enum class TextureFormat { RGB24, RGBA32 };
enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

// Where one row of a texture shows: [begin, end) holds every texel that is
// not clear, [solidBegin, solidEnd) the longest run of opaque ones in it
// (empty when there is none).
struct TexelRun {
  int begin = 0, end = 0, solidBegin = 0, solidEnd = 0;
};

class Texture2D {
 public:
  // Largest side accepted anywhere (creation, resize, decoding).
  static constexpr int kMaxSize = 8192;

  // A size outside 1..kMaxSize is logged and becomes 1x1.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
            bool mipmaps = false);
  static std::shared_ptr<Texture2D> Create(int width, int height,
                                           TextureFormat format = TextureFormat::RGBA32,
                                           bool mipmaps = false);
  // A flat, pleasant colour picked from the name with a thin darker border,
  // leaving the middle free for the name to be written on.
  static std::shared_ptr<Texture2D> Placeholder(std::string_view name, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  bool hasAlpha() const { return format_ == TextureFormat::RGBA32; }
  // Kept for callers that ask; only level 0 exists (sampling never minifies
  // through mip levels).
  bool mipmaps() const { return mipmaps_; }
  int mipmapCount() const { return 1; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  // Changing how the texture is sampled counts as a change of version().
  FilterMode filterMode() const { return filter_; }
  void setFilterMode(FilterMode f) {
    if (f != filter_) ++version_;
    filter_ = f;
  }
  WrapMode wrapMode() const { return wrap_; }
  void setWrapMode(WrapMode w) {
    if (w != wrap_) ++version_;
    wrap_ = w;
  }

  // Out-of-range reads answer clear black; out-of-range writes are ignored.
  Color GetPixel(int x, int y) const;
  Color32 GetPixel32(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  void SetPixel32(int x, int y, Color32 c);

  // Whole texture, row by row from the bottom row.
  std::vector<Color> GetPixels() const;
  std::vector<Color32> GetPixels32() const;
  // Blocks: the rectangle must lie inside the texture (else empty / false).
  std::vector<Color> GetPixels(int x, int y, int w, int h) const;
  std::vector<Color32> GetPixels32(int x, int y, int w, int h) const;
  // The array must hold exactly width*height (or w*h) entries; false and a
  // log line otherwise, with the texture unchanged.
  bool SetPixels(std::span<const Color> pixels);
  bool SetPixels32(std::span<const Color32> pixels);
  bool SetPixels(int x, int y, int w, int h, std::span<const Color> pixels);
  bool SetPixels32(int x, int y, int w, int h, std::span<const Color32> pixels);

  // Marks the pixels as changed; the renderer watches version().
  void Apply() {
    ++version_;
    ++edits_;
  }
  uint64_t version() const { return version_; }

  // New size (and format); the content becomes clear black. False on a bad
  // size. Applies.
  bool Reinitialize(int width, int height);
  bool Reinitialize(int width, int height, TextureFormat format, bool mipmaps);
  bool Resize(int width, int height) { return Reinitialize(width, height); }
  // Drops the pixels (0x0); every read answers clear black afterwards.
  void Destroy();
  bool destroyed() const { return destroyed_; }

  // RGBA bytes, 4 per pixel, bottom row first (an RGB24 texture also takes
  // 3 bytes per pixel). The size must match exactly. Does not apply.
  bool LoadRawTextureData(std::span<const uint8_t> bytes);
  std::vector<uint8_t> GetRawTextureData() const;

  // PNG of the whole texture (3 channels for RGB24, 4 for RGBA32); empty on
  // failure.
  std::vector<uint8_t> EncodeToPNG() const;
  // Decodes PNG or JPEG bytes into this texture, taking the image's size
  // and format. False with the texture unchanged on bad data. Applies.
  bool LoadImage(std::span<const uint8_t> bytes);
  // The same for a PNG, with its size and format taken from the header at
  // once and its pixels decoded the first time anything reads or writes
  // them, so that pictures never shown cost neither the time nor the
  // memory. False with the texture unchanged on a bad header or for
  // anything but a PNG. Damaged image data found later reads as clear.
  bool LoadImageWhenRead(std::vector<uint8_t> bytes);
  // The same for a PNG kept in a file: `head` is its start (at least up to
  // the image data), and `read` answers the whole file again when the
  // pixels are first needed, so that nothing is held until then.
  // `decoded`, when given, is tried first each time: it answers the pixels
  // decoded already (the build's picture cache), or false to leave them to
  // the file.
  bool LoadImageWhenRead(std::span<const uint8_t> head, std::function<std::vector<uint8_t>()> read,
                         std::function<bool(DecodedImage&)> decoded = nullptr);
  // The same for a PNG whose header was read already: its size and alpha.
  void LoadImageWhenRead(int width, int height, bool alpha, std::function<std::vector<uint8_t>()> read,
                         std::function<bool(DecodedImage&)> decoded = nullptr);
  // Whether the pixels still wait for that decode.
  bool decodeWaiting() const { return pending_.waiting.load(std::memory_order_acquire); }
  // Decodes now what waits (any thread; several may try one texture).
  void DecodeNow() const { Ready(); }
  // A picture kept in a file and unchanged since it was decoded lets go of
  // its pixels, to be decoded from the file again when next read; false
  // (nothing done) for any other. Only while no other thread reads it.
  bool ReleasePixels();

  // Frames count in rounds: a texture drawn or read in a round is stamped
  // with it, so that pictures off the screen a while can let go of their
  // pixels.
  static void NextRound();
  static uint32_t round();
  void MarkUsed() const {
    uint32_t r = Round().load(std::memory_order_relaxed);
    if (usedIn_.load(std::memory_order_relaxed) != r) usedIn_.store(r, std::memory_order_relaxed);
  }
  uint32_t usedIn() const { return usedIn_.load(std::memory_order_relaxed); }

  // Filtered, wrapped sample at normalised (u, v); (0, 0) is the bottom-left
  // corner of the bottom-left pixel.
  Color Sample(float u, float v) const;

  // Direct access for the renderer and the codecs: width*height pixels,
  // bottom row first. Writers call Apply() when done.
  const Color32* data() const {
    Ready();
    return pixels_.data();
  }
  Color32* mutableData() {
    Ready();
    ++edits_;
    return pixels_.data();
  }
  std::span<const Color32> pixels() const {
    Ready();
    return pixels_;
  }

  // The runs of every row, bottom row first, for blits that skip what is
  // clear and copy what is opaque. Worked out once after the pixels change
  // (any setter, mutableData(), Apply()), when first asked; several
  // drawing threads may ask at once.
  std::span<const TexelRun> rowRuns() const;

 private:
  friend class ImageCodec;
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  bool BlockInside(int x, int y, int w, int h) const;
  void Adopt(int width, int height, TextureFormat format, std::vector<Color32> pixels);
  // Every reader and writer of pixels_ calls Ready() first.
  void Ready() const {
    if (pending_.waiting.load(std::memory_order_acquire)) DecodePending();
    MarkUsed();
  }
  void DecodePending() const;
  void DropPending();
  static std::atomic<uint32_t>& Round();
  // RGB24 keeps alpha opaque.
  Color32 Store(Color32 c) const {
    if (format_ == TextureFormat::RGB24) c.a = 255;
    return c;
  }

  int width_ = 0, height_ = 0;
  TextureFormat format_ = TextureFormat::RGBA32;
  bool mipmaps_ = false;
  bool destroyed_ = false;
  FilterMode filter_ = FilterMode::Bilinear;
  WrapMode wrap_ = WrapMode::Repeat;
  std::string name_;
  uint64_t version_ = 0;
  // Filled late, by the first Ready() of a texture loaded when read.
  mutable std::vector<Color32> pixels_;
  // Every change of the pixels counts; the runs remember the count they
  // were worked out for.
  uint64_t edits_ = 0;
  struct Runs {
    std::mutex mutex;
    std::atomic<uint64_t> madeFor{~uint64_t(0)};
    std::vector<TexelRun> rows;
    Runs() = default;
    // A copied texture works its own out.
    Runs(const Runs&) {}
    Runs& operator=(const Runs&) {
      madeFor = ~uint64_t(0);
      return *this;
    }
  };
  mutable Runs runs_;
  // The round it was last drawn or read in.
  struct Stamp {
    std::atomic<uint32_t> value{0};
    Stamp() = default;
    Stamp(const Stamp& o) : value(o.value.load(std::memory_order_relaxed)) {}
    Stamp& operator=(const Stamp& o) {
      value.store(o.value.load(std::memory_order_relaxed), std::memory_order_relaxed);
      return *this;
    }
    uint32_t load(std::memory_order m) const { return value.load(m); }
    void store(uint32_t v, std::memory_order m) { value.store(v, m); }
  };
  mutable Stamp usedIn_;
  // The encoded picture waiting to be decoded; several drawing threads may
  // be the first to read at once.
  struct Pending {
    mutable std::mutex mutex;
    std::atomic<bool> waiting{false};
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    std::function<std::vector<uint8_t>()> read;  // in place of bytes
    // The file's reader, kept after the decode; and the count of changes
    // the decoded pixels had, so that pixels changed since stay.
    std::function<std::vector<uint8_t>()> source;
    std::function<bool(DecodedImage&)> decoded;  // tried before the file
    uint64_t decodedAt = 0;
    Pending() = default;
    Pending(const Pending& o) { *this = o; }
    Pending& operator=(const Pending& o) {
      if (this == &o) return *this;
      std::scoped_lock lock(mutex, o.mutex);
      bytes = o.bytes;
      read = o.read;
      source = o.source;
      decoded = o.decoded;
      decodedAt = o.decodedAt;
      waiting.store(o.waiting.load(std::memory_order_relaxed), std::memory_order_release);
      return *this;
    }
  };
  mutable Pending pending_;
};

}  // namespace engine
