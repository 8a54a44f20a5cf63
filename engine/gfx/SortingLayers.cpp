#include "engine/gfx/SortingLayers.h"

namespace engine {

const std::vector<std::string>& SortingLayers::Names() {
  // Interface and mini-game pieces lift themselves above the room; the
  // tutorial lifts a room button from its own layer to "MiniGames" above
  // its grey overlay.
  static const std::vector<std::string> names{"Default", "UI", "DugmiciGlavni", "MiniGames"};
  return names;
}

int SortingLayers::IdOf(const std::string& name) {
  const auto& n = Names();
  for (size_t i = 0; i < n.size(); ++i)
    if (n[i] == name) return static_cast<int>(i);
  return -1;
}

const std::string& SortingLayers::NameOf(int id) {
  const auto& n = Names();
  return id >= 0 && static_cast<size_t>(id) < n.size() ? n[id] : n[0];
}

}  // namespace engine
