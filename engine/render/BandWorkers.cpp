#include "engine/render/BandWorkers.h"

#include <algorithm>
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

  void Wake(int threads) {
    {
      std::lock_guard<std::mutex> lock(m_);
      Start(threads);
      ++alarm_;
    }
    wake_.notify_all();
  }

  void Run(int bands, int threads, const std::function<void(int)>& job) {
    uint64_t round;
    {
      std::lock_guard<std::mutex> lock(m_);
      Start(threads);
      job_ = &job;
      bands_ = bands;
      helpers_ = threads - 1;
      pending_.store(bands);
      round = round_.fetch_add(1) + 1;
      next_.store(uint64_t(uint32_t(round)) << 32);
    }
    wake_.notify_all();
    Take(round, bands, job);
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
  void Start(int threads) {
    while (int(threads_.size()) < threads - 1) {
      int index = int(threads_.size()) + 1;
      threads_.emplace_back([this, index, seen = round_.load(), alarms = alarm_] { Work(index, seen, alarms); });
    }
  }

  // Runs the round's bands nobody has taken yet. The round sits in the top
  // half of the counter, so a thread that comes late, from a round that is
  // over, takes nothing from the next one.
  void Take(uint64_t round, int bands, const std::function<void(int)>& job) {
    for (;;) {
      uint64_t v = next_.load();
      if ((v >> 32) != uint32_t(round) || int(v & 0xFFFFFFFFu) >= bands) return;
      if (!next_.compare_exchange_weak(v, v + 1)) continue;
      job(int(v & 0xFFFFFFFFu));
      if (pending_.fetch_sub(1) == 1) {
        std::lock_guard<std::mutex> done(m_);
        done_.notify_one();
      }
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
      // The round and its job as Run left them: a worker with no part in
      // one round may see the next one here.
      alarms = alarm_;
      seen = round_.load();
      const std::function<void(int)>* job = job_;
      const int bands = bands_;
      bool mine = index <= helpers_;
      lock.unlock();
      if (mine) Take(seen, bands, *job);
      awake = Clock::now() + kAwakeAfterBand;
    }
  }

  std::mutex m_;
  std::condition_variable wake_, done_;
  std::vector<std::thread> threads_;
  const std::function<void(int)>* job_ = nullptr;
  int bands_ = 0;
  int helpers_ = 0;                  // workers that take part in the round
  std::atomic<uint64_t> next_{0};    // the round and its next band
  std::atomic<int> pending_{0};      // bands not yet finished
  std::atomic<uint64_t> round_{0};
  uint64_t alarm_ = 0;
  bool stop_ = false;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

void BandWorkers::Run(int bands, int threads, const std::function<void(int band)>& job) {
  if (bands <= 0) return;
  threads = std::min(threads, bands);
  if (threads <= 1) {
    for (int b = 0; b < bands; ++b) job(b);
    return;
  }
  ThePool().Run(bands, threads, job);
}

void BandWorkers::Wake(int threads) {
  if (threads > 1) ThePool().Wake(threads);
}

}  // namespace engine
