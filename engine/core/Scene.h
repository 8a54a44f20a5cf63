#pragma once
// A loaded scene: its root objects in scene order and its templates.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

struct Scene {
  int buildIndex = -1;
  std::string name;
  std::string path;
  int handle = 0;
  bool persistent = false;  // the scene of objects kept across loads
  std::vector<std::shared_ptr<GameObject>> roots;
  std::vector<std::shared_ptr<GameObject>> templates;

  GameObject* FindRoot(const std::string& name) const;
  GameObject* FindTemplate(const std::string& name) const;
  int rootCount() const { return static_cast<int>(roots.size()); }
};

}  // namespace engine
