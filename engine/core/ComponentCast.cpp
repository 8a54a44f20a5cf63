#include "engine/core/ComponentCast.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine::componentcast {

uint16_t KindOf(const std::type_info& type) {
  static std::mutex lock;
  static std::unordered_map<std::type_index, uint16_t> kinds;
  std::lock_guard<std::mutex> hold(lock);
  auto [it, added] = kinds.try_emplace(type, uint16_t{0});
  if (added && kinds.size() < kMaxKinds) it->second = static_cast<uint16_t>(kinds.size());
  return it->second;
}

}  // namespace engine::componentcast
