#pragma once
// Helpers the animation module's classes share: a cache of data files
// loaded once, and the per-frame walk over live components.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace engine::animsupport {

// Reads and parses assets/<path>.json and hands the document to `use`;
// false, with `error`, when reading, parsing or `use` fails.
bool WithJson(const std::string& path, const std::function<bool(const nlohmann::json&, std::string&)>& use,
              std::string& error);

// assets/<path>.json parsed once and kept until unused assets are
// released; a failure is logged ("<what> <path>: <why>") and not kept.
template <class T>
std::shared_ptr<const T> LoadCached(
    const std::string& path, const char* what,
    const std::function<std::shared_ptr<const T>(const nlohmann::json&, std::string&)>& parse, std::string* error) {
  static std::map<std::string, std::shared_ptr<const T>> cache;
  static const bool hooked = [] {
    ProcessState::Register([] { cache.clear(); });
    Resources::AddUnloadHook([] { std::erase_if(cache, [](const auto& e) { return e.second.use_count() <= 1; }); });
    return true;
  }();
  (void)hooked;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::string why;
  std::shared_ptr<const T> made;
  WithJson(
      path,
      [&](const nlohmann::json& doc, std::string& w) {
        made = parse(doc, w);
        return made != nullptr;
      },
      why);
  if (!made) {
    std::string line = std::string(what) + " " + path + ": " + why;
    Log::Error(line);
    if (error) *error = line;
    return nullptr;
  }
  cache[path] = made;
  return made;
}

// Calls `step` on every enabled T of an active object, held by reference
// so that one torn down by another's handler is skipped.
template <class T>
void ForEachLive(const std::function<void(T&)>& step) {
  std::vector<Ref<T>> all;
  for (T* c : GameObject::FindObjectsOfType<T>()) all.emplace_back(c);
  for (auto& r : all)
    if (T* c = r.get(); c && !c->destroyed() && c->isActiveAndEnabled()) step(*c);
}

}  // namespace engine::animsupport
