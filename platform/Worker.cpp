/*
 * Runs jobs one at a time, in the order posted, on a thread that starts with the first Post.
 * mutex_ guards the queue and the flags; wake_ tells Run of a new job or a stop, and idle_ tells
 * Drain that nothing is queued or running. A registry lists the living workers for DrainAll.
 */
#include "platform/Worker.h"

#include <algorithm>
#include <chrono>
#include <vector>
#include <exception>

#include "engine/base/Log.h"

namespace platform {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<Worker*> workers;
};
// Never destroyed: services held in statics stop their workers at exit,
// after any ordinary static made later would have gone.
Registry& Workers() {
  static Registry* r = new Registry;
  return *r;
}

}  // namespace

Worker::Worker() {
  Registry& r = Workers();
  std::lock_guard lock(r.mutex);
  r.workers.push_back(this);
}

Worker::~Worker() {
  // Stops before taking the registry lock, because a job still queued may need that lock to create
  // a Worker.
  Stop();
  Registry& r = Workers();
  std::lock_guard lock(r.mutex);
  r.workers.erase(std::remove(r.workers.begin(), r.workers.end(), this), r.workers.end());
}

bool Worker::DrainAll(double timeoutSeconds) {
  // Held throughout: a worker cannot go away while it is waited for.
  Registry& r = Workers();
  std::lock_guard lock(r.mutex);
  bool all = true;
  // Drain stands left of && so that one time-out does not skip the rest. Each worker gets the full
  // time: three at 5 s may take 15 s.
  for (Worker* w : r.workers) all = w->Drain(timeoutSeconds) && all;
  return all;
}

void Worker::Post(std::function<void()> job) {
  std::lock_guard lock(mutex_);
  if (stopping_ || stopped_) return;
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  jobs_.push_back(std::move(job));
  wake_.notify_one();
}

bool Worker::Drain(double timeoutSeconds) {
  // The running job keeps busy_ true, so a wait from inside that job could not succeed.
  if (OnWorkerThread()) return false;
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                        [this] { return jobs_.empty() && !busy_; });
}

void Worker::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    stopping_ = true;
    wake_.notify_one();
  }
  // Joined without holding mutex_, which Run needs to finish the queue.
  if (thread_.joinable() && !OnWorkerThread()) thread_.join();
  std::lock_guard lock(mutex_);
  stopped_ = true;
}

void Worker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) break;  // stopping and nothing left
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    // Unlocked while the job runs, so the job may Post to this worker.
    lock.unlock();
    try {
      if (job) job();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("service thread: ") + e.what());
    } catch (...) {
      engine::Log::Error("service thread: unknown failure");
    }
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
  idle_.notify_all();
}

}  // namespace platform
