#include "engine/render/BandWorkers.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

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

  void Run(int bands, const std::function<void(int)>& job) {
    std::unique_lock<std::mutex> lock(m_);
    while (int(threads_.size()) < bands - 1) {
      int index = int(threads_.size()) + 1;
      threads_.emplace_back([this, index] { Work(index); });
    }
    job_ = &job;
    bands_ = bands;
    pending_ = bands - 1;
    ++round_;
    lock.unlock();
    wake_.notify_all();
    job(0);
    lock.lock();
    done_.wait(lock, [this] { return pending_ == 0; });
    job_ = nullptr;
  }

 private:
  void Work(int index) {
    uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(m_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || round_ != seen; });
      if (stop_) return;
      seen = round_;
      if (index >= bands_) continue;
      const std::function<void(int)>* job = job_;
      lock.unlock();
      (*job)(index);
      lock.lock();
      if (--pending_ == 0) done_.notify_one();
    }
  }

  std::mutex m_;
  std::condition_variable wake_, done_;
  std::vector<std::thread> threads_;
  const std::function<void(int)>* job_ = nullptr;
  int bands_ = 0, pending_ = 0;
  uint64_t round_ = 0;
  bool stop_ = false;
};

}  // namespace

void BandWorkers::Run(int bands, const std::function<void(int band)>& job) {
  if (bands <= 1) {
    job(0);
    return;
  }
  static Pool pool;
  pool.Run(bands, job);
}

}  // namespace engine
