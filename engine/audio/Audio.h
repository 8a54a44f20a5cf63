#pragma once
// The listener: mixes every live AudioVoice on one clock, applies the
// global volume, keeps the recent mix for its spectrum and output data, and
// records what played when.
//
// Headless, the frame loop calls Advance(dt) once per frame: time moves by
// dt and that span is mixed (silently). With a sound device the host's
// audio callback calls Mix() instead and the host sets SetDeviceDriven.
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/Spectrum.h"

namespace engine {

class AudioVoice;

struct PlayedSound {
  std::string source;  // the voice's name
  std::string clip;
  bool oneShot = false;
  double time = 0;     // Audio::Time() when it started
};

class Audio {
 public:
  static constexpr int kHeadlessRate = 44100;
  static constexpr int kHeadlessChannels = 2;

  // Global (listener) volume, 0..1.
  static float Volume();
  static void SetVolume(float v);

  // One frame step: mixes dt seconds headless (nothing when a device
  // drives the mix) and closes the frame's record of plays.
  static void Advance(double dt);
  // Fills `out` (interleaved) with the next `frames` frames of the mix.
  // Any thread; this is what a device callback calls.
  static void Mix(float* out, int frames, int channels, int rate);
  static void SetDeviceDriven(bool on);
  static bool DeviceDriven();

  // Seconds of output mixed so far.
  static double Time();

  // The spectrum of the most recent mix (see Spectrum::Compute for the
  // scale); `out.size()` bins, a power of two in 64..8192.
  static void GetSpectrumData(std::span<float> out, int channel, FFTWindow window);
  // The most recent out.size() samples of the mix on `channel`.
  static void GetOutputData(std::span<float> out, int channel);

  // Plays since the last TakePlayed, oldest first.
  static std::vector<PlayedSound> TakePlayed();
  // Plays of the last frame that Advance closed.
  static std::vector<PlayedSound> PlayedLastFrame();

  // The driver's "sounds" command.
  static void RegisterCommands();

 private:
  friend class AudioVoice;
  static void Attach(AudioVoice* voice);
  static void Detach(AudioVoice* voice);
  // The lock that guards every voice and the mix.
  static std::mutex& Lock();
  static void RecordLocked(const std::string& source, const std::string& clip, bool oneShot);
};

}  // namespace engine
