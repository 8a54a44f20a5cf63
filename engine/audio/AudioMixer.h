#pragma once
// A mixer group that voices are routed to. Its exposed parameters are
// named gain stages in dB ("PricanjeVolume"); the group's gain is their
// product. -80 dB and below is silence.
#include <map>
#include <mutex>
#include <string>

namespace engine {

class AudioMixer {
 public:
  static constexpr float kMinDb = -80.0f;
  static constexpr float kMaxDb = 20.0f;

  explicit AudioMixer(std::string name = "Mixer") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  // Declares a parameter (or resets an existing one) at `db`.
  void Expose(const std::string& parameter, float db = 0.0f);
  // False for a name the mixer does not expose or a value that is not a number.
  bool SetFloat(const std::string& parameter, float db);
  bool GetFloat(const std::string& parameter, float& db) const;

  // Linear gain of the group (the product of its stages).
  float Gain() const;
  static float DbToGain(float db);

 private:
  std::string name_;
  mutable std::mutex mutex_;
  std::map<std::string, float> params_;
};

}  // namespace engine
