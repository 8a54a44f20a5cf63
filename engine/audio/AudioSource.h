#pragma once
// A sound source on an object: the component face of an AudioVoice.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;  // the main clip, set before Play
  bool playOnAwake = false;
  bool loop = false;
  float volume = 1;
  float pitch = 1;
  bool mute = false;

  void Play();
  void PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  float time() const;
  void setTime(float seconds);
  int timeSamples() const;
  void GetOutputData(std::span<float> out, int channel) const;
  void SetOutputMixer(std::shared_ptr<AudioMixer> mixer);
  AudioVoice& voice() { return *voice_; }

  void OnEnable() override;
  void OnDisable() override;
  // Field changes made during the frame reach the playing sound.
  void LateUpdate() override;

 private:
  // Fields may change between calls; the voice takes them before it acts.
  void Sync() const;
  std::unique_ptr<AudioVoice> voice_;
};

// The listener's object; the listener itself is engine::Audio.
class AudioListener : public Component {
 public:
  static float volume();
  static void setVolume(float v);
};

template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
  static bool Read(JsonIn v, std::shared_ptr<AudioClip>& out, LoadContext& ctx, std::string& err);
  static void Write(const std::shared_ptr<AudioClip>& c, JsonOut out) {
    if (c) out.SetString(c->name());
    else out.SetNull();
  }
  static void Copy(const std::shared_ptr<AudioClip>& s, std::shared_ptr<AudioClip>& d, const RefMap&) { d = s; }
};

}  // namespace engine
