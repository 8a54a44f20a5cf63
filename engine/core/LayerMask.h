#pragma once
// Layers by name and masks of layers (bit n is layer n). The first layers
// have fixed names; scenes may name more in assets/scenes/layers.json
// ({"layers": {"8": "Cat", ...}}).
#include <initializer_list>
#include <string>

namespace engine {

class LayerMask {
 public:
  static constexpr int kEverything = -1;
  static int NameToLayer(const std::string& name);  // -1 when unknown
  static std::string LayerToName(int layer);
  static int GetMask(std::initializer_list<std::string> names);
  static void SetLayerName(int layer, const std::string& name);
  static bool Contains(int mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }
};

}  // namespace engine
