/*
 * Loads textures and sprites by resource path, keeps them in caches and reads and writes them as
 * scene fields. Scene readers may call ReadAhead first to collect PNG headers; Load then takes a
 * header from there or reads it itself, and leaves the pixels for later. When pixels are needed
 * they come from PictureCache or from the file read again. Sprites are built on the textures Load
 * returns, and PathOf turns a cached object back into its path for saving.
 */
#include "engine/gfx/TextureResources.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/gfx/AssetCache.h"
#include "engine/gfx/PictureCache.h"
#include "engine/picture/ImageCodec.h"

namespace engine {
namespace {
// A function-local static is built on first use, so static initialisers in other sources can reach
// it in any order.
AssetCache<Texture2D>& Textures() {
  static AssetCache<Texture2D> c;
  return c;
}
AssetCache<Sprite>& Sprites() {
  static AssetCache<Sprite> c;
  return c;
}
std::set<std::string>& Warned() {
  static std::set<std::string> w;
  return w;
}
// Headers read ahead by a scene loader's readers, by resource path.
struct HeadRead {
  std::filesystem::path file;
  int width = 0, height = 0;
  bool alpha = false;
};
// Reader threads and Load both use these tables, so each access holds the mutex. A header leaves
// `heads` when Load takes it; a path in `loaded` tells readers that they come too late.
struct HeadsAhead {
  std::mutex mutex;
  std::map<std::string, HeadRead> heads;
  std::set<std::string> loaded;  // by the build itself before a reader came to them
  void Clear() {
    std::lock_guard lock(mutex);
    heads.clear();
    loaded.clear();
  }
};
HeadsAhead& Ahead() {
  static HeadsAhead a;
  return a;
}
const bool kReg = ProcessState::Register([] {
  Warned().clear();
  Ahead().Clear();
});
// Only within the load that read them: a picture loaded again later reads
// its file again, as one never read ahead does.
const bool kAheadUnload = (Resources::AddUnloadHook([] { Ahead().Clear(); }), true);

// Enough of a PNG for its size and format: the chunks before the image
// data, which are short in any picture we draw.
constexpr size_t kHeadBytes = 4096;

// The whole file again, when its pixels are first needed.
std::function<std::vector<uint8_t>()> ReadAgain(const std::filesystem::path& file) {
  // The path is captured by value because the function runs long after the caller's string is
  // gone. A file that can no longer be read gives empty bytes.
  return [file] { return Resources::ReadFile(file).value_or(std::vector<uint8_t>{}); };
}

// Its pixels out of the build's picture cache, before the file.
std::function<bool(DecodedImage&)> Cached(const std::string& path, const std::filesystem::path& file) {
  return [path, file](DecodedImage& out) { return PictureCache::Read(path, file, out); };
}

void WarnOnce(const std::string& path, const std::string& what) {
  // Keyed by path alone, so a second, different problem with the same picture is not logged until
  // a process reset clears the set.
  if (Warned().insert(path).second) Log::Warning("texture \"" + path + "\": " + what);
}
}  // namespace

const std::vector<std::string>& TextureResources::Extensions() {
  static const std::vector<std::string> e{".png", ".jpg", ".jpeg"};
  return e;
}

bool TextureResources::Exists(const std::string& path) { return !Resources::Resolve(path, Extensions()).empty(); }

// Records the size and alpha of a PNG without creating a texture. Anything that fails here is
// skipped silently; Load meets the same problem later and does the warning.
void TextureResources::ReadAhead(const std::string& path) {
  {
    std::lock_guard lock(Ahead().mutex);
    if (Ahead().heads.count(path) || Ahead().loaded.count(path)) return;
  }
  // The file is read with the lock released, so readers of different pictures do not wait for each
  // other. If two readers race on one path, emplace keeps the first header.
  HeadRead h;
  h.file = Resources::Resolve(path, Extensions());
  if (h.file.empty()) return;
  auto read = Resources::ReadHead(h.file, kHeadBytes);
  if (!read || read->bytes.empty() || !ImageCodec::PeekPng(read->bytes, h.width, h.height, h.alpha)) return;
  std::lock_guard lock(Ahead().mutex);
  Ahead().heads.emplace(path, std::move(h));
}

// Tries the cache, then a header read ahead, then the file's own header, and last the whole file.
// A failure returns null and caches nothing, so a later call tries the file again, though the
// warning is not repeated.
std::shared_ptr<Texture2D> TextureResources::Load(const std::string& path) {
  if (auto t = Textures().Find(path)) return t;
  std::optional<HeadRead> ahead;
  {
    std::lock_guard lock(Ahead().mutex);
    if (auto it = Ahead().heads.find(path); it != Ahead().heads.end()) {
      // Taken out of the table, so each header serves one load.
      ahead = std::move(it->second);
      Ahead().heads.erase(it);
    } else {
      // Marked under the same lock as the lookup, so a reader that starts on this path afterwards
      // skips it.
      Ahead().loaded.insert(path);
    }
  }
  if (ahead) {
    // The 1 by 1 size is a placeholder until the header or the decoded picture gives the real one.
    auto tex = Texture2D::Create(1, 1);
    tex->setName(assetcache::LastName(path));
    tex->LoadImageWhenRead(ahead->width, ahead->height, ahead->alpha, ReadAgain(ahead->file),
                           Cached(path, ahead->file));
    Textures().Put(path, tex);
    return tex;
  }
  auto file = Resources::Resolve(path, Extensions());
  if (file.empty()) {
    WarnOnce(path, "no picture in the resources");
    return nullptr;
  }
  auto read = Resources::ReadHead(file, kHeadBytes);
  if (!read) {
    WarnOnce(path, "could not be read");
    return nullptr;
  }
  auto tex = Texture2D::Create(1, 1);
  tex->setName(assetcache::LastName(path));
  // A PNG's header is enough until it is drawn; the file is read again
  // then, rather than its bytes being held by every picture not yet shown.
  std::vector<uint8_t>& head = read->bytes;
  // A file of exactly kHeadBytes counts as longer: it is read again whole.
  bool whole = head.size() < kHeadBytes;
  auto readAgain = ReadAgain(file);
  if (!head.empty() && tex->LoadImageWhenRead(head, readAgain, Cached(path, file))) {
    Textures().Put(path, tex);
    return tex;
  }
  // Anything else (a JPEG, a PNG with a long preamble) is read whole.
  std::vector<uint8_t> bytes = whole ? std::move(head) : readAgain();
  // Deferred decoding is tried first, since the full bytes may hold a PNG header that lay beyond
  // the head; otherwise the picture is decoded at once.
  if (bytes.empty() || (!tex->LoadImageWhenRead(bytes) && !tex->LoadImage(bytes))) {
    WarnOnce(path, "not a PNG or JPEG picture");
    return nullptr;
  }
  Textures().Put(path, tex);
  return tex;
}

size_t TextureResources::ReleaseUnused(uint32_t rounds) {
  const uint32_t now = Texture2D::round();
  size_t released = 0;
  Textures().ForEach([&](Texture2D& t) {
    // Strictly more than `rounds` must have passed: with rounds 2, a texture used in round 10 is
    // kept in round 12 and released in 13. One still waiting for its decode is left alone, and
    // only successful releases are counted.
    if (now - t.usedIn() > rounds && !t.decodeWaiting() && t.ReleasePixels()) ++released;
  });
  return released;
}

// Sprites have their own cache under the same paths, so repeated calls share one sprite while it
// is cached, and it shares the texture that Load gives for that path.
std::shared_ptr<Sprite> TextureResources::LoadSprite(const std::string& path) {
  if (auto s = Sprites().Find(path)) return s;
  auto tex = Load(path);
  if (!tex) return nullptr;
  auto s = Sprite::Create(tex);
  Sprites().Put(path, s);
  return s;
}

namespace {
template <class T, class LoadFn>
std::vector<std::shared_ptr<T>> LoadEach(const std::string& folder, LoadFn load) {
  std::vector<std::shared_ptr<T>> out;
  // Pictures that fail to load are left out, so the result can be shorter than the folder's list
  // and its positions need not match.
  for (const std::string& path : Resources::PathsIn(folder, TextureResources::Extensions()))
    if (auto x = load(path)) out.push_back(std::move(x));
  return out;
}
}  // namespace

std::vector<std::shared_ptr<Texture2D>> TextureResources::LoadAll(const std::string& folder) {
  return LoadEach<Texture2D>(folder, [](const std::string& p) { return Load(p); });
}

std::vector<std::shared_ptr<Sprite>> TextureResources::LoadAllSprites(const std::string& folder) {
  return LoadEach<Sprite>(folder, [](const std::string& p) { return LoadSprite(p); });
}

std::string TextureResources::PathOf(const Texture2D* texture) { return Textures().PathOf(texture); }
std::string TextureResources::PathOf(const Sprite* sprite) { return Sprites().PathOf(sprite); }

namespace {
// Null and a missing picture both leave the field empty and succeed, the latter with a warning;
// only a value of the wrong kind, such as a number, is a load error.
template <class T, class LoadFn>
bool ReadByPath(const Json& v, std::shared_ptr<T>& out, LoadContext& ctx, std::string& err, LoadFn load) {
  if (v.is_null()) {
    out = nullptr;
    return true;
  }
  if (!v.is_string()) {
    err = "expected a resource path or null";
    return false;
  }
  std::string path = v.get<std::string>();
  out = load(path);
  if (!out) Log::Warning(ctx.file + ": no picture \"" + path + "\"; the field stays empty");
  return true;
}
}  // namespace

bool FieldCodec<std::shared_ptr<Texture2D>>::Read(JsonIn in, std::shared_ptr<Texture2D>& out, LoadContext& ctx,
                                                  std::string& err) {
  const Json& v = AsJson(in);
  return ReadByPath(v, out, ctx, err, [](const std::string& p) { return TextureResources::Load(p); });
}

void FieldCodec<std::shared_ptr<Texture2D>>::ReadAhead(JsonIn in) {
  const Json& v = AsJson(in);
  // Other kinds of value are passed over here; Read reports them when the field is really loaded.
  if (v.is_string()) TextureResources::ReadAhead(v.get_ref<const std::string&>());
}

void FieldCodec<std::shared_ptr<Texture2D>>::Write(const std::shared_ptr<Texture2D>& t, JsonOut to) {
  Json& out = AsJson(to);
  if (!t) { out = nullptr; return; }
  std::string p = TextureResources::PathOf(t.get());
  // A texture that did not come from the cache has no path, so its name is written instead.
  out = p.empty() ? t->name() : p;
}

bool FieldCodec<std::shared_ptr<Sprite>>::Read(JsonIn in, std::shared_ptr<Sprite>& out, LoadContext& ctx,
                                               std::string& err) {
  const Json& v = AsJson(in);
  return ReadByPath(v, out, ctx, err, [](const std::string& p) { return TextureResources::LoadSprite(p); });
}

void FieldCodec<std::shared_ptr<Sprite>>::Write(const std::shared_ptr<Sprite>& s, JsonOut to) {
  Json& out = AsJson(to);
  if (!s) { out = nullptr; return; }
  std::string p = TextureResources::PathOf(s.get());
  // A sprite made in code over a loaded texture is saved by that texture's path, and LoadSprite
  // then builds a new sprite from it on reading. The sprite's name is the last resort.
  if (p.empty() && s->texture) p = TextureResources::PathOf(s->texture.get());
  out = p.empty() ? s->name : p;
}

}  // namespace engine
