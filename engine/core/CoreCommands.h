#pragma once
// Driver commands that read the object model: scene, find, objects, get,
// fields.
namespace engine {
void RegisterCoreCommands();
}
