/*
 * Adds the commands that find where an object shows on the screen and, for a tap, press there.
 * Both look the object up by path or name, let TapPoint choose the point and the topmost camera,
 * and answer the screen position with that camera's name. Failures are thrown as CommandError
 * before any pointer input is sent.
 */
#include "engine/physics/PhysicsCommands.h"

#include <cmath>

#include "engine/base/Commands.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/LayerMask.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

namespace engine {
namespace {
// The first object in creation order whose path (or else name) is `path`,
// shown or hidden: a tap on a hidden object still lands on the screen.
GameObject* AnyObject(const std::string& path) {
  // The path pass covers all objects before names are tried, so an object whose path is "Menu"
  // wins over an earlier one that is merely named "Menu".
  for (GameObject* o : World::Get().objects)
    if (!o->destroyed() && !o->isTemplate() && o->Path() == path) return o;
  for (GameObject* o : World::Get().objects)
    if (!o->destroyed() && !o->isTemplate() && o->name() == path) return o;
  return nullptr;
}
}  // namespace

// A 3D collider is preferred to a 2D one for the centre. On success screenPoint is filled in; on
// null it is left alone and error says why. Only the centre is tested, so an object partly in view
// with its centre off screen counts as unseen, and nothing checks whether another object covers
// the point.
Camera* TapPoint(GameObject& object, Vector3& screenPoint, std::string& error, bool orPosition) {
  Vector3 centre;
  if (auto* c = object.GetComponent<Collider>()) centre = c->worldCenter();
  else if (auto* c2 = object.GetComponent<Collider2D>()) centre = c2->worldCenter();
  else if (orPosition) centre = object.transform().position();
  else {
    error = object.Path() + " has no collider";
    return nullptr;
  }
  // Of the cameras drawing to the screen that show the object's layer and
  // hold the point in view, the one drawn last is the one on top.
  Camera* best = nullptr;
  for (Camera* cam : Camera::allCameras()) {
    if (cam->targetTexture || !LayerMask::Contains(cam->cullingMask, object.layer())) continue;
    Rect pr = cam->pixelRect();
    if (pr.width <= 0 || pr.height <= 0) continue;
    Vector3 v = cam->WorldToViewportPoint(centre);
    // NaN makes every comparison false, so it would slip through the range tests below.
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
    // Depth needs its own test, because a point behind the camera can still have x and y between 0
    // and 1.
    if (v.z < cam->nearClipPlane || v.z > cam->farClipPlane) continue;
    if (v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1) continue;
    // At equal depth the later camera in the list wins: depths 0, 1, 1 pick the third.
    if (!best || cam->depth >= best->depth) {
      best = cam;
      screenPoint = cam->ViewportToScreenPoint(v);
    }
  }
  if (!best) error = "no camera sees " + object.Path();
  return best;
}

void RegisterPhysicsCommands() {
  Commands::Add("tap PATH", "press on an object's collider centre as its camera shows it, release next frame",
                [](const CommandArgs& a) {
                  Commands::NeedArgs(a, 1, "tap PATH");
                  GameObject* o = AnyObject(a[0]);
                  if (!o) throw CommandError("no object " + a[0]);
                  Vector3 p;
                  std::string error;
                  Camera* cam = TapPoint(*o, p, error);
                  if (!cam) throw CommandError(error);
                  Input::PointerDown(p.x, p.y);
                  Input::PointerUp(p.x, p.y);
                  return Json{{"x", p.x}, {"y", p.y}, {"camera", cam->gameObject().name()}};
                },
                CommandForm::RestOfLine);
  Commands::Add("where PATH", "the screen point where an object shows (its collider centre, else its position), no press",
                [](const CommandArgs& a) {
                  Commands::NeedArgs(a, 1, "where PATH");
                  GameObject* o = AnyObject(a[0]);
                  if (!o) throw CommandError("no object " + a[0]);
                  Vector3 p;
                  std::string error;
                  // The last argument lets an object without a collider answer with its position
                  // instead of an error.
                  Camera* cam = TapPoint(*o, p, error, true);
                  if (!cam) throw CommandError(error);
                  return Json{{"x", p.x}, {"y", p.y}, {"camera", cam->gameObject().name()}};
                },
                CommandForm::RestOfLine);
}

}  // namespace engine
