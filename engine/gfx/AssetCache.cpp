/*
 * Keeps one list of cache callbacks and drives it from two events: a resource unload runs the
 * dropUnused callbacks in rounds, and a process reset runs the clear callbacks. The first Register
 * call connects the list to both events. ReadJson and LastName are separate helpers that give a
 * loader its document and a default name.
 */
#include "engine/gfx/AssetCache.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/DocumentsAhead.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"

namespace engine::assetcache {
namespace {
struct Entry {
  std::function<size_t()> dropUnused;
  std::function<void()> clear;
};
std::vector<Entry>& Caches() {
  static std::vector<Entry> c;
  return c;
}
void DropAll() {
  // Bounded: each round drops at least one entry or stops.
  for (int round = 0; round < 64; ++round) {
    // A material dropped after the texture cache had its turn frees its texture only for the next
    // round: 1 dropped, then 1, then 0 ends the loop.
    size_t dropped = 0;
    for (auto& c : Caches()) dropped += c.dropUnused();
    if (dropped == 0) break;
  }
}
}  // namespace

void Register(std::function<size_t()> dropUnused, std::function<void()> clear) {
  static const bool once = [] {
    Resources::AddUnloadHook(DropAll);
    ProcessState::Register([] {
      for (auto& c : Caches()) c.clear();
    });
    return true;
  }();
  (void)once;
  // Entries are not removed again, so whatever the callbacks capture must outlive the last unload
  // or reset.
  Caches().push_back({std::move(dropUnused), std::move(clear)});
}

std::string LastName(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<Json> ReadJson(const std::string& path, const char* kind) {
  if (Resources::Resolve(path, {".json"}).empty()) {
    Log::Error(std::string(kind) + " \"" + path + "\": no such file in the resources");
    return std::nullopt;
  }
  auto text = Resources::LoadText(path);
  // Without text this is a null Json, which does not count as discarded, so the test below needs
  // both parts.
  auto doc = text ? DocumentsAhead::ParseJson(path, *text) : Json();
  if (!text || doc.is_discarded()) {
    Log::Error(std::string(kind) + " \"" + path + "\": not valid JSON");
    return std::nullopt;
  }
  return doc;
}

}  // namespace engine::assetcache
