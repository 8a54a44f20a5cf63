/*
 * Stores a decoded picture as a fixed header followed by its pixels packed with LZ4, and restores
 * it only while it still matches its source file. Write stamps the source, has Encode build the
 * bytes and hands them to BuildCache; Read finds the entry by resource path and passes it to
 * Decode. Encode reports failure with an empty result, Decode with false. An empty folder, shared
 * by the whole process, turns both directions off.
 */
#include "engine/gfx/PictureCache.h"

#include <lz4.h>

#include <cstring>
#include <limits>

#include "engine/core/Resources.h"
#include "engine/picture/Texture2D.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
constexpr char kMagic[8] = {'P', 'N', 'P', 'I', 'C', 'T', '0', '1'};
static_assert(sizeof(BuildCache::Source) == 24 && sizeof(Color32) == 4);

// Copied to and from the entry as raw memory: 8 + 24 + 4 * 4 = 48 bytes with no padding, which the
// assert below holds fixed.
struct Header {
  char magic[8];
  BuildCache::Source source;
  uint32_t width, height, alpha, packed;
};
static_assert(sizeof(Header) == 48);

BuildCache::Folder& TheFolder() {
#ifdef PURRNOVA_PICTURE_CACHE
  static BuildCache::Folder f(PURRNOVA_PICTURE_CACHE);
#else
  static BuildCache::Folder f({});
#endif
  return f;
}
const bool kFolderNow = (TheFolder(), true);  // its reset registered before any reset runs
}  // namespace

const fs::path& PictureCache::Folder() { return TheFolder().path(); }
void PictureCache::SetFolder(fs::path folder) { TheFolder().Set(std::move(folder)); }
fs::path PictureCache::EntryFile(const std::string& path) { return TheFolder().Entry(path, ".pict"); }

std::vector<uint8_t> PictureCache::Encode(const DecodedImage& image, const BuildCache::Source& source) {
  const size_t raw = image.pixels.size() * sizeof(Color32);
  // LZ4 takes its sizes as int, so a larger picture is refused before the casts below could cut
  // its size.
  if (raw > size_t(std::numeric_limits<int>::max())) return {};
  // Room for the worst case, as pixels that do not compress come out slightly larger than they
  // went in; the resize at the end trims the rest.
  std::vector<uint8_t> out(sizeof(Header) + size_t(LZ4_compressBound(int(raw))));
  int packed = LZ4_compress_default(reinterpret_cast<const char*>(image.pixels.data()),
                                    reinterpret_cast<char*>(out.data() + sizeof(Header)), int(raw),
                                    int(out.size() - sizeof(Header)));
  if (packed <= 0) return {};
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.source = source;
  h.width = uint32_t(image.width);
  h.height = uint32_t(image.height);
  h.alpha = image.hasAlpha ? 1 : 0;
  h.packed = uint32_t(packed);
  std::memcpy(out.data(), &h, sizeof h);
  out.resize(sizeof(Header) + size_t(packed));
  return out;
}

bool PictureCache::Decode(std::span<const uint8_t> entry, const fs::path& source, DecodedImage& out) {
  // Cleared first and filled only at the very end, so a failed call leaves an empty picture, never
  // half of one.
  out = {};
  Header h;
  if (entry.size() < sizeof h) return false;
  std::memcpy(&h, entry.data(), sizeof h);
  const auto max = uint32_t(Texture2D::kMaxSize);
  // The header is tested before any pixels are allocated, and the source last, since that test
  // needs the file itself. The packed size must be exactly what follows the header, so cut and
  // lengthened entries both fail. A 1000 x 1000 picture is 4,000,000 bytes and needs at least
  // 15,687 packed bytes to pass the ratio test.
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.width < 1 || h.width > max || h.height < 1 ||
      h.height > max || h.alpha > 1 || h.packed != entry.size() - sizeof h ||
      // LZ4 packs at most about 255 to 1: a damaged size asks for no huge picture.
      uint64_t(h.width) * h.height * sizeof(Color32) > uint64_t(h.packed) * 255 + 64 || !h.source.Matches(source))
    return false;
  DecodedImage img;
  img.width = int(h.width);
  img.height = int(h.height);
  img.hasAlpha = h.alpha == 1;
  img.pixels.resize(size_t(h.width) * h.height);
  // Exactly the picture's bytes, or the entry is not whole.
  const int raw = int(img.pixels.size() * sizeof(Color32));
  // LZ4 returns the bytes written, or a negative number for a malformed stream, so one comparison
  // catches both a broken and a short entry.
  if (LZ4_decompress_safe(reinterpret_cast<const char*>(entry.data() + sizeof h),
                          reinterpret_cast<char*>(img.pixels.data()), int(h.packed), raw) != raw)
    return false;
  out = std::move(img);
  return true;
}

bool PictureCache::Read(const std::string& path, const fs::path& source, DecodedImage& out) {
  fs::path file = EntryFile(path);
  if (file.empty()) return false;
  auto entry = Resources::ReadFile(file);
  return entry && Decode(*entry, source, out);
}

bool PictureCache::Write(const std::string& path, const DecodedImage& image, const fs::path& source,
                         std::string& error) {
  fs::path file = EntryFile(path);
  auto made = BuildCache::Source::Of(source);
  if (file.empty() || !made) {
    error = file.empty() ? "no picture cache folder" : "cannot read " + source.string();
    return false;
  }
  std::vector<uint8_t> bytes = Encode(image, *made);
  if (bytes.empty()) {
    error = "too large to pack";
    return false;
  }
  return BuildCache::Write(file, bytes, error);
}

}  // namespace engine
