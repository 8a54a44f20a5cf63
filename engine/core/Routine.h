#pragma once
// Resumable routines as C++20 coroutines. A member function returning
// Routine is started on a component (StartCoroutine) and runs at once up to
// its first wait:
//
//   Routine Hub::UnblockLater() {
//     co_await WaitForSecondsRealtime{0.1f};
//     blocked = false;
//   }
#include <coroutine>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class AsyncOperation;

struct WaitForSeconds { float seconds; };           // scaled time
struct WaitForSecondsRealtime { float seconds; };   // real time, runs at time scale 0
struct WaitForNextFrame {};                          // one frame
struct WaitForEndOfFrame {};                         // after this frame is drawn
struct WaitForFixedUpdate {};                        // after the next fixed step
struct WaitUntil { std::function<bool()> condition; };
struct WaitWhile { std::function<bool()> condition; };

// A started routine: stop it, test it, wait for it.
struct RoutineHandle {
  long id = 0;
  explicit operator bool() const { return id != 0; }
  bool Running() const;
};

class Routine {
 public:
  struct Wait {
    enum Kind { None, Seconds, Realtime, NextFrame, EndOfFrame, FixedUpdate, Until, While, Child, Handle, Async };
    Kind kind = None;
    double until = 0;
    std::function<bool()> condition;
    long routineId = 0;
    std::shared_ptr<AsyncOperation> async;
  };

  struct promise_type {
    Wait wait;
    std::shared_ptr<Routine> child;  // a nested routine waiting to be started
    bool failed = false;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(WaitForNextFrame);
    std::suspend_always await_transform(std::nullptr_t) { return await_transform(WaitForNextFrame{}); }
    std::suspend_always await_transform(WaitForEndOfFrame);
    std::suspend_always await_transform(WaitForFixedUpdate);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(WaitWhile w);
    std::suspend_always await_transform(Routine&& nested);
    std::suspend_always await_transform(RoutineHandle h);
    std::suspend_always await_transform(std::shared_ptr<AsyncOperation> op);
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { Reset(); h_ = o.h_; o.h_ = {}; }
    return *this;
  }
  ~Routine() { Reset(); }
  bool valid() const { return static_cast<bool>(h_); }
  std::coroutine_handle<promise_type> release() { auto h = h_; h_ = {}; return h; }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
  void Reset() { if (h_) h_.destroy(); h_ = {}; }
  std::coroutine_handle<promise_type> h_;
};

// Something that finishes later (a scene load, a web request, a permission
// answer); a routine can wait for it.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool isDone() const { return done_; }
  virtual float progress() const { return done_ ? 1.0f : progress_; }
  void SetProgress(float p) { progress_ = p; }
  void Finish() { done_ = true; progress_ = 1; }

 private:
  bool done_ = false;
  float progress_ = 0;
};

}  // namespace engine
