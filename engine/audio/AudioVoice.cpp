/*
 * Plays one main clip and any number of overlapping one-shots, and adds them to an output buffer.
 * The control methods change the state under Audio::Lock; RenderLocked takes no lock itself and
 * relies on its caller holding that one. It has RenderPlayback add each sound to a scratch buffer,
 * applies the voice's volume, keeps the result for GetOutputData, then applies the mixer group's
 * gain. Positions count clip frames, with a fraction, not output frames.
 */
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"

namespace engine {
namespace {
// Float steps of a resampled clip may fall a hair short of its end.
constexpr double kEndSlack = 1e-6;
}  // namespace

AudioVoice::AudioVoice(std::string name) : name_(std::move(name)) {
  std::lock_guard lock(Audio::Lock());
  Audio::Attach(this);
}

AudioVoice::~AudioVoice() {
  std::lock_guard lock(Audio::Lock());
  // Done under the lock while the members still exist, so a mix holding the lock is finished with
  // this voice before it goes.
  Audio::Detach(this);
}

std::string AudioVoice::name() const {
  std::lock_guard lock(Audio::Lock());
  return name_;
}

void AudioVoice::set_name(std::string name) {
  std::lock_guard lock(Audio::Lock());
  name_ = std::move(name);
}

std::shared_ptr<AudioClip> AudioVoice::clip() const {
  std::lock_guard lock(Audio::Lock());
  return main_.clip;
}

void AudioVoice::set_clip(std::shared_ptr<AudioClip> clip) {
  std::lock_guard lock(Audio::Lock());
  // Setting the same clip again must not interrupt it.
  if (clip == main_.clip) return;
  main_.clip = std::move(clip);
  main_.position = 0;
  playing_ = false;
}

void AudioVoice::Play() {
  // A clip loaded from its header decodes here rather than on the mixer
  // thread, and outside the lock the mixer takes.
  if (auto c = clip()) c->DecodeNow();
  std::lock_guard lock(Audio::Lock());
  // The lock was free during the decode, so the clip may have been changed or removed since.
  if (!main_.clip) return;
  // Play restarts a sound that is running, but resumes a paused one where it stopped.
  if (playing_ && !paused_) main_.position = 0;
  playing_ = true;
  paused_ = false;
  Audio::RecordLocked(name_, main_.clip->name(), false);
}

void AudioVoice::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    Log::Warning("PlayOneShot on " + name() + " without a clip");
    return;
  }
  clip->DecodeNow();
  std::lock_guard lock(Audio::Lock());
  // Negative scales become 0 and non-finite ones 1; there is no upper limit.
  float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 1.0f;
  // Must come before the push below, which moves the clip away.
  Audio::RecordLocked(name_, clip->name(), true);
  oneShots_.push_back({std::move(clip), 0, scale});
}

void AudioVoice::Stop() {
  std::lock_guard lock(Audio::Lock());
  playing_ = false;
  paused_ = false;
  main_.position = 0;
  oneShots_.clear();
}

void AudioVoice::Pause() {
  std::lock_guard lock(Audio::Lock());
  // An idle voice is not marked paused: PlayOneShot leaves the flag alone, so its next one-shot
  // would wait for UnPause.
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioVoice::UnPause() {
  std::lock_guard lock(Audio::Lock());
  paused_ = false;
}

bool AudioVoice::isPlaying() const {
  std::lock_guard lock(Audio::Lock());
  return !paused_ && (playing_ || !oneShots_.empty());
}

bool AudioVoice::isPaused() const {
  std::lock_guard lock(Audio::Lock());
  return paused_;
}

float AudioVoice::time() const {
  std::lock_guard lock(Audio::Lock());
  if (!main_.clip) return 0;
  // Seconds of the clip, not of the clock: at pitch 2 they pass twice as fast.
  return static_cast<float>(main_.position / main_.clip->frequency());
}

void AudioVoice::set_time(float seconds) {
  if (!std::isfinite(seconds)) return;
  std::lock_guard lock(Audio::Lock());
  if (!main_.clip) return;
  // Held to the last frame: 2 s into a one-second clip at 44100 Hz gives 44099.
  main_.position = std::clamp(static_cast<double>(seconds) * main_.clip->frequency(), 0.0,
                              static_cast<double>(main_.clip->samples() - 1));
}

int AudioVoice::timeSamples() const {
  std::lock_guard lock(Audio::Lock());
  return static_cast<int>(main_.position);
}

void AudioVoice::set_timeSamples(int samples) {
  std::lock_guard lock(Audio::Lock());
  if (!main_.clip) return;
  main_.position = std::clamp(samples, 0, main_.clip->samples() - 1);
}

float AudioVoice::volume() const {
  std::lock_guard lock(Audio::Lock());
  return volume_;
}

void AudioVoice::set_volume(float v) {
  if (!std::isfinite(v)) return;
  std::lock_guard lock(Audio::Lock());
  volume_ = std::clamp(v, 0.0f, 1.0f);
}

float AudioVoice::pitch() const {
  std::lock_guard lock(Audio::Lock());
  return pitch_;
}

void AudioVoice::set_pitch(float p) {
  if (!std::isfinite(p)) return;
  std::lock_guard lock(Audio::Lock());
  // At pitch 0 the position stands still, so the sound neither advances nor ends.
  pitch_ = std::clamp(p, 0.0f, 3.0f);
}

bool AudioVoice::mute() const {
  std::lock_guard lock(Audio::Lock());
  return mute_;
}

void AudioVoice::set_mute(bool on) {
  std::lock_guard lock(Audio::Lock());
  mute_ = on;
}

bool AudioVoice::loop() const {
  std::lock_guard lock(Audio::Lock());
  return loop_;
}

void AudioVoice::set_loop(bool on) {
  std::lock_guard lock(Audio::Lock());
  loop_ = on;
}

std::shared_ptr<AudioMixer> AudioVoice::outputMixer() const {
  std::lock_guard lock(Audio::Lock());
  return mixer_;
}

void AudioVoice::set_outputMixer(std::shared_ptr<AudioMixer> mixer) {
  std::lock_guard lock(Audio::Lock());
  mixer_ = std::move(mixer);
}

void AudioVoice::GetOutputData(std::span<float> out, int channel) const {
  std::lock_guard lock(Audio::Lock());
  output_.Last(out, channel);
}

// Adds one sound to buf, resampled by linear interpolation, and moves its position so the next
// call carries on from there. Returns false once a sound that does not loop has reached its end.
bool AudioVoice::RenderPlayback(Playback& p, bool loop, float* buf, int frames, int channels,
                                int rate) const {
  bool going = true;
  p.clip->WithSamples([&](const auto* data, size_t count) {
    const int cc = p.clip->channels();
    const double n = static_cast<double>(count / static_cast<size_t>(cc));
    // Clip frames per output frame: a 22050 Hz clip in a 44100 Hz mix steps by 0.5, or by 1 at
    // pitch 2. One-shots follow the voice's pitch too, even when already playing.
    const double step = static_cast<double>(p.clip->frequency()) / rate * pitch_;
    auto at = [&](size_t frame, int c) {
      return AudioClip::Sample(data[frame * static_cast<size_t>(cc) + static_cast<size_t>(c)]);
    };
    for (int f = 0; f < frames; ++f) {
      size_t i0 = static_cast<size_t>(p.position);
      double frac = p.position - static_cast<double>(i0);
      // The last frame blends into frame 0 when looping, otherwise into itself, so nothing is read
      // past the end.
      size_t i1 = i0 + 1 < static_cast<size_t>(n) ? i0 + 1 : (loop ? 0 : i0);
      float* o = buf + static_cast<size_t>(f) * static_cast<size_t>(channels);
      for (int c = 0; c < channels; ++c) {
        float a, b;
        if (cc == 1) {
          a = at(i0, 0), b = at(i1, 0);
        } else if (channels == 1) {
          // A mono output takes the average of the clip's first two channels.
          a = 0.5f * (at(i0, 0) + at(i0, 1)), b = 0.5f * (at(i1, 0) + at(i1, 1));
        } else if (c < cc) {
          a = at(i0, c), b = at(i1, c);
        } else {
          // Output channels the clip does not have get nothing from it.
          continue;
        }
        // With a = 0.2, b = 0.6 and frac = 0.25 this adds 0.3 times the scale.
        o[c] += static_cast<float>(a + (b - a) * frac) * p.scale;
      }
      p.position += step;
      if (p.position >= n - kEndSlack) {
        if (!loop) {
          going = false;
          // Leaves only the lambda, which is why the result travels in going.
          return;
        }
        // Keeps the overshoot so the loop stays in time: position 100.5 in a 100-frame clip
        // becomes 0.5.
        p.position = std::fmod(p.position, n);
        // A position a hair below n passes through fmod unchanged, so it is moved to the start
        // here.
        if (p.position >= n - kEndSlack) p.position = 0;
      }
    }
  });
  return going;
}

void AudioVoice::RenderLocked(float* out, int frames, int channels, int rate) {
  // Most of a scene's sources are quiet most of the time.
  if (paused_ || ((!playing_ || !main_.clip) && oneShots_.empty())) {
    // Silence is pushed so that GetOutputData does not keep returning old sound.
    output_.PushSilence(static_cast<size_t>(frames), channels);
    return;
  }
  const size_t total = static_cast<size_t>(frames) * static_cast<size_t>(channels);
  scratch_.assign(total, 0.0f);
  if (playing_ && main_.clip && !RenderPlayback(main_, loop_, scratch_.data(), frames, channels, rate)) {
    playing_ = false;
    main_.position = 0;
  }
  // Each one-shot is rendered and, if it ended, dropped in the same pass; the voice's loop setting
  // does not apply to them.
  std::erase_if(oneShots_, [&](Playback& p) {
    return !RenderPlayback(p, false, scratch_.data(), frames, channels, rate);
  });
  // Muting comes after rendering, so positions keep moving and an unmuted sound is heard further
  // on.
  const float gain = mute_ ? 0.0f : volume_;
  for (float& v : scratch_) v *= gain;
  output_.Push(scratch_.data(), static_cast<size_t>(frames), channels);
  // Applied after the push, so GetOutputData hears volume and mute but not the group's gain.
  const float group = mixer_ ? mixer_->Gain() : 1.0f;
  for (size_t i = 0; i < total; ++i) out[i] += scratch_[i] * group;
}

}  // namespace engine
