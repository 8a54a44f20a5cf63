/*
 * Ties a component to the World that runs it. Switching, coroutines and delayed calls are passed
 * to World::Get(), with delayed calls kept in its shared invocations list, while CallMethod finds
 * registered methods through the class entry. What may start depends on the owner, its activity
 * and whether the component is destroyed.
 */
#include "engine/core/Component.h"

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// Registered without a base, so walks up the base links end here.
ENGINE_STATICS(Component);

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const {
  // Gives the returned reference something lasting to refer to when there is no owner.
  static const std::string none;
  return owner_ ? owner_->name() : none;
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  World::Get().ActivityChanged();
  // The new flag is kept even when the object is inactive; only the steps below are skipped.
  if (!owner_ || !owner_->activeInHierarchy() || destroyed()) return;
  if (on) {
    World::Get().Awaken(*this);
    World::Get().Enable(*this);
  } else {
    World::Get().Disable(*this);
  }
}

bool Component::isActiveAndEnabled() const {
  return !destroyed() && enabled_ && owner_ && owner_->activeInHierarchy();
}

const ClassInfo* Component::classInfo() const {
  // A null result is looked up again next time, so a class registered later is still found. While
  // a base's constructor runs, typeid names that base, and a call from there would cache it.
  if (!class_) class_ = Classes::Find(typeid(*this));
  return class_;
}

std::string Component::className() const {
  const ClassInfo* ci = classInfo();
  return ci ? ci->name : std::string(typeid(*this).name());
}

RoutineHandle Component::StartCoroutine(const std::string& name, Routine r) {
  return World::Get().Start(this, name, std::move(r));
}

void Component::StopCoroutine(RoutineHandle h) { World::Get().StopRoutine(h.id); }
// The address of the name picks the routines started under it; null, as below, picks all of this
// component's.
void Component::StopCoroutine(const std::string& name) { World::Get().StopRoutines(this, &name); }
void Component::StopAllCoroutines() { World::Get().StopRoutines(this, nullptr); }

void Component::Invoke(const std::string& method, float delay, InvokeLife life) {
  bool outlives = life == InvokeLife::OutlivesSwitchOff;
  // A template is an asset, not a live object: nothing of it runs.
  if (!owner_ || destroyed() || (outlives ? owner_->transform().root()->gameObject().isTemplate()
                                          : !owner_->activeInHierarchy())) {
    Log::Debug("Invoke of " + method + " on an inactive object is dropped");
    return;
  }
  // Due on scaled time: a delay of 2 asked for at time 10 falls due at 12. The 0 stands where
  // InvokeRepeating passes its rate.
  World::Get().invocations.push_back({this, method, Time::time() + delay, 0, outlives});
}

void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
  if (!owner_ || !owner_->activeInHierarchy() || destroyed()) {
    Log::Debug("Invoke of " + method + " on an inactive object is dropped");
    return;
  }
  World::Get().invocations.push_back({this, method, Time::time() + delay, rate});
}

void Component::CancelInvoke() {
  // Entries are marked, not erased, so cancelling from inside a walk over the list leaves that
  // walk valid. IsInvoking passes over marked ones.
  for (auto& i : World::Get().invocations)
    if (i.owner == this) i.cancelled = true;
}

void Component::CancelInvoke(const std::string& method) {
  for (auto& i : World::Get().invocations)
    if (i.owner == this && i.method == method) i.cancelled = true;
}

bool Component::IsInvoking() const {
  for (auto& i : World::Get().invocations)
    if (i.owner == this && !i.cancelled) return true;
  return false;
}

bool Component::IsInvoking(const std::string& method) const {
  for (auto& i : World::Get().invocations)
    if (i.owner == this && !i.cancelled && i.method == method) return true;
  return false;
}

bool Component::CallMethod(const std::string& method, const Value& arg) {
  const ClassInfo* ci = classInfo();
  if (!ci) return false;
  const MethodInfo* m = ci->FindMethod(method);
  if (!m) return false;
  // The registered call casts its void* back to Component* first, so exactly that pointer must go
  // in.
  m->call(static_cast<Component*>(this), arg);
  return true;
}

}  // namespace engine
