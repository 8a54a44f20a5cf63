#pragma once
// Driver commands that read the object model: scene, find, objects, get.
namespace engine {
void RegisterCoreCommands();
}
