#include "engine/gfx/TextureResources.h"

#include <filesystem>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/Resources.h"
#include "engine/gfx/AssetCache.h"

namespace engine {
namespace {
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
const bool kReg = ProcessState::Register([] { Warned().clear(); });

// Enough of a PNG for its size and format: the chunks before the image
// data, which are short in any picture we draw.
constexpr size_t kHeadBytes = 4096;

void WarnOnce(const std::string& path, const std::string& what) {
  if (Warned().insert(path).second) Log::Warning("texture \"" + path + "\": " + what);
}
}  // namespace

const std::vector<std::string>& TextureResources::Extensions() {
  static const std::vector<std::string> e{".png", ".jpg", ".jpeg"};
  return e;
}

bool TextureResources::Exists(const std::string& path) { return !Resources::Resolve(path, Extensions()).empty(); }

std::shared_ptr<Texture2D> TextureResources::Load(const std::string& path) {
  if (auto t = Textures().Find(path)) return t;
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
  auto readAgain = [file] { return Resources::ReadFile(file).value_or(std::vector<uint8_t>{}); };
  if (!head.empty() && tex->LoadImageWhenRead(head, readAgain)) {
    Textures().Put(path, tex);
    return tex;
  }
  // Anything else (a JPEG, a PNG with a long preamble) is read whole.
  std::vector<uint8_t> bytes = whole ? std::move(head) : readAgain();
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
    if (now - t.usedIn() > rounds && !t.decodeWaiting() && t.ReleasePixels()) ++released;
  });
  return released;
}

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

bool FieldCodec<std::shared_ptr<Texture2D>>::Read(const Json& v, std::shared_ptr<Texture2D>& out, LoadContext& ctx,
                                                  std::string& err) {
  return ReadByPath(v, out, ctx, err, [](const std::string& p) { return TextureResources::Load(p); });
}

Json FieldCodec<std::shared_ptr<Texture2D>>::Write(const std::shared_ptr<Texture2D>& t) {
  if (!t) return nullptr;
  std::string p = TextureResources::PathOf(t.get());
  return p.empty() ? Json(t->name()) : Json(p);
}

bool FieldCodec<std::shared_ptr<Sprite>>::Read(const Json& v, std::shared_ptr<Sprite>& out, LoadContext& ctx,
                                               std::string& err) {
  return ReadByPath(v, out, ctx, err, [](const std::string& p) { return TextureResources::LoadSprite(p); });
}

Json FieldCodec<std::shared_ptr<Sprite>>::Write(const std::shared_ptr<Sprite>& s) {
  if (!s) return nullptr;
  std::string p = TextureResources::PathOf(s.get());
  if (p.empty() && s->texture) p = TextureResources::PathOf(s->texture.get());
  return p.empty() ? Json(s->name) : Json(p);
}

}  // namespace engine
