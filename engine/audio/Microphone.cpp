/*
 * Records audio into clips, with one Capture per device name, all held in a single State behind
 * one mutex. Start makes the clip and registers the capture. From then on samples come from a
 * backend through Deliver or, with no backend set, from Advance, which feeds the source file or
 * silence. Both end in Write, which moves the position and tells when a capture is over. Backend
 * methods are called on a copied pointer after the lock is released, because the mutex is not
 * recursive and Deliver takes it too.
 */
#include "engine/audio/Microphone.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/ProcessState.h"

namespace engine {
namespace {

// While a capture goes on, position stays below the clip's length and heardAt never passes the end
// of heard. The elapsed, captured and heard fields are used only when no backend is set.
struct Capture {
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  int frequency = 0;
  int position = 0;
  double elapsed = 0;       // seconds of real time captured (stand-in)
  long long captured = 0;   // samples captured (stand-in)
  std::vector<float> heard; // the source file at the capture rate (stand-in)
  size_t heardAt = 0;
};

struct State {
  std::mutex mutex;
  std::map<std::string, Capture> captures;
  std::shared_ptr<AudioClip> source;
  std::shared_ptr<MicrophoneBackend> backend;
};

// Built on first use and never freed, so it can be reached during static initialization as well as
// while other statics are being destroyed.
State& S() {
  static State* s = new State;
  return *s;
}

const bool kReg = ProcessState::Register([] {
  std::lock_guard lock(S().mutex);
  S().captures.clear();
  S().source.reset();
  S().backend.reset();
});

// The file as mono at `rate`, linearly resampled.
std::vector<float> MonoAt(const AudioClip& clip, int rate) {
  // samples() counts frames per channel: the data is interleaved and holds samples() × channels()
  // values.
  const int ch = clip.channels();
  std::vector<float> mono(static_cast<size_t>(clip.samples()));
  clip.WithSamples([&](const auto* d, size_t) {
    for (size_t i = 0; i < mono.size(); ++i) {
      float sum = 0;
      for (int c = 0; c < ch; ++c) sum += AudioClip::Sample(d[i * static_cast<size_t>(ch) + static_cast<size_t>(c)]);
      mono[i] = sum / static_cast<float>(ch);
    }
  });
  if (clip.frequency() == rate || mono.empty()) return mono;
  // Source frames per output frame. A 22050 Hz file at 44100 Hz gives 0.5, so 100 frames become
  // 200, and output 3 reads t = 1.5, halfway between frames 1 and 2.
  const double ratio = static_cast<double>(clip.frequency()) / rate;
  const size_t n = std::min(static_cast<size_t>(std::floor(static_cast<double>(mono.size()) / ratio)),
                            AudioClip::kMaxSamples);
  std::vector<float> out(n);
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) * ratio;
    size_t i0 = std::min(static_cast<size_t>(t), mono.size() - 1);
    // The last frame has no right neighbour, so it is blended with itself.
    size_t i1 = std::min(i0 + 1, mono.size() - 1);
    float frac = static_cast<float>(t - static_cast<double>(i0));
    out[i] = mono[i0] + (mono[i1] - mono[i0]) * frac;
  }
  return out;
}

std::vector<MicrophoneDevice> DevicesOf(const std::shared_ptr<MicrophoneBackend>& backend) {
  if (backend) return backend->Devices();
  return {{Microphone::kHeadlessDevice, 0, 0}};
}

// Resolves "" to the first device; false when there is no such device.
bool Find(const std::shared_ptr<MicrophoneBackend>& backend, const std::string& name,
          MicrophoneDevice& found) {
  for (const auto& d : DevicesOf(backend)) {
    if (name.empty() || d.name == name) {
      found = d;
      return true;
    }
  }
  return false;
}

// Writes samples at the capture position; a non-looping capture stops at
// the clip's end. Answers whether the capture goes on.
bool Write(Capture& c, const float* samples, size_t count) {
  // Needs a clip that is not empty; Start sees to that by refusing lengths and rates of zero or
  // less. In a looping clip of 100 samples at position 90, 25 samples go in as 10 up to the end
  // and 15 from the start, leaving position 15. Without looping the 15 are dropped.
  const size_t length = static_cast<size_t>(c.clip->samples());
  while (count > 0) {
    size_t room = length - static_cast<size_t>(c.position);
    size_t n = std::min(count, room);
    c.clip->SetData({samples, n}, c.position);
    samples += n;
    count -= n;
    c.position += static_cast<int>(n);
    if (static_cast<size_t>(c.position) == length) {
      if (!c.loop) return false;
      c.position = 0;
    }
  }
  return true;
}

}  // namespace

std::vector<std::string> Microphone::devices() {
  std::shared_ptr<MicrophoneBackend> backend;
  {
    std::lock_guard lock(S().mutex);
    backend = S().backend;
  }
  std::vector<std::string> names;
  for (const auto& d : DevicesOf(backend)) names.push_back(d.name);
  return names;
}

bool Microphone::GetDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) {
  std::shared_ptr<MicrophoneBackend> backend;
  {
    std::lock_guard lock(S().mutex);
    backend = S().backend;
  }
  MicrophoneDevice d;
  if (!Find(backend, device, d)) return false;
  minFrequency = d.minFrequency;
  maxFrequency = d.maxFrequency;
  return true;
}

std::shared_ptr<AudioClip> Microphone::Start(const std::string& device, bool loop, int lengthSec,
                                             int frequency) {
  std::shared_ptr<MicrophoneBackend> backend;
  std::shared_ptr<AudioClip> source;
  {
    std::lock_guard lock(S().mutex);
    backend = S().backend;
    source = S().source;
  }
  MicrophoneDevice d;
  if (!Find(backend, device, d)) {
    Log::Error("microphone: no device '" + device + "'");
    return nullptr;
  }
  if (lengthSec <= 0 || lengthSec > kMaxLengthSec || frequency <= 0) {
    Log::Error("microphone: bad capture of " + std::to_string(lengthSec) + " s at " +
               std::to_string(frequency) + " Hz");
    return nullptr;
  }
  // The upper bound is raised to at least the lower one, since std::clamp is undefined when they
  // cross. The clip below is sized from the clamped rate: 10 s asked at 96000 Hz from a device
  // that tops out at 48000 gets 480000 samples.
  if (d.minFrequency > 0 || d.maxFrequency > 0)
    frequency = std::clamp(frequency, d.minFrequency, std::max(d.minFrequency, d.maxFrequency));
  // Uses the resolved name, so a start with an empty name ends the capture of the first device and
  // not whichever capture sorts first.
  End(d.name);
  auto clip = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);
  if (!clip) return nullptr;

  Capture c;
  c.clip = clip;
  c.loop = loop;
  c.frequency = frequency;
  // A private copy at the capture rate, so a later SetSourceFile does not change what this capture
  // hears.
  if (!backend && source) c.heard = MonoAt(*source, frequency);
  {
    // Registered before Open, because the backend may deliver from its own thread at once and
    // Deliver drops samples for a device with no capture.
    std::lock_guard lock(S().mutex);
    S().captures[d.name] = std::move(c);
  }
  if (backend && !backend->Open(d.name, frequency)) {
    Log::Error("microphone: cannot open '" + d.name + "'");
    std::lock_guard lock(S().mutex);
    S().captures.erase(d.name);
    return nullptr;
  }
  return clip;
}

void Microphone::End(const std::string& device) {
  std::shared_ptr<MicrophoneBackend> backend;
  std::string name = device;
  {
    std::lock_guard lock(S().mutex);
    backend = S().backend;
    // Here an empty name means the first running capture in name order, not the first device. With
    // nothing to erase the backend is not asked to close.
    if (name.empty() && !S().captures.empty()) name = S().captures.begin()->first;
    if (S().captures.erase(name) == 0) return;
  }
  if (backend) backend->Close(name);
}

bool Microphone::IsRecording(const std::string& device) {
  std::lock_guard lock(S().mutex);
  if (device.empty()) return !S().captures.empty();
  return S().captures.count(device) > 0;
}

int Microphone::GetPosition(const std::string& device) {
  std::lock_guard lock(S().mutex);
  auto& caps = S().captures;
  auto it = device.empty() ? caps.begin() : caps.find(device);
  return it == caps.end() ? 0 : it->second.position;
}

void Microphone::Advance(double dt) {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(dt > 0)) return;
  std::lock_guard lock(S().mutex);
  if (S().backend) return;
  std::vector<float> buf;
  for (auto it = S().captures.begin(); it != S().captures.end();) {
    Capture& c = it->second;
    c.elapsed += dt;
    // From the running total, so frame-sized steps add up to exact counts.
    long long target = static_cast<long long>(std::floor(c.elapsed * c.frequency + 1e-6));
    // With steps of 0.01 s at 22050 Hz the totals are 220 and 441, so the steps write 220 and then
    // 221 samples. The 1e-6 above keeps a product just under a whole number from losing a sample.
    // After a long stall at most one clip length is written and the rest is skipped.
    size_t n = static_cast<size_t>(std::min<long long>(target - c.captured, c.clip->samples()));
    c.captured = target;
    buf.assign(n, 0.0f);
    // Once the file runs out this is 0 and the buffer stays silent.
    size_t from = std::min(n, c.heard.size() - c.heardAt);
    std::copy_n(c.heard.begin() + static_cast<std::ptrdiff_t>(c.heardAt), from, buf.begin());
    c.heardAt += from;
    it = Write(c, buf.data(), n) ? std::next(it) : S().captures.erase(it);
  }
}

bool Microphone::SetSourceFile(const std::string& path) {
  std::shared_ptr<AudioClip> clip;
  bool ok = true;
  if (!path.empty()) {
    AudioDecode d = AudioClip::FromFile(path);
    if (!d) {
      Log::Error("microphone source: " + d.error);
      ok = false;
    }
    clip = d.clip;
  }
  // Decoding is done before the lock is taken, so a slow file does not hold up other callers.
  std::lock_guard lock(S().mutex);
  S().source = clip;
  return ok;
}

void Microphone::SetBackend(std::shared_ptr<MicrophoneBackend> backend) {
  std::lock_guard lock(S().mutex);
  // Running captures stop here, but their clips live on with whoever holds them.
  S().captures.clear();
  S().backend = std::move(backend);
}

void Microphone::Deliver(const std::string& device, const float* samples, size_t count) {
  if (!samples) return;
  std::lock_guard lock(S().mutex);
  // The name must match exactly; an empty one is not resolved to the first device as it is
  // elsewhere.
  auto it = S().captures.find(device);
  if (it == S().captures.end()) return;
  if (Write(it->second, samples, count)) return;
  S().captures.erase(it);
  // The capture thread must not close its own device; the frame loop does.
  MainThread::Post([backend = S().backend, device] {
    // The closure shares ownership of the backend, so it is still alive here even if SetBackend
    // has replaced it.
    if (backend) backend->Close(device);
  });
}

}  // namespace engine
