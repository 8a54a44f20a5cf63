/*
 * The parts of the field codecs that need no template: the map from originals to copies, lists of
 * floats, readable type names, and the lookups that the deferred reference fixups make. The
 * readers and ResolveObject report failure by a false or null result with a message in err, which
 * the caller passes on.
 */
#include "engine/core/FieldCodec.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"

namespace engine {

void RefMap::Add(const void* original, void* copy) {
  entries_.emplace_back(original, copy);
  sorted_ = false;
}

// Sorts on the first lookup after an Add, even though it is const, so lookups on one map must not
// run on several threads at once. Of two entries for the same original, the stable sort keeps the
// first added in front, and that one is found.
void* RefMap::Find(const void* original) const {
  if (!original) return nullptr;
  auto less = [](const std::pair<const void*, void*>& a, const std::pair<const void*, void*>& b) {
    // std::less orders pointers to unrelated objects, which a plain < does not promise.
    return std::less<const void*>()(a.first, b.first);
  };
  if (!sorted_) {
    std::stable_sort(entries_.begin(), entries_.end(), less);
    sorted_ = true;
  }
  auto it = std::lower_bound(entries_.begin(), entries_.end(), std::pair<const void*, void*>(original, nullptr), less);
  return it != entries_.end() && it->first == original ? it->second : nullptr;
}

}  // namespace engine

namespace engine::codec {

// Everything is checked before the first write, so a failed read leaves out untouched. A shorter
// list sets only what it has: with n 3 and minN 2, [1, 2] sets two floats and the third keeps its
// value.
bool ReadFloats(JsonIn in, float* out, int n, int minN, std::string& err) {
  const Json& v = AsJson(in);
  if (!v.is_array() || static_cast<int>(v.size()) < minN || static_cast<int>(v.size()) > n) {
    err = minN == n ? "expected a list of " + std::to_string(n) + " numbers"
                    : "expected a list of " + std::to_string(minN) + " to " + std::to_string(n) + " numbers";
    return false;
  }
  for (auto& x : v) {
    if (!x.is_number()) { err = "expected numbers"; return false; }
  }
  for (size_t i = 0; i < v.size(); ++i) out[i] = v[i].get<float>();
  return true;
}

void WriteFloats(const float* in, int n, JsonOut out) {
  Json& list = AsJson(out);
  list = Json::array();
  for (int i = 0; i < n; ++i) list.push_back(in[i]);
}

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // The demangled name is allocated with malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  std::string name = status == 0 && full ? full.get() : type.name();
  // Every occurrence goes, also inside template arguments: "engine::Ref<engine::Text>" becomes
  // "Ref<Text>".
  for (std::string prefix : {"(anonymous namespace)::", "engine::", "std::", "__cxx11::"})
    for (size_t at; (at = name.find(prefix)) != std::string::npos;) name.erase(at, prefix.size());
  for (size_t at; (at = name.find(" >")) != std::string::npos;) name.erase(at, 1);
  return name;
}

GameObject* ResolveObject(const std::string& path, LoadContext& ctx, std::string& err) {
  GameObject* o = ctx.findObject ? ctx.findObject(path) : nullptr;
  if (!o) err = "no object at \"" + path + "\"";
  return o;
}

Component* FindComponent(GameObject* o, const std::function<bool(Component*)>& match) {
  // A destroyed component may still be in the list, so it is passed over; the first live match in
  // list order wins.
  for (auto& c : o->components())
    if (!c->destroyed() && match(c.get())) return c.get();
  return nullptr;
}

std::string PathOf(const GameObject* o) { return o ? o->Path() : std::string(); }
std::string PathOf(const Component* c) { return c ? c->gameObject().Path() : std::string(); }

}  // namespace engine::codec
