#pragma once
// A named object in a scene: a transform, components, a tag and a layer,
// its own active flag and its activity in the hierarchy.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"

namespace engine {

class Component;
struct ClassInfo;
struct Scene;

class GameObject : public Object {
 public:
  // A new, active, empty object at the root of the active scene (or under
  // `parent`).
  static GameObject* Create(const std::string& name, Transform* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const override { return name_; }
  void setName(const std::string& n) { name_ = n; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activating an already active object runs nothing.
  void SetActive(bool on);

  const std::string& tag() const { return tag_; }
  void setTag(const std::string& t) { tag_ = t; }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }

  // Components, in the order they were added.
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  template <class T> T* AddComponent();
  Component* GetComponent(const std::string& className) const;
  // Adds a registered component by class name; null when unknown.
  Component* AddComponent(const std::string& className);
  Component* AddComponent(std::shared_ptr<Component> c);

  // Calls the method named `method` on every component of this object that
  // has it; only an active object receives anything.
  bool SendMessage(const std::string& method, const Value& arg = {}, bool requireReceiver = false);
  // The same to this object and all its active descendants.
  bool BroadcastMessage(const std::string& method, const Value& arg = {}, bool requireReceiver = false);

  Scene* scene() const { return scene_; }
  // "Root/Child/Name" from the top of its scene.
  std::string Path() const;
  // A template (a resource or a scene's template) is never active.
  bool isTemplate() const { return template_; }

  // Lookups among active objects of every loaded scene and the persistent
  // ones; the first in creation order wins.
  static GameObject* Find(const std::string& nameOrPath);
  static GameObject* FindWithTag(const std::string& tag);
  // The first descendant (depth first, children in order) with the tag;
  // inactive ones too when asked.
  GameObject* FindChildWithTag(const std::string& tag, bool includeInactive = true) const;
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
  template <class T> static T* FindObjectOfType();
  template <class T> static std::vector<T*> FindObjectsOfType();
  // Changes whenever any component's activity may have.
  static uint64_t ActivityStamp();

 private:
  friend class World;
  friend class Transform;
  friend class SceneLoader;
  explicit GameObject(std::string name);
  // Calls f on the live components of this object and its descendants
  // (depth first, children in order) until f returns true.
  template <class F> bool VisitInChildren(bool includeInactive, F&& f) const;

  std::string name_;
  Transform transform_{this};
  std::vector<std::shared_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool template_ = false;
  Scene* scene_ = nullptr;

 public:
  static std::shared_ptr<GameObject> MakeDetached(const std::string& name);  // engine use
  static std::vector<Component*> AllActiveComponents();                     // engine use
};

// Destroys an object (with its subtree) or a component at the end of the
// frame, or after `delay` seconds of scaled time.
void Destroy(Object* o, float delay = 0);
void Destroy(GameObject& o, float delay = 0);
// Keeps a root object (and its subtree) alive across scene loads.
void DontDestroyOnLoad(GameObject* o);
// A copy of `original` (a scene object or a template) with its subtree
// and components, named original + "(Clone)". Its creation and enable
// steps run inside this call.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// The copy of a component: the same component of a copy of its object.
Component* InstantiateComponent(Component* original, Transform* parent = nullptr);
template <class T> T* Instantiate(T* originalComponent, Transform* parent = nullptr);

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"

namespace engine {

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (!c->destroyed())
      if (auto* t = ComponentAs<T>(c.get())) return t;
  return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (!c->destroyed())
      if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
  return out;
}
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitInChildren(includeInactive, [&](Component* c) { return (found = ComponentAs<T>(c)) != nullptr; });
  return found;
}
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  VisitInChildren(includeInactive, [&](Component* c) {
    if (auto* t = ComponentAs<T>(c)) out.push_back(t);
    return false;
  });
  return out;
}
template <class F>
bool GameObject::VisitInChildren(bool includeInactive, F&& f) const {
  if (!includeInactive && !activeInHierarchy_) return false;
  for (auto& c : components_)
    if (!c->destroyed() && f(c.get())) return true;
  for (auto& k : transform_.children_)
    if (k->VisitInChildren(includeInactive, f)) return true;
  return false;
}
template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}
template <class T>
T* GameObject::AddComponent() {
  return static_cast<T*>(AddComponent(std::static_pointer_cast<Component>(std::make_shared<T>())));
}
template <class T>
T* GameObject::FindObjectOfType() {
  for (auto* c : AllActiveComponents())
    if (auto* t = ComponentAs<T>(c)) return t;
  return nullptr;
}
template <class T>
std::vector<T*> GameObject::FindObjectsOfType() {
  // Looked for again only after something's activity changed.
  static uint64_t at = 0;
  static std::vector<T*> found;
  if (at != ActivityStamp()) {
    found.clear();
    for (auto* c : AllActiveComponents())
      if (auto* t = ComponentAs<T>(c)) found.push_back(t);
    at = ActivityStamp();
  }
  return found;
}
template <class T>
T* Instantiate(T* originalComponent, Transform* parent) {
  return dynamic_cast<T*>(InstantiateComponent(originalComponent, parent));
}

}  // namespace engine

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}
}  // namespace engine
