#pragma once
// A service's own thread: the real services call back from theirs, so the
// stand-ins do too and the game's hand-over to the main thread is exercised.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class Worker {
 public:
  Worker();
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void Post(std::function<void()> job);
  // Waits until everything posted so far has run; false on time-out.
  bool Drain(double timeoutSeconds = 5.0);
  // Drain on every service thread there is. The scripted driver calls it
  // before each frame, so that what a service answers reaches the game on
  // the same frame however busy the machine is.
  static bool DrainAll(double timeoutSeconds = 5.0);
  // Runs what is queued, then joins. Later posts are dropped.
  void Stop();
  bool OnWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  void Run();
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false, stopping_ = false, stopped_ = false;
  std::thread thread_;
};

}  // namespace platform
