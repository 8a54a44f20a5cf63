#pragma once
// A mixer group that voices are routed to. Its exposed parameters are
// named gain stages in dB ("PricanjeVolume"); the group's gain is their
// product. -80 dB and below is silence. A group may shift the pitch of
// everything routed to it (length kept): the mix sums its voices, shifts
// them together and adds them to the rest.
//
// A mixer asset is assets/<path>.json (e.g. "Mixers/Pricanje"):
//   {"exposed": {"PricanjeVolume": 0}, "pitch": 1.5}
// "pitch" (optional, default 1) is a ratio: 2 an octave up.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/audio/PitchShifter.h"
#include "engine/core/FieldCodec.h"

namespace engine {

class AudioMixer {
 public:
  static constexpr float kMinDb = -80.0f;
  static constexpr float kMaxDb = 20.0f;

  explicit AudioMixer(std::string name = "Mixer") : name_(std::move(name)) {}

  // The asset at `path`, one shared mixer per path until the process state
  // resets; nullptr (with a log line) when missing or malformed.
  static std::shared_ptr<AudioMixer> Load(const std::string& path);

  const std::string& name() const { return name_; }

  // Declares a parameter (or resets an existing one) at `db`.
  void Expose(const std::string& parameter, float db = 0.0f);
  // False for a name the mixer does not expose or a value that is not a number.
  bool SetFloat(const std::string& parameter, float db);
  bool GetFloat(const std::string& parameter, float& db) const;

  // Linear gain of the group (the product of its stages).
  float Gain() const;
  static float DbToGain(float db);

  // Pitch ratio of the group (1: unchanged), held to PitchShifter's range.
  float pitch() const;
  void set_pitch(float ratio);

 private:
  friend class Audio;
  std::string name_;
  mutable std::mutex mutex_;
  std::map<std::string, float> params_;
  float pitch_ = 1;
  // Used by the mix only, under the listener's lock.
  PitchShifter shifter_;
};

template <>
struct FieldCodec<std::shared_ptr<AudioMixer>> {
  static bool Read(JsonIn v, std::shared_ptr<AudioMixer>& out, LoadContext& ctx, std::string& err);
  static void Write(const std::shared_ptr<AudioMixer>& m, JsonOut out) {
    if (m) out.SetString(m->name());
    else out.SetNull();
  }
  static void Copy(const std::shared_ptr<AudioMixer>& s, std::shared_ptr<AudioMixer>& d, const RefMap&) { d = s; }
};

}  // namespace engine
