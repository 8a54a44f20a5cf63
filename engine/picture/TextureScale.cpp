/*
 * Resizes textures bilinearly by working out, once per axis, which two source texels each
 * destination pixel blends, then filling rows from those tables on one or more threads. The
 * blocking call reads the source's own pixels; the asynchronous one copies them first, runs the
 * same path on a job thread and hands the result to the main thread. A generation number, taken
 * when a job starts and compared at delivery, lets a process reset discard results that were
 * queued before it.
 */
#include "engine/picture/TextureScale.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/ProcessState.h"
#include "engine/picture/TextureSampler.h"

namespace engine {
namespace {

constexpr unsigned kMaxWorkers = 8;

struct Tap {
  int i0, i1;
  uint32_t w;  // weight of i1, 0..256
};

// Sample centres line up: destination pixel i looks at source position
// (i + 0.5) * src / dst - 0.5, clamped to the edge texels.
std::vector<Tap> Taps(int src, int dst) {
  std::vector<Tap> taps(static_cast<size_t>(dst));
  double scale = double(src) / double(dst);
  // Halving 4 pixels to 2 gives scale 2: pixel 0 looks at 0.5 and blends texels 0 and 1 with
  // weight 128, pixel 1 looks at 2.5 and blends 2 and 3.
  for (int i = 0; i < dst; ++i) {
    double s = (i + 0.5) * scale - 0.5;
    if (s < 0) s = 0;
    if (s > src - 1) s = src - 1;
    int i0 = int(s);
    int i1 = std::min(i0 + 1, src - 1);
    taps[size_t(i)] = {i0, i1, uint32_t((s - i0) * 256.0 + 0.5)};
  }
  return taps;
}

struct Source {
  int width = 0, height = 0;
  TextureFormat format = TextureFormat::RGBA32;
  bool mipmaps = false;
  FilterMode filter = FilterMode::Bilinear;
  WrapMode wrap = WrapMode::Repeat;
  std::string name;
  // Points at the texture's own memory for the blocking call and into copy for the background one,
  // so copying a Source that owns its pixels would leave this aimed at the first one's buffer.
  const Color32* pixels = nullptr;
  std::vector<Color32> copy;  // owned pixels for the background path
};

Source Describe(const Texture2D& t) {
  Source s;
  s.width = t.width();
  s.height = t.height();
  s.format = t.format();
  s.mipmaps = t.mipmaps();
  s.filter = t.filterMode();
  s.wrap = t.wrapMode();
  s.name = t.name();
  s.pixels = t.data();
  return s;
}

// Must pass before Scale: Taps divides by the target size and, with an empty source, would clamp
// to texel -1.
bool GoodTarget(const Source& s, int w, int h) {
  if (s.width < 1 || s.height < 1 || w < 1 || h < 1 || w > Texture2D::kMaxSize || h > Texture2D::kMaxSize) {
    Log::Error("TextureScale: cannot scale " + std::to_string(s.width) + "x" + std::to_string(s.height) +
               " to " + std::to_string(w) + "x" + std::to_string(h));
    return false;
  }
  return true;
}

// Writes only rows y0 to y1 - 1 of out and reads the rest, so bands that do not overlap can run at
// once without a lock.
void ScaleRows(const Source& s, const std::vector<Tap>& xs, const std::vector<Tap>& ys, Color32* out,
               int dw, int y0, int y1) {
  for (int y = y0; y < y1; ++y) {
    const Tap& ty = ys[size_t(y)];
    const Color32* r0 = s.pixels + size_t(ty.i0) * s.width;
    const Color32* r1 = s.pixels + size_t(ty.i1) * s.width;
    Color32* o = out + size_t(y) * dw;
    for (int x = 0; x < dw; ++x) {
      const Tap& tx = xs[size_t(x)];
      uint32_t a = px::Lerp(px::Load(r0 + tx.i0), px::Load(r0 + tx.i1), tx.w);
      uint32_t b = px::Lerp(px::Load(r1 + tx.i0), px::Load(r1 + tx.i1), tx.w);
      o[x] = px::Unpack(px::Lerp(a, b, ty.w));
    }
  }
}

std::shared_ptr<Texture2D> Scale(const Source& s, int w, int h) {
  auto out = Texture2D::Create(w, h, s.format, s.mipmaps);
  out->setName(s.name);
  out->setFilterMode(s.filter);
  out->setWrapMode(s.wrap);
  std::vector<Tap> xs = Taps(s.width, w), ys = Taps(s.height, h);
  Color32* dst = out->mutableData();
  // Small jobs are not worth a thread.
  unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
  // One worker for each full 16384 pixels: 256x256 may use 4, 100x100 stays on the calling thread.
  workers = std::min<unsigned>(workers, unsigned(std::max(1, int((size_t(w) * h) / 16384))));
  if (workers <= 1) {
    ScaleRows(s, xs, ys, dst, w, 0, h);
  } else {
    std::vector<std::thread> pool;
    pool.reserve(workers);
    for (unsigned k = 0; k < workers; ++k) {
      // Bands share their borders, so no row is missed or done twice: 10 rows over 4 workers split
      // at 0, 2, 5, 7 and 10.
      int y0 = int(int64_t(h) * k / workers), y1 = int(int64_t(h) * (k + 1) / workers);
      pool.emplace_back([&, y0, y1] { ScaleRows(s, xs, ys, dst, w, y0, y1); });
    }
    for (auto& t : pool) t.join();
  }
  out->Apply();
  return out;
}

// Background resizes in flight. Each runs on its own thread, which is
// joined when the next one starts after it finished, on WaitIdle, on a
// process reset and at exit.
class Jobs {
 public:
  ~Jobs() { JoinAll(); }

  void Start(std::function<void()> work) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread t([work = std::move(work), done] {
      work();
      done->store(true);
    });
    std::vector<std::thread> finished;
    {
      std::lock_guard lock(mutex_);
      for (size_t i = 0; i < running_.size();) {
        if (running_[i].done->load()) {
          finished.push_back(std::move(running_[i].thread));
          running_.erase(running_.begin() + long(i));
        } else {
          ++i;
        }
      }
      running_.push_back({std::move(t), done});
    }
    for (auto& f : finished) f.join();
  }

  void JoinAll() {
    std::vector<Job> all;
    {
      // Takes the list under the lock and joins without it, so a Start on another thread need not
      // wait for running resizes.
      std::lock_guard lock(mutex_);
      all.swap(running_);
    }
    for (auto& j : all) j.thread.join();
  }

  std::atomic<uint64_t> generation{0};

 private:
  struct Job {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::mutex mutex_;
  std::vector<Job> running_;
};

Jobs& TheJobs() {
  static Jobs jobs;
  return jobs;
}

const bool kReg = ProcessState::Register([] {
  // The join makes every running job post its result first; raising the generation then makes
  // those deliveries fail their comparison.
  TheJobs().JoinAll();
  ++TheJobs().generation;
});

}  // namespace

std::shared_ptr<Texture2D> TextureScale::Bilinear(const Texture2D& src, int width, int height) {
  Source s = Describe(src);
  if (!GoodTarget(s, width, height)) return nullptr;
  return Scale(s, width, height);
}

void TextureScale::BilinearAsync(const Texture2D& src, int width, int height, Done onDone) {
  auto s = std::make_shared<Source>(Describe(src));
  s->copy.assign(src.pixels().begin(), src.pixels().end());
  s->pixels = s->copy.data();
  uint64_t generation = TheJobs().generation.load();
  TheJobs().Start([s, width, height, generation, onDone = std::move(onDone)]() mutable {
    std::shared_ptr<Texture2D> result;
    if (GoodTarget(*s, width, height)) result = Scale(*s, width, height);
    s.reset();
    MainThread::Post([result, generation, onDone = std::move(onDone)] {
      if (generation == TheJobs().generation.load() && onDone) onDone(result);
    });
  });
}

void TextureScale::WaitIdle() { TheJobs().JoinAll(); }

}  // namespace engine
