#pragma once
// Driver commands of cameras and colliders.
#include <string>

#include "engine/base/Math.h"

namespace engine {

class Camera;
class GameObject;

// Where a player would put a finger to touch `object`: its collider's
// centre as the top-most camera that sees it projects it. Null camera with
// `error` set when the object has no collider or no camera sees it; with
// `orPosition`, an object without a collider is taken at its position.
Camera* TapPoint(GameObject& object, Vector3& screenPoint, std::string& error, bool orPosition = false);

// Adds "tap PATH": a press on the object's tap point now, the release on
// the next frame, through the same input as a player's finger.
void RegisterPhysicsCommands();

}  // namespace engine
