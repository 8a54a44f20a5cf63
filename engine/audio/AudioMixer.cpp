#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AudioMixer::DbToGain(float db) {
  if (!(db > kMinDb)) return 0.0f;
  return std::pow(10.0f, std::min(db, kMaxDb) / 20.0f);
}

void AudioMixer::Expose(const std::string& parameter, float db) {
  std::lock_guard lock(mutex_);
  params_[parameter] = std::isfinite(db) ? db : 0.0f;
}

bool AudioMixer::SetFloat(const std::string& parameter, float db) {
  std::lock_guard lock(mutex_);
  auto it = params_.find(parameter);
  if (it == params_.end() || !std::isfinite(db)) return false;
  it->second = db;
  return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& db) const {
  std::lock_guard lock(mutex_);
  auto it = params_.find(parameter);
  if (it == params_.end()) return false;
  db = it->second;
  return true;
}

float AudioMixer::Gain() const {
  std::lock_guard lock(mutex_);
  float g = 1.0f;
  for (const auto& [name, db] : params_) g *= DbToGain(db);
  return g;
}

}  // namespace engine
