#pragma once
// A behaviour attached to an object. The frame loop calls the steps a
// class overrides; routines and (by default) invocations run on it while
// its object is active.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;
class Transform;
struct ClassInfo;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const override;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;

  // The registered class (null for an unregistered one).
  const ClassInfo* classInfo() const;
  std::string className() const;

  template <class T> T* GetComponent() const;

  // Steps. Creation (Awake) runs once when the object is first active;
  // Start once before the first frame step after the first enable.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationQuit() {}

  // Routines. Refused (with a log line) while the object is inactive.
  RoutineHandle StartCoroutine(Routine r) { return StartCoroutine("", std::move(r)); }
  RoutineHandle StartCoroutine(const std::string& name, Routine r);
  void StopCoroutine(RoutineHandle h);
  // Every routine of this component started under `name`.
  void StopCoroutine(const std::string& name);
  void StopAllCoroutines();

  // Invocations of registered methods by name, on scaled time. A pending
  // call ends when its object goes inactive, unless it was asked for
  // with OutlivesSwitchOff: that one may be asked for and fires while the
  // object is off, and ends only on destroy, cancel or the scene's unload.
  // A repeating call shorter than a frame fires as often as it came due.
  enum class InvokeLife { WhileActive, OutlivesSwitchOff };
  void Invoke(const std::string& method, float delay, InvokeLife life = InvokeLife::WhileActive);
  void InvokeRepeating(const std::string& method, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking() const;
  bool IsInvoking(const std::string& method) const;

  // Calls a registered method of this component; false when it has none.
  bool CallMethod(const std::string& method, const Value& arg = {});

  // The number ComponentAs knows this component's class by (0: none yet).
  uint16_t castKind() const { return castKind_; }

 protected:
  Component() = default;

 private:
  friend class World;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  mutable const ClassInfo* class_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroyCalled_ = false;  // OnDestroy ran
  bool started_ = false;
  uint16_t castKind_ = 0;
};

}  // namespace engine
