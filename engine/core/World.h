#pragma once
// The engine's record of every live object, component, scene, routine and
// invocation, and the rules that run their steps. Engine use only; game
// code goes through GameObject, Component, SceneManager and Runtime.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class World {
 public:
  static World& Get();
  static void Reset();  // frees everything; a fresh process
  World() = default;
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Objects and components in creation order (destroyed ones drop out at
  // the end of the frame).
  std::vector<GameObject*> objects;
  std::vector<Component*> components;
  std::vector<std::unique_ptr<Scene>> scenes;  // loaded scenes, load order
  Scene* activeScene = nullptr;
  Scene* persistentScene();
  Scene* NewScene(const std::string& name, int buildIndex, const std::string& path);
  Scene* Adopt(std::unique_ptr<Scene> s);
  // Where objects made by code go: the active scene (made on demand).
  Scene* defaultScene();

  void Register(GameObject* o);
  void Register(Component* c);

  // Calls f for each component that is active and enabled, in creation
  // order, below index `end` of `components`: as a walk over all of them
  // would, without touching the many that sleep in closed screens. A step
  // that changes anything's activity sends the rest of the walk the long
  // way, so that it sees the change as the walk over all would.
  template <class F>
  void ForEachLive(F&& f, size_t end = SIZE_MAX);
  // Anything's activity may have changed: a component made, enabled,
  // disabled or destroyed, an object switched on or off.
  void ActivityChanged() { activity_ = ++gActivity; }
  // Moves at every such change, and with a new world: what was found
  // among the live components holds while it stays.
  static uint64_t Activity() { return gActivity; }
  void Attach(std::shared_ptr<GameObject> o, Transform* parent, Scene* scene);
  std::shared_ptr<GameObject> Detach(GameObject* o);  // from parent or scene roots

  // Activity.
  void Refresh(GameObject& o);  // recompute activity below o, running steps
  void Enable(Component& c);
  void Disable(Component& c);
  void Awaken(Component& c);
  bool RunDestroyStep(Component& c);  // OnDestroy once, for one that woke

  // Destruction.
  void Destroy(Object* o, float delay);
  void FlushDestroyed();             // end of frame
  void DestroyScene(Scene* s);       // unload
  void Free(GameObject* o);          // OnDisable/OnDestroy below o and drop it
  void MarkDestroyed(GameObject& o);  // o's subtree and its components
  // Marked, inactive, its routines and invocations stopped: o's tree
  // runs nothing more.
  void Bury(GameObject& o);
  void Compact();
  // Forgets a detached tree that never ran a step (a scene file that
  // failed part way).
  void Discard(std::shared_ptr<GameObject>& o);
  void MarkTemplate(GameObject& o) { o.template_ = true; }

  // Routines.
  RoutineHandle Start(Component* owner, const std::string& name, Routine r);
  void StopRoutine(long id);
  void StopRoutines(Component* owner, const std::string* name);
  void StopRoutinesOf(GameObject* o);
  bool RoutineRunning(long id) const;
  void ResumeDue(Routine::Wait::Kind phase);  // Seconds/NextFrame/... pass

  // Invocations.
  struct Invocation {
    Component* owner;
    std::string method;
    double first;  // when it is first due
    float rate;    // <= 0: once
    bool outlivesSwitchOff = false;
    bool cancelled = false;
    long fired = 0;  // of a repeating one
    // Counted from the first, so that a long run does not drift.
    double due() const { return first + static_cast<double>(fired) * rate; }
  };
  std::vector<Invocation> invocations;
  void RunInvocations();
  // o's pending invocations; a switch-off keeps those that outlive it.
  void CancelInvocations(GameObject* o, bool switchOff = false);

  bool inFrame = false;
  static bool StartedOf(const Component& c) { return c.started_; }
  static void MarkStarted(Component& c) { c.started_ = true; }

 private:
  struct RoutineEntry {
    long id;
    Component* owner;
    std::string name;
    std::coroutine_handle<Routine::promise_type> h;
    long frameBegun = 0;  // frame of the current wait
    long parent = 0;      // routine waiting for this one
    bool running = false;
    bool stopped = false;
    bool done = false;
  };
  void Step(RoutineEntry& e);
  void BeginWait(RoutineEntry& e);
  bool Due(RoutineEntry& e, Routine::Wait::Kind phase);
  void Finish(RoutineEntry& e);
  RoutineEntry* FindRoutine(long id);

  std::deque<std::unique_ptr<RoutineEntry>> routines_;
  std::map<long, RoutineEntry*> routineIndex_;
  long nextRoutine_ = 1;
  struct PendingDestroy {
    std::weak_ptr<Object> object;
    double due;
  };
  std::vector<PendingDestroy> pendingDestroy_;
  struct Live {
    Component* component;
    size_t index;  // in `components`
  };
  const std::vector<Live>& LiveComponents();
  std::vector<Live> live_;
  static inline uint64_t gActivity = 0;
  uint64_t activity_ = ++gActivity, liveAt_ = 0;
  std::unique_ptr<Scene> persistent_;
  int nextHandle_ = 1;
  bool needCompact_ = false;
};

template <class F>
void World::ForEachLive(F&& f, size_t end) {
  const std::vector<Live>& live = LiveComponents();
  const uint64_t at = activity_;
  size_t next = 0;
  for (size_t k = 0; k < live.size(); ++k) {
    const Live l = live[k];
    if (l.index >= end) return;
    next = l.index + 1;
    f(*l.component);
    if (activity_ != at) break;  // `live` is not looked at again
  }
  if (activity_ == at) return;
  for (size_t i = next; i < end && i < components.size(); ++i) {
    Component* c = components[i];
    if (c->destroyed() || !c->isActiveAndEnabled()) continue;
    f(*c);
  }
}

}  // namespace engine
