#pragma once
// Resources loaded by path and shared by pointer: every load of a path
// hands out the same instance while anyone (or the cache) holds it.
// Resources::UnloadUnusedAssets drops the entries only the cache still
// holds, so that the next load reads the file again and starts pristine.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/FieldCodec.h"

namespace engine {

namespace assetcache {
// Adds a cache to the one unload pass (which repeats until nothing more is
// dropped, so a material freed first lets its textures go too) and to the
// process reset.
void Register(std::function<size_t()> dropUnused, std::function<void()> clear);
// The last part of a resource path ("Avatar/Eyes/Default/3" -> "3").
std::string LastName(const std::string& path);
// The document of "<path>.json"; none (with an error line naming `kind`)
// when the file is missing or not JSON.
std::optional<nlohmann::json> ReadJson(const std::string& path, const char* kind);

// Scene fields of resources kept as JSON files (materials, meshes): a
// path, an inline object of the file form, or null.
template <class T>
bool ReadPathOrInline(JsonIn v, std::shared_ptr<T>& out, std::string& err, const char* kind) {
  if (v.IsNull()) {
    out = nullptr;
    return true;
  }
  if (v.IsString()) {
    const std::string& path = v.AsString();
    out = T::Load(path);
    if (!out) err = std::string("no ") + kind + " \"" + path + "\"";
    return out != nullptr;
  }
  if (v.IsObject()) {
    out = T::FromJson(v, err);
    return out != nullptr;
  }
  err = std::string("expected a ") + kind + " path, an inline " + kind + " or null";
  return false;
}
template <class T>
void WritePathOrInline(const std::shared_ptr<T>& item, JsonOut out) {
  if (!item) out.SetNull();
  else if (!item->resourcePath().empty()) out.SetString(item->resourcePath());
  else item->ToJson(out);
}
}  // namespace assetcache

template <class T>
class AssetCache {
 public:
  AssetCache() {
    assetcache::Register([this] { return DropUnused(); }, [this] { entries_.clear(); });
  }
  AssetCache(const AssetCache&) = delete;
  AssetCache& operator=(const AssetCache&) = delete;

  std::shared_ptr<T> Find(const std::string& path) const {
    auto it = entries_.find(path);
    return it == entries_.end() ? nullptr : it->second;
  }
  void Put(const std::string& path, std::shared_ptr<T> item) { entries_[path] = std::move(item); }
  // The path an instance was loaded from, or empty.
  std::string PathOf(const T* item) const {
    if (!item) return {};
    for (auto& [p, e] : entries_)
      if (e.get() == item) return p;
    return {};
  }
  size_t DropUnused() {
    return std::erase_if(entries_, [](const auto& kv) { return kv.second.use_count() == 1; });
  }
  size_t size() const { return entries_.size(); }
  template <class F>
  void ForEach(F&& f) const {
    for (auto& [p, e] : entries_) f(*e);
  }

 private:
  std::map<std::string, std::shared_ptr<T>> entries_;
};

}  // namespace engine
