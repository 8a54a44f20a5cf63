#include "engine/core/World.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
std::unique_ptr<World> gWorld;
const bool kReg = ProcessState::Register([] { World::Reset(); });

template <class F>
void ForSubtree(GameObject& o, F&& f) {
  f(o);
  auto& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i) ForSubtree(t.GetChild(i)->gameObject(), f);
}
}  // namespace

void World::MarkDestroyed(GameObject& o) {
  ActivityChanged();
  ForSubtree(o, [](GameObject& x) {
    x.destroyed_ = true;
    for (auto& c : x.components_) c->destroyed_ = true;
  });
  needCompact_ = true;
}

void World::Bury(GameObject& o) {
  MarkDestroyed(o);  // counts as the change of activity too
  ForSubtree(o, [this](GameObject& x) {
    x.activeInHierarchy_ = false;
    StopRoutinesOf(&x);
    CancelInvocations(&x);
  });
}

World& World::Get() {
  if (!gWorld) gWorld = std::make_unique<World>();
  return *gWorld;
}

World::~World() {
  // Frees without running steps (a reset, the process ending): routine
  // frames first, while what they point at is still there, then the
  // objects.
  for (auto& e : routines_)
    if (e->h && !e->running) e->h.destroy();
  routines_.clear();
  objects.clear();
  components.clear();
}

void World::Reset() {
  std::unique_ptr<World> old = std::move(gWorld);
}

Scene* World::persistentScene() {
  if (!persistent_) {
    persistent_ = std::make_unique<Scene>();
    persistent_->name = "DontDestroyOnLoad";
    persistent_->persistent = true;
    persistent_->handle = nextHandle_++;
  }
  return persistent_.get();
}

Scene* World::NewScene(const std::string& name, int buildIndex, const std::string& path) {
  auto s = std::make_unique<Scene>();
  s->name = name;
  s->buildIndex = buildIndex;
  s->path = path;
  s->handle = nextHandle_++;
  scenes.push_back(std::move(s));
  return scenes.back().get();
}

Scene* World::Adopt(std::unique_ptr<Scene> s) {
  s->handle = nextHandle_++;
  scenes.push_back(std::move(s));
  return scenes.back().get();
}

Scene* World::defaultScene() {
  if (!activeScene) activeScene = NewScene("Untitled", -1, "");
  return activeScene;
}

void World::Register(GameObject* o) { objects.push_back(o); }
void World::Register(Component* c) {
  components.push_back(c);
  ActivityChanged();
}

const std::vector<World::Live>& World::LiveComponents() {
  if (liveAt_ == activity_) return live_;
  live_.clear();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i];
    if (!c->destroyed() && c->isActiveAndEnabled()) live_.push_back({c, i});
  }
  liveAt_ = activity_;
  return live_;
}

void World::Attach(std::shared_ptr<GameObject> o, Transform* parent, Scene* scene) {
  GameObject* raw = o.get();
  if (parent) {
    raw->transform_.parent_ = &parent->gameObject();
    parent->children_.push_back(std::move(o));
    scene = parent->gameObject().scene_;
  } else {
    raw->transform_.parent_ = nullptr;
    if (!scene) scene = defaultScene();
    scene->roots.push_back(std::move(o));
  }
  ForSubtree(*raw, [scene](GameObject& g) { g.scene_ = scene; });
  raw->transform_.MarkDirty();
}

std::shared_ptr<GameObject> World::Detach(GameObject* o) {
  std::shared_ptr<GameObject> keep;
  auto take = [&](std::vector<std::shared_ptr<GameObject>>& list) {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == o) {
        keep = std::move(*it);
        list.erase(it);
        return true;
      }
    return false;
  };
  if (GameObject* p = o->transform_.parent_) {
    take(p->transform_.children_);
  } else if (o->scene_) {
    if (!take(o->scene_->roots)) take(o->scene_->templates);
  }
  o->transform_.parent_ = nullptr;
  return keep;
}

// ---------------------------------------------------------------- activity

void World::Awaken(Component& c) {
  if (c.awoken_) return;  // stays set after the destroy step: never twice
  c.awoken_ = true;
  c.Awake();
}

void World::Enable(Component& c) {
  if (c.enabledCalled_) return;
  c.enabledCalled_ = true;
  c.OnEnable();
}

void World::Disable(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  c.OnDisable();
}

bool World::RunDestroyStep(Component& c) {
  if (!c.awoken_ || c.destroyCalled_) return false;
  c.destroyCalled_ = true;
  c.OnDestroy();
  return true;
}

void World::Refresh(GameObject& o) {
  GameObject* p = o.transform_.parent_;
  bool parentActive = p ? p->activeInHierarchy_ : !o.template_;
  bool now = o.activeSelf_ && parentActive && !o.template_;
  if (now == o.activeInHierarchy_) return;
  o.activeInHierarchy_ = now;
  ActivityChanged();
  if (now) {
    // Each component's creation step and then its enable step, in order;
    // a step that switches the object off again stops the rest.
    std::vector<std::shared_ptr<Component>> comps = o.components_;
    for (auto& c : comps) {
      if (!o.activeInHierarchy_) break;
      if (c->owner_ != &o) continue;
      Awaken(*c);
      if (o.activeInHierarchy_ && c->enabled_ && !c->destroyed_) Enable(*c);
    }
    std::vector<std::shared_ptr<GameObject>> kids = o.transform_.children_;
    for (auto& k : kids) {
      if (!o.activeInHierarchy_) break;
      if (k->transform_.parent_ == &o) Refresh(*k);
    }
  } else {
    // A disable step that switches the object on again leaves the rest
    // enabled, as the object now is.
    std::vector<std::shared_ptr<Component>> comps = o.components_;
    for (auto& c : comps) {
      Disable(*c);
      if (o.activeInHierarchy_) return;
    }
    StopRoutinesOf(&o);
    CancelInvocations(&o, true);
    std::vector<std::shared_ptr<GameObject>> kids = o.transform_.children_;
    for (auto& k : kids)
      if (k->transform_.parent_ == &o) Refresh(*k);
  }
}

// ------------------------------------------------------------- destruction

void World::Destroy(Object* o, float delay) {
  if (!o || o->destroyed_) return;
  // Templates are assets: a copy may go, the template stays for later copies.
  GameObject* owner = dynamic_cast<GameObject*>(o);
  if (!owner)
    if (auto* c = dynamic_cast<Component*>(o)) owner = c->owner_;
  if (owner && owner->transform_.root()->gameObject().template_) {
    Log::Error("Destroying a template is not permitted: " + owner->name());
    return;
  }
  if (delay > 0) {
    pendingDestroy_.push_back({o->weak_from_this(), Time::time() + delay});
    return;
  }
  if (auto* g = dynamic_cast<GameObject*>(o)) MarkDestroyed(*g);
  else o->destroyed_ = true;
  ActivityChanged();
  pendingDestroy_.push_back({o->weak_from_this(), -std::numeric_limits<double>::infinity()});
}

void World::Free(GameObject* o) {
  // Steps first, over the whole subtree, then the memory. A step may add
  // children or components to the dying tree: they take the same steps in
  // another round.
  for (int round = 0; round < 8; ++round) {
    std::vector<GameObject*> all;
    ForSubtree(*o, [&](GameObject& x) { all.push_back(&x); });
    bool ran = false;
    ActivityChanged();
    for (GameObject* x : all) {
      x->destroyed_ = true;
      std::vector<std::shared_ptr<Component>> comps = x->components_;
      for (auto& c : comps) {
        c->destroyed_ = true;
        ran |= c->enabledCalled_;
        Disable(*c);
      }
      x->activeInHierarchy_ = false;
      StopRoutinesOf(x);
      CancelInvocations(x);
    }
    for (GameObject* x : all) {
      std::vector<std::shared_ptr<Component>> comps = x->components_;
      for (auto& c : comps) ran |= RunDestroyStep(*c);
    }
    if (!ran) break;
  }
  Bury(*o);
}

void World::FlushDestroyed() {
  // Destroy steps may destroy more; go until nothing is due.
  for (int round = 0; round < 64; ++round) {
    std::vector<std::shared_ptr<Object>> due;
    double now = Time::time();
    std::vector<PendingDestroy> keep;
    for (auto& p : pendingDestroy_) {
      auto sp = p.object.lock();
      if (!sp) continue;
      if (p.due <= now) {
        if (!sp->destroyed_ || p.due != -std::numeric_limits<double>::infinity()) {
          // A delayed destroy that came due.
          if (auto* g = dynamic_cast<GameObject*>(sp.get())) MarkDestroyed(*g);
          else sp->destroyed_ = true;
          ActivityChanged();
        }
        due.push_back(sp);
      } else {
        keep.push_back(p);
      }
    }
    pendingDestroy_ = std::move(keep);
    if (due.empty()) break;
    std::vector<std::shared_ptr<GameObject>> freed;
    for (auto& sp : due) {
      if (auto* g = dynamic_cast<GameObject*>(sp.get())) {
        if (g->template_ && g->scene_ == nullptr) continue;
        Free(g);
        if (auto held = Detach(g)) freed.push_back(held);
      } else if (auto* c = dynamic_cast<Component*>(sp.get())) {
        GameObject* owner = c->owner_;
        Disable(*c);
        if (owner) {
          StopRoutines(c, nullptr);
          for (auto& inv : invocations)
            if (inv.owner == c) inv.cancelled = true;
        }
        RunDestroyStep(*c);
        if (owner) {
          auto& list = owner->components_;
          std::shared_ptr<Component> hold;
          for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == c) { hold = *it; list.erase(it); break; }
          needCompact_ = true;
          Compact();
          hold.reset();
        }
      }
    }
    // Whatever a step hung on a freed tree after its own steps goes with it.
    for (auto& f : freed) Bury(*f);
    Compact();
    freed.clear();  // memory goes here, after every list forgot it
  }
}

void World::DestroyScene(Scene* s) {
  // The scene stays active while its objects take their steps, so that
  // objects those steps make land in it and go in the next round.
  std::vector<std::shared_ptr<GameObject>> roots;
  for (int round = 0; round < 8 && !s->roots.empty(); ++round) {
    std::vector<std::shared_ptr<GameObject>> now = std::move(s->roots);
    s->roots.clear();
    for (auto& r : now) MarkDestroyed(*r);
    for (auto& r : now) Free(r.get());
    roots.insert(roots.end(), now.begin(), now.end());
  }
  for (auto& r : s->roots) roots.push_back(r);
  s->roots.clear();
  for (auto& r : roots) Bury(*r);
  std::vector<std::shared_ptr<GameObject>> templates = std::move(s->templates);
  for (auto& t : templates) MarkDestroyed(*t);
  Compact();
  roots.clear();
  templates.clear();
  if (activeScene == s) activeScene = nullptr;
  std::erase_if(scenes, [s](const std::unique_ptr<Scene>& p) { return p.get() == s; });
}

void World::Discard(std::shared_ptr<GameObject>& o) {
  if (!o) return;
  MarkDestroyed(*o);
  Compact();
  o.reset();
}

void World::Compact() {
  if (!needCompact_) return;
  needCompact_ = false;
  ActivityChanged();  // places in `components` move
  std::erase_if(objects, [](GameObject* o) { return o->destroyed_; });
  std::erase_if(components, [](Component* c) { return c->destroyed_; });
  std::erase_if(invocations, [](const Invocation& i) { return i.cancelled; });
  for (auto it = routines_.begin(); it != routines_.end();) {
    if ((*it)->done && !(*it)->running) {
      routineIndex_.erase((*it)->id);
      it = routines_.erase(it);
    } else {
      ++it;
    }
  }
}

// ---------------------------------------------------------------- routines

RoutineHandle World::Start(Component* owner, const std::string& name, Routine r) {
  if (!r.valid()) return {};
  if (!owner || owner->destroyed_ || !owner->owner_ || !owner->owner_->activeInHierarchy_) {
    Log::Warning("Coroutine couldn't be started because the game object '" +
                 (owner && owner->owner_ ? owner->owner_->name() : std::string("?")) + "' is inactive!");
    return {};
  }
  auto e = std::make_unique<RoutineEntry>();
  e->id = nextRoutine_++;
  e->owner = owner;
  e->name = name;
  e->h = r.release();
  RoutineEntry* raw = e.get();
  routineIndex_[raw->id] = raw;
  routines_.push_back(std::move(e));
  Step(*raw);
  return {raw->id};
}

World::RoutineEntry* World::FindRoutine(long id) {
  auto it = routineIndex_.find(id);
  return it == routineIndex_.end() ? nullptr : it->second;
}

bool World::RoutineRunning(long id) const {
  auto it = routineIndex_.find(id);
  return it != routineIndex_.end() && !it->second->done;
}

void World::Step(RoutineEntry& e) {
  if (e.done) return;
  // Running until its wait is set up: a nested routine started there may
  // stop this one, which must not free the frame under it.
  e.running = true;
  e.h.resume();
  if (!e.stopped && !e.h.done()) BeginWait(e);
  e.running = false;
  if (e.stopped || e.h.done()) Finish(e);
}

void World::BeginWait(RoutineEntry& e) {
  auto& p = e.h.promise();
  e.frameBegun = Time::frameCount();
  if (p.wait.kind == Routine::Wait::FixedUpdate) e.frameBegun = Time::state().fixedStepCount;
  if (p.wait.kind == Routine::Wait::Child) {
    // A nested routine starts now, owned by the same component, and its
    // parent waits for it.
    Routine child(std::move(*p.child));
    p.child.reset();
    RoutineHandle h = Start(e.owner, e.name, std::move(child));
    p.wait.kind = Routine::Wait::Handle;
    p.wait.routineId = h.id;
  }
}

bool World::Due(RoutineEntry& e, Routine::Wait::Kind phase) {
  auto& w = e.h.promise().wait;
  using K = Routine::Wait;
  if (phase == K::EndOfFrame) return w.kind == K::EndOfFrame;
  if (phase == K::FixedUpdate)
    return w.kind == K::FixedUpdate && Time::state().fixedStepCount > e.frameBegun;
  if (w.kind == K::EndOfFrame || w.kind == K::FixedUpdate) return false;
  if (Time::frameCount() <= e.frameBegun) return false;
  switch (w.kind) {
    case K::None:
    case K::NextFrame: return true;
    case K::Seconds: return Time::time() >= w.until;
    case K::Realtime: return Time::unscaledTime() >= w.until;
    case K::Until: return !w.condition || w.condition();
    case K::While: return !w.condition || !w.condition();
    case K::Handle: return !RoutineRunning(w.routineId);
    case K::Async: return !w.async || w.async->isDone();
    default: return true;
  }
}

void World::ResumeDue(Routine::Wait::Kind phase) {
  // Routines started during this pass are not stepped again in it.
  std::vector<long> ids;
  ids.reserve(routines_.size());
  for (auto& r : routines_)
    if (!r->done) ids.push_back(r->id);
  for (long id : ids) {
    RoutineEntry* e = FindRoutine(id);
    if (!e || e->done || e->running) continue;
    // A wait's predicate is game code and may stop this routine: the frame
    // holding the predicate stays until it has returned.
    e->running = true;
    bool due = Due(*e, phase);
    e->running = false;
    if (e->stopped) Finish(*e);
    else if (due) Step(*e);
  }
}

void World::Finish(RoutineEntry& e) {
  if (e.done) return;
  e.done = true;
  if (e.h) {
    e.h.destroy();
    e.h = {};
  }
  needCompact_ = true;
}

void World::StopRoutine(long id) {
  RoutineEntry* e = FindRoutine(id);
  if (!e || e->done) return;
  e->stopped = true;
  if (!e->running) Finish(*e);
}

// Ids first: freeing a routine's frame runs its locals' destructors, which
// may start routines.
void World::StopRoutines(Component* owner, const std::string* name) {
  std::vector<long> ids;
  for (auto& r : routines_)
    if (r->owner == owner && !r->done && (!name || r->name == *name)) ids.push_back(r->id);
  for (long id : ids) StopRoutine(id);
}

void World::StopRoutinesOf(GameObject* o) {
  std::vector<long> ids;
  for (auto& r : routines_)
    if (!r->done && r->owner->owner_ == o) ids.push_back(r->id);
  for (long id : ids) StopRoutine(id);
}

// ------------------------------------------------------------- invocations

void World::RunInvocations() {
  if (Time::timeScale() == 0) return;
  // A call that came due several times since the last frame fires that many
  // times, up to a bound that keeps an absurdly short rate from freezing
  // the frame (the rest of that backlog is dropped).
  constexpr long kMostPerFrame = 100000;
  size_t n = invocations.size();
  for (size_t i = 0; i < n && i < invocations.size(); ++i) {
    for (long calls = 0; i < invocations.size(); ++calls) {
      // By index: a call may ask for more and move the list.
      Invocation& inv = invocations[i];
      if (inv.cancelled || Time::time() < inv.due()) break;
      if (calls == kMostPerFrame) {
        Log::Warning("Invoke of " + inv.method + " fell behind; skipping to now");
        inv.fired += static_cast<long>((Time::time() - inv.due()) / inv.rate) + 1;
        break;
      }
      Component* c = inv.owner;
      std::string method = inv.method;
      bool runs = !c->destroyed_ && (inv.outlivesSwitchOff || c->owner_->activeInHierarchy_);
      if (inv.rate > 0) {
        ++inv.fired;
      } else {
        inv.cancelled = true;
        needCompact_ = true;
      }
      if (!runs) continue;
      if (!c->CallMethod(method)) {
        Log::Debug("Trying to Invoke method: " + c->className() + "." + method + " couldn't be called.");
        for (auto& x : invocations)
          if (x.owner == c && x.method == method) x.cancelled = true;
        needCompact_ = true;
      }
    }
  }
}

void World::CancelInvocations(GameObject* o, bool switchOff) {
  for (auto& inv : invocations)
    if (inv.owner->owner_ == o && !(switchOff && inv.outlivesSwitchOff)) {
      inv.cancelled = true;
      needCompact_ = true;
    }
}

}  // namespace engine
