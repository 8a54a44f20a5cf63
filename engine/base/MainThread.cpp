/*
 * Queues actions from any thread behind a mutex and runs them in posting order when RunPending is
 * called.
 */
#include "engine/base/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"

namespace engine {
namespace {
std::mutex gMutex;
std::vector<std::function<void()>> gQueue;
const bool kReg = ProcessState::Register([] { MainThread::Clear(); });
}  // namespace

void MainThread::Post(std::function<void()> action) {
  std::lock_guard lock(gMutex);
  gQueue.push_back(std::move(action));
}

void MainThread::RunPending() {
  std::vector<std::function<void()>> now;
  {
    std::lock_guard lock(gMutex);
    // Taking the whole queue and running it unlocked lets an action call Post without a deadlock;
    // what it posts lands in the emptied queue.
    now.swap(gQueue);
  }
  for (auto& a : now) {
    if (a) a();
  }
}

size_t MainThread::PendingCount() {
  std::lock_guard lock(gMutex);
  return gQueue.size();
}

void MainThread::Clear() {
  std::lock_guard lock(gMutex);
  gQueue.clear();
}

}  // namespace engine
