/*
 * Records what a routine waits for. Each co_await picks an await_transform overload, which fills
 * the promise's `wait` and suspends; nothing here resumes the routine. Whoever drives it reads the
 * kind and the one detail that goes with it.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

using P = Routine::promise_type;
using W = Routine::Wait;

void P::unhandled_exception() {
  failed = true;
  try {
    // Rethrown only to learn its type; both handlers keep it from reaching the code that resumed
    // the routine.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine failed: ") + e.what());
  } catch (...) {
    Log::Error("routine failed");
  }
}

std::suspend_always P::await_transform(WaitForSeconds w) {
  // Cleared first so that no deadline, condition or id of the previous wait lingers.
  wait = {};
  wait.kind = W::Seconds;
  // An absolute deadline: 2 seconds awaited at time 10 gives 12.
  wait.until = Time::time() + w.seconds;
  return {};
}
std::suspend_always P::await_transform(WaitForSecondsRealtime w) {
  wait = {};
  wait.kind = W::Realtime;
  wait.until = Time::unscaledTime() + w.seconds;
  return {};
}
std::suspend_always P::await_transform(WaitForNextFrame) {
  wait = {};
  wait.kind = W::NextFrame;
  return {};
}
std::suspend_always P::await_transform(WaitForEndOfFrame) {
  wait = {};
  wait.kind = W::EndOfFrame;
  return {};
}
std::suspend_always P::await_transform(WaitForFixedUpdate) {
  wait = {};
  wait.kind = W::FixedUpdate;
  return {};
}
std::suspend_always P::await_transform(WaitUntil w) {
  wait = {};
  wait.kind = W::Until;
  // Stored without being called, so even a condition already true suspends once.
  wait.condition = std::move(w.condition);
  return {};
}
std::suspend_always P::await_transform(WaitWhile w) {
  wait = {};
  wait.kind = W::While;
  wait.condition = std::move(w.condition);
  return {};
}
std::suspend_always P::await_transform(Routine&& nested) {
  wait = {};
  wait.kind = W::Child;
  // The promise takes over the nested routine and keeps it alive.
  child = std::make_shared<Routine>(std::move(nested));
  return {};
}
std::suspend_always P::await_transform(RoutineHandle h) {
  wait = {};
  wait.kind = W::Handle;
  wait.routineId = h.id;
  return {};
}
std::suspend_always P::await_transform(std::shared_ptr<AsyncOperation> op) {
  wait = {};
  wait.kind = W::Async;
  wait.async = std::move(op);
  return {};
}

// Id 0 means no routine and never reaches the world.
bool RoutineHandle::Running() const { return id != 0 && World::Get().RoutineRunning(id); }

}  // namespace engine
