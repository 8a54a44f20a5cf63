/*
 * Translates between layer names, layer numbers and bit masks using one table of 32 names. Lookups
 * go through N(), which completes the built-in names from a resource on first use. A process reset
 * restores the initial table, so the next use reads the resource again.
 */
#include "engine/core/LayerMask.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {
struct Names {
  bool loaded = false;
  std::array<std::string, 32> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};
Names& N() {
  static Names n;
  if (!n.loaded) {
    // Set before reading, so a missing or malformed file is tried once, not at every lookup.
    n.loaded = true;
    if (auto text = Resources::LoadText("scenes/layers")) {
      auto doc = nlohmann::json::parse(*text, nullptr, false);
      if (doc.is_object() && doc.contains("layers") && doc["layers"].is_object()) {
        for (auto& [k, v] : doc["layers"].items()) {
          // A key that is no number gives 0 and is dropped below with the built-in layers.
          int i = std::atoi(k.c_str());
          if (i >= 8 && i < 32 && v.is_string()) n.names[i] = v.get<std::string>();
        }
      } else {
        Log::Error("scenes/layers.json: expected {\"layers\": {\"8\": \"Name\", ...}}");
      }
    }
  }
  return n;
}
const bool kReg = ProcessState::Register([] { N() = Names{}; });
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  // Unnamed layers hold empty names, which an empty argument would match.
  if (name.empty()) return -1;
  auto& n = N();
  for (int i = 0; i < 32; ++i)
    if (n.names[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) { return layer >= 0 && layer < 32 ? N().names[layer] : ""; }

int LayerMask::GetMask(std::initializer_list<std::string> names) {
  int mask = 0;
  for (auto& name : names) {
    int l = NameToLayer(name);
    // Unknown names add no bit; layers 4 and 5 together give 16 + 32 = 48.
    if (l >= 0) mask |= 1 << l;
  }
  return mask;
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
  if (layer >= 0 && layer < 32) N().names[layer] = name;
}

}  // namespace engine
