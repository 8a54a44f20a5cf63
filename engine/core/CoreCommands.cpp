/*
 * Registers the driver commands that look into the running object model and act on it. Each
 * handler checks its arguments, reads the World, the scene manager or the class registry afresh,
 * and answers with a Json value; nothing is kept between calls. Wrong usage, an unknown class or a
 * missing target of a message leaves the handler as a thrown CommandError, while asking whether an
 * object exists answers false instead.
 */
#include "engine/core/CoreCommands.h"

#include <charconv>

#include "engine/base/Commands.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace engine {
// Two passes let a path match anywhere win over a name match: with "A/B" created first and a root
// "B" after it, "B" gives the root. Null when neither pass finds one.
GameObject* FindAnyObject(const std::string& path) {
  for (GameObject* o : World::Get().objects) {
    if (o->destroyed() || o->isTemplate()) continue;
    if (o->Path() == path) return o;
  }
  for (GameObject* o : World::Get().objects)
    if (!o->destroyed() && !o->isTemplate() && o->name() == path) return o;
  return nullptr;
}

void RegisterCoreCommands() {
  Commands::Add("scene [load INDEX]", "the active scene's build index and name; or load the scene of a build index now",
                [](const CommandArgs& a) {
    if (!a.empty()) {
      if (a.size() != 2 || a[0] != "load") throw CommandError("usage: scene [load INDEX]");
      int index = -1;
      auto [end, ec] = std::from_chars(a[1].data(), a[1].data() + a[1].size(), index);
      // from_chars stops at the first character that is no digit, so "12x" reads 12 but leaves the
      // end short of the text and is refused. A number too big for int sets ec, and "-1" parses
      // but fails the sign test.
      if (ec != std::errc{} || end != a[1].data() + a[1].size() || index < 0)
        throw CommandError("scene load: the build index must be a whole number from 0");
      std::string error;
      if (!SceneManager::LoadNow(index, &error)) throw CommandError(error);
    }
    // Reached with and without a load, so after one the answer is the state the manager reports
    // once LoadNow has returned.
    return Json{{"index", SceneManager::activeBuildIndex()}, {"name", SceneManager::activeName()}};
  });
  Commands::Add("find PATH", "whether an object exists and is active in the hierarchy", [](const CommandArgs& a) {
    Commands::NeedArgs(a, 1, "find PATH");
    GameObject* o = FindAnyObject(a[0]);
    if (!o) return Json{{"exists", false}, {"active", false}};
    // The two flags differ for an object that is switched on itself under a parent that is
    // switched off.
    return Json{{"exists", true}, {"active", o->activeInHierarchy()}, {"activeSelf", o->activeSelf()},
                {"path", o->Path()}};
  }, CommandForm::RestOfLine);
  Commands::Add("objects", "paths of the active objects", [](const CommandArgs& a) {
    Commands::NeedArgs(a, 0, "objects");
    Json list = Json::array();
    for (GameObject* o : World::Get().objects)
      if (!o->destroyed() && o->activeInHierarchy()) list.push_back(o->Path());
    return Json{{"objects", list}};
  });
  Commands::Add("get Class.field", "a static field of a class that registers it", [](const CommandArgs& a) {
    Commands::NeedArgs(a, 1, "get Class.field");
    // The last dot splits, so the class part may hold dots itself: "A.B.c" asks class "A.B" for
    // "c". ".c" and "A." are refused, as one half would be empty.
    auto dot = a[0].rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == a[0].size())
      throw CommandError("usage: get Class.field");
    std::string cls = a[0].substr(0, dot), field = a[0].substr(dot + 1);
    const ClassInfo* ci = Classes::Find(cls);
    if (!ci) throw CommandError("no class named " + cls);
    const StaticInfo* s = ci->FindStatic(field);
    if (!s) throw CommandError(cls + " has no readable field " + field);
    return Json{{"value", ValueOf(*s)}};
  });
  Commands::Add("send PATH METHOD [ARG]",
                "call a registered method on an object's components, as a button's script or the host would",
                [](const CommandArgs& a) {
                  if (a.size() != 2 && a.size() != 3) throw CommandError("usage: send PATH METHOD [ARG]");
                  GameObject* o = FindAnyObject(a[0]);
                  if (!o) throw CommandError("no object " + a[0]);
                  Value arg;
                  if (a.size() == 3) {
                    int n = 0;
                    auto [p, ec] = std::from_chars(a[2].data(), a[2].data() + a[2].size(), n);
                    // Only a text that is an int from end to end is sent as a number: "12" arrives
                    // as 12, while "12a", "1.5" and a number beyond int arrive as text.
                    arg = ec == std::errc() && p == a[2].data() + a[2].size() ? Value(n) : Value(a[2]);
                  }
                  if (!o->SendMessage(a[1], arg)) throw CommandError(a[0] + " has no method " + a[1]);
                  return Json::object();
                });
  Commands::Add("fields CLASS", "a class's scene fields with their types, its bases' first", [](const CommandArgs& a) {
    Commands::NeedArgs(a, 1, "fields CLASS");
    const ClassInfo* ci = Classes::Find(a[0]);
    if (!ci) throw CommandError("no class named " + a[0]);
    std::vector<const ClassInfo*> chain;
    // The walk climbs from the class to its bases, and inserting at the front turns that round: C
    // derived from B derived from A lists A, B, C.
    for (const ClassInfo* c = ci; c; c = c->base) chain.insert(chain.begin(), c);
    Json list = Json::array();
    for (const ClassInfo* c : chain)
      for (const FieldInfo& f : c->fields) list.push_back({{"name", f.name}, {"type", f.type ? f.type() : std::string()}, {"class", c->name}});
    return Json{{"class", ci->name}, {"fields", list}};
  });
}

}  // namespace engine
