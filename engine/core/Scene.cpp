/*
 * Finds a scene's roots and templates by exact name, first match winning; only the root search
 * skips destroyed objects.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

GameObject* Scene::FindRoot(const std::string& n) const {
  for (auto& r : roots)
    if (!r->destroyed() && r->name() == n) return r.get();
  return nullptr;
}

GameObject* Scene::FindTemplate(const std::string& n) const {
  for (auto& t : templates)
    if (t->name() == n) return t.get();
  return nullptr;
}

}  // namespace engine
