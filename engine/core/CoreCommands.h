#pragma once
// Driver commands that read the object model: scene, find, objects, get,
// fields.
#include <string>

namespace engine {
class GameObject;

void RegisterCoreCommands();
// The first object in creation order whose path (or name) is `path`,
// active or not; what the commands that name an object look for.
GameObject* FindAnyObject(const std::string& path);
}  // namespace engine
