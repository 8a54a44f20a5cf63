#pragma once
// One audio source's playback state: a main clip with play, pause, loop,
// volume, pitch and mute, plus overlapping one-shots. Every voice is mixed
// by the listener (engine::Audio), which moves all voices on one clock;
// this voice keeps its own most recent output for GetOutputData.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SampleRing.h"

namespace engine {

class AudioVoice {
 public:
  // `name` identifies the source in the record of what played.
  explicit AudioVoice(std::string name = "");
  ~AudioVoice();
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  std::string name() const;
  void set_name(std::string name);

  std::shared_ptr<AudioClip> clip() const;
  // Changing the clip stops the main clip (one-shots go on).
  void set_clip(std::shared_ptr<AudioClip> clip);

  // Starts the main clip: from the start when it was playing, else from
  // `time` (0 after Stop or the end, the paused spot after Pause).
  void Play();
  // Plays `clip` over whatever plays, without touching the main clip.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  // Stops the main clip and every one-shot; time goes back to 0.
  void Stop();
  void Pause();
  void UnPause();
  // The main clip or a one-shot is sounding (not while paused).
  bool isPlaying() const;
  bool isPaused() const;

  // Position of the main clip.
  float time() const;
  void set_time(float seconds);
  int timeSamples() const;
  void set_timeSamples(int samples);

  float volume() const;
  void set_volume(float v);  // 0..1
  // Playback speed; 2 plays twice as fast and half as long. 0..3.
  float pitch() const;
  void set_pitch(float p);
  bool mute() const;
  void set_mute(bool on);
  bool loop() const;
  void set_loop(bool on);

  // The mixer group this voice goes through (nullptr: straight to the listener).
  std::shared_ptr<AudioMixer> outputMixer() const;
  void set_outputMixer(std::shared_ptr<AudioMixer> mixer);

  // The most recent out.size() samples of `channel` this voice produced
  // (after its volume and mute, before its mixer group and the listener).
  // Older than what is kept, or a bad channel: zeros.
  void GetOutputData(std::span<float> out, int channel) const;

 private:
  friend class Audio;

  struct Playback {
    std::shared_ptr<AudioClip> clip;
    double position = 0;  // in clip frames
    float scale = 1;
  };

  // With the listener's lock held: adds this voice's next `frames` frames of
  // output (interleaved, `channels` wide, at `rate`) into `out`.
  void RenderLocked(float* out, int frames, int channels, int rate);
  // Renders one playback into `buf`; false once a non-looping one ends.
  bool RenderPlayback(Playback& p, bool loop, float* buf, int frames, int channels, int rate) const;

  std::string name_;
  Playback main_;
  std::vector<Playback> oneShots_;
  bool playing_ = false;
  bool paused_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  bool mute_ = false;
  bool loop_ = false;
  std::shared_ptr<AudioMixer> mixer_;

  SampleRing output_;
  std::vector<float> scratch_;
};

}  // namespace engine
