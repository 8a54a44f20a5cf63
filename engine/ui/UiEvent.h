#pragma once
// Callback lists of the interface widgets (a button's onClick, a slider's
// onValueChanged, ...). Two kinds of entries:
//  - calls set per object in the scene file: a target object, a method
//    name and an optional argument, run through the class registry;
//  - listeners that code adds at run time (lambdas, so a listener may
//    carry its own argument).
// Scene form of a list field:
//   "onClick": [{"target": "Canvas/Shop", "method": "Buy", "arg": 3},
//               {"target": "Canvas/Shop", "component": "ShopScreen", "method": "Refresh"}]
// "component" picks one class on the target (default: every component of
// the target that has the method); without "arg" the event's own value
// (a slider's value, a scroll view's position) is passed on, if it has one.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Event.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;

struct UiCall {
  Ref<GameObject> target;
  std::string component;
  std::string method;
  Value argument;
  bool hasArgument = false;
};

// Runs one scene-set call; a missing target or method is a warning line.
void InvokeUiCall(const UiCall& call, const Value& eventValue);

inline Value ToUiValue() { return {}; }
inline Value ToUiValue(bool b) { return Value(b); }
inline Value ToUiValue(int i) { return Value(i); }
inline Value ToUiValue(float f) { return Value(f); }
inline Value ToUiValue(const std::string& s) { return Value(s); }
inline Value ToUiValue(Vector2 v) { return Value(Vector3(v.x, v.y, 0)); }
inline Value ToUiValue(GameObject* o) { return Value(o); }

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener fn) {
    int id = nextId_++;
    listeners_.Add(Token(id), std::move(fn));
    return id;
  }
  void RemoveListener(int id) { listeners_.Remove(Token(id)); }
  // Drops the run-time listeners; the scene-set calls stay.
  void RemoveAllListeners() { listeners_.Clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.Count()); }

  std::vector<UiCall>& persistentCalls() { return calls_; }
  const std::vector<UiCall>& persistentCalls() const { return calls_; }
  int GetPersistentEventCount() const { return static_cast<int>(calls_.size()); }

  // Scene-set calls first, then listeners in the order they were added.
  // A listener added or removed by a listener takes effect next time.
  void Invoke(Args... args) {
    if (!calls_.empty()) {
      Value v = ToUiValue(args...);
      auto calls = calls_;
      for (auto& c : calls) InvokeUiCall(c, v);
    }
    listeners_.Raise(args...);
  }

 private:
  // Each listener is its own owner in the event, keyed by its id.
  static const void* Token(int id) { return reinterpret_cast<const void*>(static_cast<std::intptr_t>(id)); }
  std::vector<UiCall> calls_;
  Event<Args...> listeners_;
  int nextId_ = 1;
};

namespace uicodec {
bool ReadCalls(JsonIn v, std::vector<UiCall>& out, LoadContext& ctx, std::string& err);
void WriteCalls(const std::vector<UiCall>& calls, JsonOut out);
void CopyCalls(const std::vector<UiCall>& src, std::vector<UiCall>& dst, const RefMap& map);
}  // namespace uicodec

// Only the scene-set calls are read, written and copied; run-time
// listeners belong to the code that added them.
template <class... Args>
struct FieldCodec<UiEvent<Args...>> {
  static bool Read(JsonIn v, UiEvent<Args...>& out, LoadContext& ctx, std::string& err) {
    return uicodec::ReadCalls(v, out.persistentCalls(), ctx, err);
  }
  static void Write(const UiEvent<Args...>& e, JsonOut out) { uicodec::WriteCalls(e.persistentCalls(), out); }
  static void Copy(const UiEvent<Args...>& s, UiEvent<Args...>& d, const RefMap& map) {
    uicodec::CopyCalls(s.persistentCalls(), d.persistentCalls(), map);
  }
};

}  // namespace engine
