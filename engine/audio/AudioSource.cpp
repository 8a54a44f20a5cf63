/*
 * Puts a component's plain fields in front of an AudioVoice, which does the playing. Sync copies
 * the fields to the voice; the calls that start, resume or seek run it first, and LateUpdate
 * repeats it while something plays or is paused. Enabling may start the main clip, and disabling
 * stops everything.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"

namespace engine {

ENGINE_CLASS(AudioSource, Component)
    .Field(ENGINE_FIELD(AudioSource, clip))
    .Field(ENGINE_FIELD(AudioSource, playOnAwake))
    .Field(ENGINE_FIELD(AudioSource, loop))
    .Field(ENGINE_FIELD(AudioSource, volume))
    .Field(ENGINE_FIELD(AudioSource, pitch))
    .Field(ENGINE_FIELD(AudioSource, mute))
    .Method(ENGINE_METHOD(AudioSource, Play))
    .Method(ENGINE_METHOD(AudioSource, Stop));
ENGINE_CLASS(AudioListener, Component);

AudioSource::AudioSource() : voice_(std::make_unique<AudioVoice>()) {}
AudioSource::~AudioSource() = default;

void AudioSource::Sync() const {
  // A changed clip stops the main sound and rewinds it, so swapping the field during play is
  // silent until the next Play; one-shots carry on.
  if (voice_->clip() != clip) voice_->set_clip(clip);
  voice_->set_loop(loop);
  voice_->set_volume(volume);
  voice_->set_pitch(pitch);
  voice_->set_mute(mute);
  std::string path = gameObject().Path();
  if (voice_->name() != path) voice_->set_name(path);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source: " + gameObject().Path());
    return;
  }
  // Runs before the clip check, so a clip field set to null still takes the old clip off the
  // voice.
  Sync();
  if (clip) voice_->Play();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
  if (!c || !isActiveAndEnabled()) return;
  Sync();
  voice_->PlayOneShot(std::move(c), volumeScale);
}

void AudioSource::Stop() { voice_->Stop(); }
void AudioSource::Pause() { voice_->Pause(); }
// Fields changed during the pause are in place before the sound resumes.
void AudioSource::UnPause() { Sync(); voice_->UnPause(); }
bool AudioSource::isPlaying() const { return voice_->isPlaying(); }
float AudioSource::time() const { return voice_->time(); }
// The voice clamps the time to its current clip, and a later clip change would reset the position
// to 0, so the field's clip goes in first.
void AudioSource::setTime(float seconds) { Sync(); voice_->set_time(seconds); }
int AudioSource::timeSamples() const { return voice_->timeSamples(); }
void AudioSource::GetOutputData(std::span<float> out, int channel) const { voice_->GetOutputData(out, channel); }
void AudioSource::SetOutputMixer(std::shared_ptr<AudioMixer> mixer) { voice_->set_outputMixer(std::move(mixer)); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::LateUpdate() {
  // isPlaying is false during a pause, hence both tests. An idle source is skipped, as Play syncs
  // anyway.
  if (voice_->isPlaying() || voice_->isPaused()) Sync();
}

// A switched-off source falls silent.
void AudioSource::OnDisable() { voice_->Stop(); }

float AudioListener::volume() { return Audio::Volume(); }
void AudioListener::setVolume(float v) { Audio::SetVolume(v); }

// Only a value of the wrong type fails the read.
bool FieldCodec<std::shared_ptr<AudioClip>>::Read(JsonIn in, std::shared_ptr<AudioClip>& out, LoadContext& ctx,
                                                   std::string& err) {
  const Json& v = AsJson(in);
  if (v.is_null()) {
    out = nullptr;
    return true;
  }
  if (!v.is_string()) {
    err = "expected a sound resource path or null";
    return false;
  }
  out = AudioClip::Load(v.get<std::string>());
  // A missing sound is logged and skipped, as every missing sound is.
  if (!out) Log::Warning(ctx.file + ": no sound " + v.get<std::string>());
  return true;
}

}  // namespace engine
