#include "engine/render/BandWorkers.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// How long a worker stays awake for the next bands: after a Wake (the
// frame records what changed first), and after its band (a frame may draw
// bands more than once).
constexpr auto kAwakeAfterWake = std::chrono::milliseconds(4);
constexpr auto kAwakeAfterBand = std::chrono::microseconds(200);

inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#else
  std::this_thread::yield();
#endif
}

// Workers started on first need and kept, waiting, until the process ends.
class Pool {
 public:
  ~Pool() {
    {
      std::lock_guard<std::mutex> lock(m_);
      stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
  }

  void Wake(int bands) {
    {
      std::lock_guard<std::mutex> lock(m_);
      Start(bands);
      ++alarm_;
    }
    wake_.notify_all();
  }

  void Run(int bands, const std::function<void(int)>& job) {
    {
      std::lock_guard<std::mutex> lock(m_);
      Start(bands);
      job_ = &job;
      bands_ = bands;
      pending_.store(bands - 1);
      round_.fetch_add(1);
    }
    wake_.notify_all();
    job(0);
    // The others are usually about to finish.
    Clock::time_point until = Clock::now() + kAwakeAfterBand;
    for (int i = 0; pending_.load() != 0; ++i) {
      if ((i & 63) != 0 || Clock::now() < until) {
        Pause();
        continue;
      }
      std::unique_lock<std::mutex> lock(m_);
      done_.wait(lock, [this] { return pending_.load() == 0; });
    }
  }

 private:
  // Under m_, before the round it starts for: a new worker counts that
  // round and every later one as its own, however late it gets going.
  void Start(int bands) {
    while (int(threads_.size()) < bands - 1) {
      int index = int(threads_.size()) + 1;
      threads_.emplace_back([this, index, seen = round_.load(), alarms = alarm_] { Work(index, seen, alarms); });
    }
  }

  void Work(int index, uint64_t seen, uint64_t alarms) {
    Clock::time_point awake = Clock::now();  // watches without the lock until then
    for (;;) {
      for (int i = 0; round_.load() == seen; ++i) {
        if ((i & 63) == 0 && Clock::now() >= awake) break;
        Pause();
      }
      std::unique_lock<std::mutex> lock(m_);
      if (round_.load() == seen) {
        wake_.wait(lock, [&] { return stop_ || round_.load() != seen || alarm_ != alarms; });
        if (stop_) return;
        if (round_.load() == seen) {  // woken ahead of the bands
          alarms = alarm_;
          awake = Clock::now() + kAwakeAfterWake;
          continue;
        }
      }
      // The round and its job as Run left them: a worker with no band in
      // one round may see the next one here.
      alarms = alarm_;
      seen = round_.load();
      const std::function<void(int)>* job = job_;
      bool mine = index < bands_;
      lock.unlock();
      if (mine) {
        (*job)(index);
        if (pending_.fetch_sub(1) == 1) {
          std::lock_guard<std::mutex> done(m_);
          done_.notify_one();
        }
      }
      awake = Clock::now() + kAwakeAfterBand;
    }
  }

  std::mutex m_;
  std::condition_variable wake_, done_;
  std::vector<std::thread> threads_;
  const std::function<void(int)>* job_ = nullptr;
  int bands_ = 0;
  std::atomic<int> pending_{0};
  std::atomic<uint64_t> round_{0};
  uint64_t alarm_ = 0;
  bool stop_ = false;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

void BandWorkers::Run(int bands, const std::function<void(int band)>& job) {
  if (bands <= 1) {
    job(0);
    return;
  }
  ThePool().Run(bands, job);
}

void BandWorkers::Wake(int bands) {
  if (bands > 1) ThePool().Wake(bands);
}

}  // namespace engine
