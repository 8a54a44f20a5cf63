/*
 * Holds a picture's pixels and gives block, raw and sampled access to them, decoding them late
 * when the picture was loaded that way. Such a load passes through Adopt(), which sets the size
 * and leaves pixels_ empty; the first Ready() then runs DecodePending(), and ReleasePixels() can
 * return a file's picture to that waiting state. Two counters track change: edits_ moves with
 * pixel writes and dates the row runs and the release check, while version_ moves here only
 * through Apply(). Decoding and run building may start on several threads at once and are guarded
 * by their own mutexes; writes have no such guard.
 */
#include "engine/picture/Texture2D.h"

#include <cstring>

#include "engine/base/LoaderPages.h"
#include "engine/base/Log.h"
#include "engine/picture/ImageCodec.h"
#include "engine/picture/TextureSampler.h"

namespace engine {
namespace {
bool GoodSize(int w, int h) { return w >= 1 && h >= 1 && w <= Texture2D::kMaxSize && h <= Texture2D::kMaxSize; }
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : format_(format), mipmaps_(mipmaps) {
  if (!GoodSize(width, height)) {
    Log::Error("Texture2D: bad size " + std::to_string(width) + "x" + std::to_string(height));
    width = height = 1;
  }
  width_ = width;
  height_ = height;
  // Store() reads format_, which the initialiser list has already set, so an RGB24 texture starts
  // opaque black rather than clear.
  pixels_.assign(size_t(width) * size_t(height), Store(Color32(0, 0, 0, 0)));
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, bool mipmaps) {
  return std::make_shared<Texture2D>(width, height, format, mipmaps);
}

std::shared_ptr<Texture2D> Texture2D::Placeholder(std::string_view name, int width, int height) {
  auto t = Create(width, height, TextureFormat::RGBA32);
  t->setName(std::string(name));
  // FNV-1a: the same name gives the same colour on every run.
  uint32_t hash = 2166136261u;
  for (unsigned char ch : name) hash = (hash ^ ch) * 16777619u;
  // The remainder 0..359 becomes a hue of 0 to just under 6: the whole part picks one of six
  // sectors, the fraction blends within it. A remainder of 90 gives hue 1.5, sector 1 and f 0.5;
  // with sat 0.35 and val 0.80 the fill is about (0.66, 0.80, 0.52).
  float hue = float(hash % 360u) / 60.0f;
  float sat = 0.35f + float((hash >> 9) % 20u) / 100.0f;   // 0.35 .. 0.54
  float val = 0.80f + float((hash >> 17) % 15u) / 100.0f;  // 0.80 .. 0.94
  int sector = int(hue) % 6;
  float f = hue - float(int(hue));
  float p = val * (1 - sat), q = val * (1 - sat * f), r = val * (1 - sat * (1 - f));
  Color fill;
  switch (sector) {
    case 0: fill = {val, r, p}; break;
    case 1: fill = {q, val, p}; break;
    case 2: fill = {p, val, r}; break;
    case 3: fill = {p, q, val}; break;
    case 4: fill = {r, p, val}; break;
    default: fill = {val, p, q}; break;
  }
  Color32 inner = Color32::From(fill), edge = Color32::From(fill * 0.6f);
  // The border stays opaque whatever the darkening did to alpha.
  edge.a = 255;
  int w = t->width(), h = t->height();
  // One pixel per 64 of the shorter side, never less than one: 256x128 gets 2, 32x32 gets 1.
  int border = std::max(1, std::min(w, h) / 64);
  Color32* out = t->mutableData();
  for (int y = 0; y < h; ++y) {
    bool rowEdge = y < border || y >= h - border;
    for (int x = 0; x < w; ++x)
      out[size_t(y) * w + x] = (rowEdge || x < border || x >= w - border) ? edge : inner;
  }
  t->Apply();
  return t;
}

bool Texture2D::BlockInside(int x, int y, int w, int h) const {
  // Subtracting the block's size instead of adding it to x or y keeps huge coordinates from
  // overflowing, and the sign tests come first so the subtraction cannot overflow either. With
  // width 100 and w 30, x may go up to 70. Empty blocks pass.
  return x >= 0 && y >= 0 && w >= 0 && h >= 0 && x <= width_ - w && y <= height_ - h;
}

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }

Color32 Texture2D::GetPixel32(int x, int y) const {
  // Tested before Ready(), so a read outside the picture never sets off a decode. A destroyed
  // texture is 0x0 and always ends here.
  if (!Inside(x, y)) return Color32(0, 0, 0, 0);
  Ready();
  return pixels_[size_t(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }

void Texture2D::SetPixel32(int x, int y, Color32 c) {
  if (!Inside(x, y)) return;
  // The decode must come before the write: while it waits pixels_ is empty, and a later decode
  // would replace what was written.
  Ready();
  pixels_[size_t(y) * width_ + x] = Store(c);
  // Makes the row runs out of date and keeps ReleasePixels() from discarding the change. version()
  // stays as it was until Apply().
  ++edits_;
}

std::vector<Color> Texture2D::GetPixels() const {
  Ready();
  std::vector<Color> out;
  out.reserve(pixels_.size());
  for (Color32 c : pixels_) out.push_back(c.ToColor());
  return out;
}
std::vector<Color32> Texture2D::GetPixels32() const {
  Ready();
  return pixels_;
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int w, int h) const {
  std::vector<Color> out;
  for (Color32 c : GetPixels32(x, y, w, h)) out.push_back(c.ToColor());
  return out;
}

std::vector<Color32> Texture2D::GetPixels32(int x, int y, int w, int h) const {
  std::vector<Color32> out;
  if (!BlockInside(x, y, w, h)) {
    Log::Error("Texture2D::GetPixels32: block outside the texture");
    return out;
  }
  Ready();
  out.reserve(size_t(w) * h);
  for (int j = 0; j < h; ++j) {
    const Color32* row = pixels_.data() + size_t(y + j) * width_ + x;
    out.insert(out.end(), row, row + w);
  }
  return out;
}

bool Texture2D::SetPixels(std::span<const Color> p) { return SetPixels(0, 0, width_, height_, p); }
bool Texture2D::SetPixels32(std::span<const Color32> p) { return SetPixels32(0, 0, width_, height_, p); }

bool Texture2D::SetPixels(int x, int y, int w, int h, std::span<const Color> p) {
  // The block test runs first, so w and h are known not to be negative when they are multiplied as
  // size_t.
  if (!BlockInside(x, y, w, h) || p.size() != size_t(w) * h) {
    Log::Error("Texture2D::SetPixels: block outside the texture or wrong pixel count");
    return false;
  }
  Ready();
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      pixels_[size_t(y + j) * width_ + x + i] = Store(Color32::From(p[size_t(j) * w + i]));
  ++edits_;
  return true;
}

bool Texture2D::SetPixels32(int x, int y, int w, int h, std::span<const Color32> p) {
  if (!BlockInside(x, y, w, h) || p.size() != size_t(w) * h) {
    Log::Error("Texture2D::SetPixels32: block outside the texture or wrong pixel count");
    return false;
  }
  Ready();
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) pixels_[size_t(y + j) * width_ + x + i] = Store(p[size_t(j) * w + i]);
  ++edits_;
  return true;
}

bool Texture2D::Reinitialize(int width, int height) { return Reinitialize(width, height, format_, mipmaps_); }

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipmaps) {
  if (!GoodSize(width, height)) {
    Log::Error("Texture2D::Reinitialize: bad size " + std::to_string(width) + "x" + std::to_string(height));
    return false;
  }
  mipmaps_ = mipmaps;
  // Must be set before the fill below is built, because Store() picks the alpha from format_.
  format_ = format;
  Adopt(width, height, format, std::vector<Color32>(size_t(width) * height, Store(Color32(0, 0, 0, 0))));
  return true;
}

void Texture2D::Adopt(int width, int height, TextureFormat format, std::vector<Color32> pixels) {
  // Comes first so that a decode still waiting for the old picture cannot later overwrite the new
  // pixels.
  DropPending();
  width_ = width;
  height_ = height;
  format_ = format;
  destroyed_ = false;
  pixels_ = std::move(pixels);
  // Moves edits_ as well as version_, so runs worked out for the previous picture are not reused
  // at the new size.
  Apply();
}

void Texture2D::Destroy() {
  // Without this, the next read would still try to decode the dropped picture.
  DropPending();
  destroyed_ = true;
  width_ = height_ = 0;
  pixels_.clear();
  pixels_.shrink_to_fit();
  Apply();
}

bool Texture2D::LoadRawTextureData(std::span<const uint8_t> bytes) {
  size_t n = size_t(width_) * height_;
  Ready();
  ++edits_;
  // Four bytes per pixel are accepted for either format, three only for RGB24: a 4x2 RGB24 texture
  // takes 32 or 24 bytes.
  if (bytes.size() == n * 4) {
    for (size_t i = 0; i < n; ++i) {
      const uint8_t* b = bytes.data() + i * 4;
      pixels_[i] = Store(Color32(b[0], b[1], b[2], b[3]));
    }
    return true;
  }
  if (format_ == TextureFormat::RGB24 && bytes.size() == n * 3) {
    for (size_t i = 0; i < n; ++i) {
      const uint8_t* b = bytes.data() + i * 3;
      pixels_[i] = Color32(b[0], b[1], b[2], 255);
    }
    return true;
  }
  Log::Error("Texture2D::LoadRawTextureData: " + std::to_string(bytes.size()) + " bytes for a " +
             std::to_string(width_) + "x" + std::to_string(height_) + " texture");
  return false;
}

std::vector<uint8_t> Texture2D::GetRawTextureData() const {
  Ready();
  std::vector<uint8_t> out(pixels_.size() * 4);
  // Copies the pixels as they lie in memory, so the byte order is that of Color32. The test avoids
  // handing memcpy a null pointer for an empty texture.
  if (!pixels_.empty()) std::memcpy(out.data(), pixels_.data(), out.size());
  return out;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const { return ImageCodec::EncodePNG(*this); }

bool Texture2D::LoadImage(std::span<const uint8_t> bytes) { return ImageCodec::LoadImage(*this, bytes); }

bool Texture2D::LoadImageWhenRead(std::vector<uint8_t> bytes) {
  int w = 0, h = 0;
  bool alpha = false;
  if (!ImageCodec::PeekPng(bytes, w, h, alpha)) return false;
  // Has to finish before the lock below, since Adopt() takes the same non-recursive mutex in
  // DropPending(). It also clears the source, so a picture loaded from bytes is never released by
  // ReleasePixels().
  Adopt(w, h, alpha ? TextureFormat::RGBA32 : TextureFormat::RGB24, {});
  std::lock_guard<std::mutex> lock(pending_.mutex);
  pending_.bytes = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
  pending_.waiting.store(true, std::memory_order_release);
  return true;
}

bool Texture2D::LoadImageWhenRead(std::span<const uint8_t> head, std::function<std::vector<uint8_t>()> read,
                                  std::function<bool(DecodedImage&)> decoded) {
  int w = 0, h = 0;
  bool alpha = false;
  if (!read || !ImageCodec::PeekPng(head, w, h, alpha)) return false;
  LoadImageWhenRead(w, h, alpha, std::move(read), std::move(decoded));
  return true;
}

void Texture2D::LoadImageWhenRead(int width, int height, bool alpha, std::function<std::vector<uint8_t>()> read,
                                  std::function<bool(DecodedImage&)> decoded) {
  // The size is taken as given, without a check here. If the file later decodes to another size,
  // the picture reads as clear.
  Adopt(width, height, alpha ? TextureFormat::RGBA32 : TextureFormat::RGB24, {});
  std::lock_guard<std::mutex> lock(pending_.mutex);
  // A second copy of the reader: `read` is used up by the decode, `source` stays so that
  // ReleasePixels() can arm it again.
  pending_.source = read;
  pending_.read = std::move(read);
  pending_.decoded = std::move(decoded);
  pending_.waiting.store(true, std::memory_order_release);
}

// The callbacks run with the mutex held, so neither may read this same texture: Ready() would come
// back here and lock it again.
void Texture2D::DecodePending() const {
  std::lock_guard<std::mutex> lock(pending_.mutex);
  // Another thread may have finished the decode while this one waited for the lock.
  if (!pending_.waiting.load(std::memory_order_relaxed)) return;
  DecodedImage img;
  // What was decoded ahead counts only for the picture the header showed;
  // anything else goes to the file.
  bool ready = !pending_.bytes && pending_.decoded && pending_.decoded(img) && img.width == width_ &&
               img.height == height_ && img.hasAlpha == (format_ == TextureFormat::RGBA32);
  if (!ready) {
    // Throws away whatever a refused or mismatched attempt left in the image before the file is
    // decoded into it.
    img = {};
    if (!pending_.bytes && pending_.read)
      pending_.bytes = std::make_shared<const std::vector<uint8_t>>(pending_.read());
  }
  // A file that changed since its header was read shows as damaged.
  if (ready ||
      (pending_.bytes && ImageCodec::Decode(*pending_.bytes, img) && img.width == width_ && img.height == height_)) {
    // The size was checked above because every accessor indexes pixels_ by width_ and height_. A
    // 64x64 header followed by a 128x128 file ends in the other branch, with 64x64 clear pixels.
    pixels_ = std::move(img.pixels);
  } else {
    Log::Warning("Texture2D \"" + name_ + "\": the picture's data is damaged; it reads as clear");
    pixels_.assign(size_t(width_) * size_t(height_), Store(Color32(0, 0, 0, 0)));
    pending_.source = nullptr;  // read again, it would only warn again
    pending_.decoded = nullptr;
  }
  pending_.bytes.reset();
  pending_.read = nullptr;
  // The decode itself is no edit; the count is remembered so that ReleasePixels() can tell whether
  // anything was written since.
  pending_.decodedAt = edits_;
  // Stored last, with release order: a thread that sees false in Ready() skips the lock and must
  // find pixels_ complete.
  pending_.waiting.store(false, std::memory_order_release);
  LoaderPages::NoteLoad();
}

void Texture2D::DropPending() {
  std::lock_guard<std::mutex> lock(pending_.mutex);
  pending_.bytes.reset();
  pending_.read = nullptr;
  pending_.source = nullptr;
  pending_.decoded = nullptr;
  pending_.waiting.store(false, std::memory_order_release);
}

bool Texture2D::ReleasePixels() {
  std::lock_guard<std::mutex> lock(pending_.mutex);
  // Refuses when there is nothing to drop, no file to read again, or a change the file lacks. If
  // the decode noted 5 edits and one SetPixel32() made it 6, the pixels stay. Merely calling
  // mutableData() counts too.
  if (pending_.waiting.load(std::memory_order_relaxed) || !pending_.source || destroyed_ ||
      edits_ != pending_.decodedAt)
    return false;
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  // Size, format and edits_ stay, so row runs already worked out remain in use.
  std::vector<Color32>().swap(pixels_);
  pending_.read = pending_.source;
  pending_.waiting.store(true, std::memory_order_release);
  return true;
}

std::atomic<uint32_t>& Texture2D::Round() {
  // One counter shared by all textures, created on first use. Relaxed order is enough because no
  // other data is published through it.
  static std::atomic<uint32_t> r{0};
  return r;
}
void Texture2D::NextRound() { Round().fetch_add(1, std::memory_order_relaxed); }
uint32_t Texture2D::round() { return Round().load(std::memory_order_relaxed); }

std::span<const TexelRun> Texture2D::rowRuns() const {
  Ready();
  // The quick path without a lock: acquire pairs with the release store at the end, so a matching
  // count means the rows are complete. madeFor starts at the largest value, so the first call
  // always builds. The returned span views runs_.rows and holds only until the runs are rebuilt
  // after a change.
  if (runs_.madeFor.load(std::memory_order_acquire) == edits_) return runs_.rows;
  std::lock_guard<std::mutex> lock(runs_.mutex);
  if (runs_.madeFor.load(std::memory_order_relaxed) == edits_) return runs_.rows;
  runs_.rows.assign(size_t(height_), TexelRun{});
  for (int y = 0; y < height_; ++y) {
    const Color32* row = pixels_.data() + size_t(y) * width_;
    TexelRun& r = runs_.rows[size_t(y)];
    // Trims clear texels from both ends. Alphas 0, 255, 255, 9, 255, 0 give begin 1 and end 5; a
    // wholly clear row gives begin and end both equal to the width.
    int b = 0, e = width_;
    while (b < e && row[b].a == 0) ++b;
    while (e > b && row[e - 1].a == 0) --e;
    r.begin = b;
    r.end = e;
    r.solidBegin = r.solidEnd = b;
    for (int x = b; x < e;) {
      if (row[x].a != 255) {
        ++x;
        continue;
      }
      int s = x;
      while (x < e && row[x].a == 255) ++x;
      // Only a strictly longer run replaces the best, so the leftmost wins a tie. In the row
      // above, [1, 3) is kept over [4, 5).
      if (x - s > r.solidEnd - r.solidBegin) r.solidBegin = s, r.solidEnd = x;
    }
  }
  runs_.madeFor.store(edits_, std::memory_order_release);
  return runs_.rows;
}

Color Texture2D::Sample(float u, float v) const {
  Ready();
  // Must follow Ready(), as a picture still waiting for its decode is empty too; after it, only a
  // destroyed texture has no pixels.
  if (pixels_.empty()) return Color::clear();
  return px::Unpack(TextureSampler(*this).Sample(u, v)).ToColor();
}

}  // namespace engine
