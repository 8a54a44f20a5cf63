/*
 * Creates, finds, messages and copies game objects, leaving the list of objects, their parenting
 * and their waking to the World. A new object starts detached, is attached under a parent or as a
 * root, and is refreshed last. Copying follows the same path in more steps: the whole tree is
 * cloned first, then the fields are copied with references redirected through a RefMap, and only
 * then is the copy attached, placed and refreshed.
 */
#include "engine/core/GameObject.h"

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

// The World is given a raw pointer here; the returned shared_ptr owns the object until it is moved
// into Attach.
std::shared_ptr<GameObject> GameObject::MakeDetached(const std::string& name) {
  std::shared_ptr<GameObject> o(new GameObject(name));
  World::Get().Register(o.get());
  return o;
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  auto o = MakeDetached(name);
  GameObject* raw = o.get();
  World::Get().Attach(std::move(o), parent, nullptr);
  World::Get().Refresh(*raw);
  return raw;
}

void GameObject::SetActive(bool on) {
  // Setting the same value again must stop here, or it would refresh for no change.
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  World::Get().Refresh(*this);
}

Component* GameObject::AddComponent(std::shared_ptr<Component> c) {
  if (!c) return nullptr;
  c->owner_ = this;
  Component* raw = c.get();
  // typeid of the dereferenced pointer gives the component's actual class, not Component. A kind
  // that is already set is kept.
  if (raw->castKind_ == 0) raw->castKind_ = componentcast::KindOf(typeid(*raw));
  components_.push_back(std::move(c));
  World::Get().Register(raw);
  if (activeInHierarchy_) {
    World::Get().Awaken(*raw);
    // Everything is asked again because waking may run the component's own code, which can switch
    // the object off or disable or destroy the component.
    if (activeInHierarchy_ && raw->enabled_ && !raw->destroyed()) World::Get().Enable(*raw);
  }
  return raw;
}

Component* GameObject::AddComponent(const std::string& className) {
  const ClassInfo* ci = Classes::Find(className);
  if (!ci || !ci->factory) {
    Log::Error("AddComponent: no component class named " + className);
    return nullptr;
  }
  auto c = ci->factory();
  // Set before the component is added, so that its class is already known if adding it wakes it.
  c->class_ = ci;
  return AddComponent(std::move(c));
}

// IsA lets a base class's name find a derived component. Components without class info are never
// matched.
Component* GameObject::GetComponent(const std::string& className) const {
  const ClassInfo* want = Classes::Find(className);
  if (!want) return nullptr;
  for (auto& c : components_)
    if (!c->destroyed() && c->classInfo() && c->classInfo()->IsA(*want)) return c.get();
  return nullptr;
}

// Messages hold what they call: a receiver may load a scene (at once when
// outside the frame), which frees this object and the receivers after it.
bool GameObject::SendMessage(const std::string& method, const Value& arg, bool requireReceiver) {
  if (!activeInHierarchy_ || destroyed()) return false;
  auto self = SharedFromThis();
  std::vector<std::shared_ptr<Component>> comps = components_;
  bool any = false;
  // Does not stop at the first receiver: each live component that has the method is called. One
  // added by a receiver during the loop is not in the copied list and is not called.
  for (auto& c : comps)
    if (!c->destroyed() && c->CallMethod(method, arg)) any = true;
  if (!any) {
    std::string line = "SendMessage " + method + " has no receiver on " + name_ + "!";
    if (requireReceiver) Log::Error(line);
    else Log::Debug(line);
  }
  return any;
}

bool GameObject::BroadcastMessage(const std::string& method, const Value& arg, bool requireReceiver) {
  if (!activeInHierarchy_ || destroyed()) return false;
  auto self = std::static_pointer_cast<GameObject>(SharedFromThis());
  // The receivers are gathered before the first call, so children added or moved by a receiver do
  // not change who is visited. An inactive object is left out with everything below it.
  std::vector<std::shared_ptr<GameObject>> all;
  std::vector<std::shared_ptr<GameObject>> stack{self};
  while (!stack.empty()) {
    auto g = stack.back();
    stack.pop_back();
    if (!g->activeInHierarchy_) continue;
    all.push_back(g);
    // Pushed in reverse so that the first child is popped first: with children A and B, and A1
    // under A, the order is A, A1, B.
    for (auto it = g->transform_.children_.rbegin(); it != g->transform_.children_.rend(); ++it)
      stack.push_back(*it);
  }
  bool any = false;
  for (auto& g : all) {
    std::vector<std::shared_ptr<Component>> comps = g->components_;
    // Activity is tested again before each call, as an earlier receiver may have switched this
    // object off.
    for (auto& c : comps)
      if (!c->destroyed() && g->activeInHierarchy_ && c->CallMethod(method, arg)) any = true;
  }
  if (!any) {
    std::string line = "BroadcastMessage " + method + " has no receiver on " + name_ + "!";
    if (requireReceiver) Log::Error(line);
    else Log::Debug(line);
  }
  return any;
}

std::string GameObject::Path() const {
  std::string p = name_;
  // Goes up to the root, putting each parent's name in front: "Close", "Buttons/Close",
  // "Room/Buttons/Close".
  for (Transform* t = transform_.parent(); t; t = t->parent()) p = t->name() + "/" + p;
  return p;
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
  if (nameOrPath.empty()) return nullptr;
  auto& objs = World::Get().objects;
  bool isPath = nameOrPath.find('/') != std::string::npos;
  std::string path = nameOrPath;
  bool fromRoot = false;
  // A leading slash ties the path to a root: "/Room/Close" matches only the full path
  // "Room/Close", not one ending in it.
  if (isPath && path[0] == '/') {
    path = path.substr(1);
    fromRoot = true;
  }
  for (size_t i = 0; i < objs.size(); ++i) {
    GameObject* o = objs[i];
    if (o->destroyed() || !o->activeInHierarchy_) continue;
    if (!isPath) {
      if (o->name_ == nameOrPath) return o;
      continue;
    }
    // A path matches from the object upward.
    std::string p = o->Path();
    if (p == path) return o;
    // Matches the tail of a path at a name boundary. For "Buttons/Close" (13) in
    // "Room/Buttons/Close" (18), the compare starts at 5 and the character at 4 must be a slash,
    // so "MyButtons/Close" does not match. The size test comes first to keep these subtractions
    // from wrapping.
    if (!fromRoot && p.size() > path.size() && p.compare(p.size() - path.size(), path.size(), path) == 0 &&
        p[p.size() - path.size() - 1] == '/')
      return o;
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (GameObject* o : World::Get().objects)
    if (!o->destroyed() && o->activeInHierarchy_ && o->tag_ == tag) return o;
  return nullptr;
}

// Searches depth first, a child before its own children, and does not test this object's own tag.
// Unless inactive ones are included, an inactive child hides its whole subtree.
GameObject* GameObject::FindChildWithTag(const std::string& tag, bool includeInactive) const {
  for (auto& k : transform_.children_) {
    if (k->destroyed() || (!includeInactive && !k->activeInHierarchy_)) continue;
    if (k->tag_ == tag) return k.get();
    if (GameObject* g = k->FindChildWithTag(tag, includeInactive)) return g;
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (GameObject* o : World::Get().objects)
    if (!o->destroyed() && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o);
  return out;
}

uint64_t GameObject::ActivityStamp() { return World::Activity(); }

std::vector<Component*> GameObject::AllActiveComponents() {
  std::vector<Component*> out;
  World::Get().ForEachLive([&](Component& c) { out.push_back(&c); });
  return out;
}

void Destroy(Object* o, float delay) { World::Get().Destroy(o, delay); }
void Destroy(GameObject& o, float delay) { World::Get().Destroy(&o, delay); }

void DontDestroyOnLoad(GameObject* o) {
  if (!o) return;
  if (o->transform().parent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects: " + o->name());
    // From here on the root stands for the object, so its whole tree is moved.
    o = &o->transform().root()->gameObject();
  }
  World& w = World::Get();
  if (o->scene() == w.persistentScene()) return;
  // Detach hands over ownership, and held keeps the object alive until Attach takes it.
  auto held = w.Detach(o);
  if (held) w.Attach(std::move(held), nullptr, w.persistentScene());
}

namespace {
// Clones objects and components without their fields, since a field may refer to something further
// on in the tree that has no copy yet. The map and the pairs are shared by the whole recursion, so
// the caller ends up with entries for every level.
std::shared_ptr<GameObject> CloneTree(GameObject* src, RefMap& map,
                                      std::vector<std::pair<Component*, Component*>>& pairs) {
  auto dst = GameObject::MakeDetached(src->name());
  dst->setTag(src->tag());
  dst->setLayer(src->layer());
  if (!src->activeSelf()) dst->SetActive(false);  // detached: runs nothing
  Transform& dt = dst->transform();
  const Transform& st = src->transform();
  dt.setLocalPosition(st.localPosition());
  dt.setLocalRotation(st.localRotation());
  dt.setLocalScale(st.localScale());
  map.Add(src, dst.get());
  for (auto& c : src->components()) {
    if (c->destroyed()) continue;
    const ClassInfo* ci = c->classInfo();
    if (!ci || !ci->factory) {
      Log::Warning("Instantiate: component " + c->className() + " of " + src->name() + " cannot be copied");
      continue;
    }
    auto copy = ci->factory();
    // Set before adding, because AddComponent looks at the flag when it decides whether to enable
    // the component.
    copy->setEnabled(c->enabled());
    Component* raw = dst->AddComponent(std::move(copy));
    map.Add(c.get(), raw);
    pairs.emplace_back(c.get(), raw);
  }
  for (int i = 0; i < st.childCount(); ++i) {
    GameObject* k = &st.GetChild(i)->gameObject();
    if (k->destroyed()) continue;
    auto kc = CloneTree(k, map, pairs);
    World::Get().Attach(std::move(kc), &dt, nullptr);
  }
  return dst;
}
}  // namespace

namespace {
// The copy, detached, with its fields set; references inside the copied
// tree point at the copies.
std::shared_ptr<GameObject> CopyOf(GameObject* original, RefMap& map) {
  std::vector<std::pair<Component*, Component*>> pairs;
  auto copy = CloneTree(original, map, pairs);
  copy->setName(original->name() + "(Clone)");
  // Runs once the map holds the whole tree. A reference to something inside it becomes the copy's;
  // one to something outside finds no entry and stays on the original. Components that could not
  // be copied are not among the pairs.
  for (auto& [s, d] : pairs)
    for (const FieldInfo* f : s->classInfo()->AllFields()) f->copy(s, d, map);
  return copy;
}
}  // namespace

namespace {
GameObject* Place(GameObject* original, Transform* parent, bool worldPositionStays, RefMap& map) {
  auto copy = CopyOf(original, map);
  GameObject* raw = copy.get();
  Vector3 pos = original->transform().position();
  Quaternion rot = original->transform().rotation();
  World::Get().Attach(std::move(copy), parent, nullptr);
  // With a parent and worldPositionStays false, the cloned local position, rotation and scale
  // apply under the new parent instead. Without a parent, the original's world position and
  // rotation are always restored, even if it sits under one itself.
  if (!parent || worldPositionStays) raw->transform().SetPositionAndRotation(pos, rot);
  // Comes after fields, parent and position are set, so that code started by the refresh finds a
  // finished copy.
  World::Get().Refresh(*raw);
  return raw;
}
}  // namespace

GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
  if (!original) {
    Log::Error("Instantiate: the object to copy is null");
    return nullptr;
  }
  RefMap map;
  return Place(original, parent, worldPositionStays, map);
}

Component* InstantiateComponent(Component* original, Transform* parent) {
  if (!original) {
    Log::Error("Instantiate: the component to copy is null");
    return nullptr;
  }
  RefMap map;
  Place(&original->gameObject(), parent, false, map);
  // The cast from void* is valid because CloneTree stored a Component pointer. Null if the
  // original was destroyed or its class has no factory, though the object's copy has been placed
  // all the same.
  return static_cast<Component*>(map.Find(original));
}

GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
  if (!original) {
    Log::Error("Instantiate: the object to copy is null");
    return nullptr;
  }
  RefMap map;
  auto copy = CopyOf(original, map);
  GameObject* raw = copy.get();
  World::Get().Attach(std::move(copy), parent, nullptr);
  // Must follow Attach, so that the given world position and rotation are worked out against the
  // new parent.
  raw->transform().SetPositionAndRotation(position, rotation);
  World::Get().Refresh(*raw);
  return raw;
}

}  // namespace engine
