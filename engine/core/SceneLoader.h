#pragma once
// The scene file form (JSON):
//   {"name": "...", "templates": [OBJECT...], "objects": [OBJECT...]}
//   OBJECT: {"name": "...", "active": true, "tag": "...", "layer": 0,
//            "position": [x,y,z], "rotation": [x,y,z] (Euler degrees),
//            "scale": [x,y,z], "components": [COMPONENT...],
//            "children": [OBJECT...]}
//   COMPONENT: {"type": "ClassName", "enabled": true, <field>: <value>...}
// An OBJECT may instead name a file of the OBJECT form under assets/
// ({"template": "scenes/main/Hud", "position": [...]}): its own keys
// override the file's, its components and children are added, so that
// one big scene is put together from parts kept apart.
// Values are set per field as each class registers them; references are
// paths from a root of the file ("Room/Buttons/Close"), "template:Name"
// for a template of the file, or "resource:Path" for a resource template.
// The driver's `fields CLASS` lists a class's fields with their types: a
// Ref<...> takes such a path or null; a resource (a clip, sprite, texture,
// material or mesh) its resource path or null, a material or mesh also an
// inline object of its file's form; a vector a list; Vector2/3/4, Color
// and Rect a list of numbers; a Quaternion its Euler angles in degrees; an
// enum the number of its value; a record "Name {a: int, ...}" an object of
// those keys. A field or record key left out keeps the member's default;
// one the class does not have fails the load.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
struct Scene;

class SceneLoader {
 public:
  // Reads the JSON text of a scene or template file; a fault is named as
  // "FILE:LINE:COLUMN: what" in `error`.
  static bool Parse(const std::string& text, const std::string& file, nlohmann::json& doc, std::string& error);
  // Builds the file's objects into `scene`, all still inactive; on a fault
  // answers false with the file and the fault in `error` and adds nothing.
  static bool Build(const nlohmann::json& doc, const std::string& file, Scene& scene, std::string& error);
  // Reads and parses on threads the template files `doc` names, for a
  // Build of `file` that is sure to come: that Build takes them.
  static void ReadTemplatesAhead(const nlohmann::json& doc, const std::string& file);
  // Drops what was read ahead for builds that will not come, its threads
  // joined.
  static void DropTemplatesAhead();
  // One object tree, inactive and detached (templates).
  static std::shared_ptr<GameObject> BuildObject(const nlohmann::json& spec, const std::string& file,
                                                 std::string& error);
  // Runs the creation and enable steps of the scene's roots in order.
  static void Activate(Scene& scene);
};

}  // namespace engine
