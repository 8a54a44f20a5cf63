#include "engine/core/ComponentCast.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine::componentcast {

uint16_t KindOf(const std::type_info& type) {
  static std::mutex lock;
  static std::unordered_map<std::type_index, uint16_t> kinds;
  // By the type_info's address first: hashing and comparing a type's name
  // for each component added was a good part of building a scene. Copies
  // of one type_info (in other libraries) still meet by name below.
  static std::unordered_map<const std::type_info*, uint16_t> seen;
  std::lock_guard<std::mutex> hold(lock);
  if (auto known = seen.find(&type); known != seen.end()) return known->second;
  auto [it, added] = kinds.try_emplace(type, uint16_t{0});
  if (added && kinds.size() < kMaxKinds) it->second = static_cast<uint16_t>(kinds.size());
  seen.emplace(&type, it->second);
  return it->second;
}

}  // namespace engine::componentcast
