/*
 * Mixes the attached voices into one output stream and keeps the clock, the recent samples and the
 * play records that belong to it. One mutex guards this state, since Mix may run on a device
 * thread while other threads set the volume or ask for data. Without a device, Advance turns frame
 * time into a number of frames and calls Mix itself; with one, it just closes the frame's record.
 * Attach, Detach and RecordLocked do not lock, so their caller must hold Lock().
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/SampleRing.h"
#include "engine/base/Commands.h"
#include "engine/base/ProcessState.h"
#include "engine/core/Json.h"

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  std::set<AudioVoice*> voices;  // owned by their sources
  float volume = 1;
  bool deviceDriven = false;
  double elapsed = 0;        // seconds handed to Advance
  long long advanced = 0;    // frames Advance has mixed
  double mixedSeconds = 0;   // every Mix, headless or device
  SampleRing mix{16384};
  std::vector<PlayedSound> taken, frame, lastFrame;
  std::vector<float> scratch;
  std::vector<float> group;        // one pitch-shifted group's sum
  std::vector<std::weak_ptr<AudioMixer>> shifting;  // groups shifted in the last mix
};

// Never destroyed: voices in statics may detach after main returns.
State& S() {
  static State* s = new State;
  return *s;
}

// The voices stay in the set through a reset, because their sources own them and have to detach
// them.
const bool kReg = ProcessState::Register([] {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.volume = 1;
  s.deviceDriven = false;
  s.elapsed = 0;
  s.advanced = 0;
  s.mixedSeconds = 0;
  s.mix.Clear();
  s.shifting.clear();
  s.taken.clear();
  s.frame.clear();
  s.lastFrame.clear();
});

Json ToJson(const std::vector<PlayedSound>& played) {
  Json list = Json::array();
  for (const auto& p : played)
    list.push_back({{"source", p.source}, {"clip", p.clip}, {"oneShot", p.oneShot}, {"time", p.time}});
  return list;
}

}  // namespace

std::mutex& Audio::Lock() { return S().mutex; }

void Audio::Attach(AudioVoice* voice) { S().voices.insert(voice); }
void Audio::Detach(AudioVoice* voice) { S().voices.erase(voice); }

// Each play goes into two lists: taken, which TakePlayed empties, and frame, which Advance turns
// into lastFrame. The time is that of the last finished Mix. On reaching 4097 entries, taken loses
// its oldest 1024 and keeps 3073.
void Audio::RecordLocked(const std::string& source, const std::string& clip, bool oneShot) {
  State& s = S();
  PlayedSound p{source, clip, oneShot, s.mixedSeconds};
  s.taken.push_back(p);
  s.frame.push_back(std::move(p));
  // A driver that never asks must not grow the record without end.
  if (s.taken.size() > 4096) s.taken.erase(s.taken.begin(), s.taken.begin() + 1024);
}

float Audio::Volume() {
  std::lock_guard lock(S().mutex);
  return S().volume;
}

void Audio::SetVolume(float v) {
  if (!std::isfinite(v)) return;
  std::lock_guard lock(S().mutex);
  S().volume = std::clamp(v, 0.0f, 1.0f);
}

void Audio::SetDeviceDriven(bool on) {
  std::lock_guard lock(S().mutex);
  S().deviceDriven = on;
}

bool Audio::DeviceDriven() {
  std::lock_guard lock(S().mutex);
  return S().deviceDriven;
}

double Audio::Time() {
  std::lock_guard lock(S().mutex);
  return S().mixedSeconds;
}

void Audio::Mix(float* out, int frames, int channels, int rate) {
  if (!out || frames <= 0 || channels <= 0 || rate <= 0) return;
  State& s = S();
  std::lock_guard lock(s.mutex);
  const size_t total = static_cast<size_t>(frames) * static_cast<size_t>(channels);
  std::fill_n(out, total, 0.0f);
  // Groups that shift pitch are summed apart, shifted, then added.
  std::map<AudioMixer*, std::vector<AudioVoice*>> shifted;
  for (AudioVoice* v : s.voices) {
    AudioMixer* m = v->mixer_.get();
    if (m && m->pitch() != 1.0f) shifted[m].push_back(v);
    else v->RenderLocked(out, frames, channels, rate);
  }
  std::vector<std::weak_ptr<AudioMixer>> sounded;
  for (auto& [m, voices] : shifted) {
    bool sounding = false;
    // Checked before the voices render, so that one which stops within this block still counts as
    // sounding.
    for (AudioVoice* v : voices) sounding = sounding || (!v->paused_ && (v->playing_ || !v->oneShots_.empty()));
    s.group.assign(total, 0.0f);
    for (AudioVoice* v : voices) v->RenderLocked(s.group.data(), frames, channels, rate);
    // Fed on past the end until its latency has played out.
    if (!sounding && !m->shifter_.Busy()) continue;
    m->shifter_.Process(s.group.data(), frames, channels, rate, m->pitch());
    for (size_t i = 0; i < total; ++i) out[i] += s.group[i];
    // Stored as weak references, so the list does not keep a mixer alive between mixes. voices has
    // at least one entry, since a push created it.
    sounded.push_back(voices.front()->mixer_);
  }
  // A group that fell silent starts clean when it sounds again.
  for (auto& w : s.shifting) {
    auto m = w.lock();
    if (!m) continue;
    bool still = std::any_of(sounded.begin(), sounded.end(), [&](const auto& o) { return o.lock() == m; });
    if (!still) m->shifter_.Reset();
  }
  s.shifting = std::move(sounded);
  // Volume and clipping come before the push into the ring, so output data and spectrum follow the
  // volume: at volume 0 they are taken from silence.
  for (size_t i = 0; i < total; ++i)
    out[i] = std::clamp(out[i] * s.volume, -1.0f, 1.0f);
  s.mix.Push(out, static_cast<size_t>(frames), channels);
  s.mixedSeconds += static_cast<double>(frames) / rate;
}

void Audio::Advance(double dt) {
  State& s = S();
  int frames = 0;
  {
    // The scope releases the mutex before Mix locks it again; std::mutex is not recursive, so
    // holding it further would deadlock.
    std::lock_guard lock(s.mutex);
    s.lastFrame = std::move(s.frame);
    s.frame.clear();
    if (s.deviceDriven || !(dt > 0)) return;
    // Steps of 0.001 s are 44.1 frames each. The targets run 44, 88, 132 and reach 441 after ten
    // steps, where rounding each step down would give 440. The 1e-6 catches a sum that lands a
    // hair below a whole frame.
    s.elapsed += dt;
    // Frames from the running total, so many small steps add up exactly.
    long long target = static_cast<long long>(std::floor(s.elapsed * kHeadlessRate + 1e-6));
    // A step is mixed for at most 16777216 frames, about 380 s. advanced still moves to the
    // target, so the excess is skipped and not made up later.
    frames = static_cast<int>(std::min<long long>(target - s.advanced, 1 << 24));
    s.advanced = target;
  }
  if (frames <= 0) return;
  // Mixed in blocks so one long step does not need one huge buffer.
  constexpr int kBlock = 4096;
  std::vector<float> buf(static_cast<size_t>(kBlock) * kHeadlessChannels);
  for (int done = 0; done < frames; done += kBlock) {
    int n = std::min(kBlock, frames - done);
    Mix(buf.data(), n, kHeadlessChannels, kHeadlessRate);
  }
}

// Needs twice as many samples as bins, so 1024 bins read the last 2048 samples. The lock is held
// while they are copied, not during the transform.
void Audio::GetSpectrumData(std::span<float> out, int channel, FFTWindow window) {
  std::vector<float> recent(out.size() * 2);
  GetOutputData(recent, channel);
  Spectrum::Compute(recent, out, window);
}

void Audio::GetOutputData(std::span<float> out, int channel) {
  std::lock_guard lock(S().mutex);
  S().mix.Last(out, channel);
}

// Swapping under the lock means that no play can slip in between the copy and the clearing.
std::vector<PlayedSound> Audio::TakePlayed() {
  std::lock_guard lock(S().mutex);
  return std::exchange(S().taken, {});
}

std::vector<PlayedSound> Audio::PlayedLastFrame() {
  std::lock_guard lock(S().mutex);
  return S().lastFrame;
}

void Audio::RegisterCommands() {
  // The plain form drains the record, so a repeated call returns just what was played in between;
  // the frame form copies and can be repeated.
  Commands::Add("sounds [frame]",
                "sounds played since the last call (or in the last frame with 'frame')",
                [](const CommandArgs& args) -> Json {
                  if (args.size() == 1 && args[0] == "frame") return {{"sounds", ToJson(PlayedLastFrame())}};
                  if (!args.empty()) throw CommandError("usage: sounds [frame]");
                  return {{"sounds", ToJson(TakePlayed())}};
                });
}

}  // namespace engine
