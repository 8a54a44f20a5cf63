/*
 * Loads mixer groups from JSON resources and turns their dB stages into one linear gain. Load
 * serves a path from a shared cache and parses the resource on a miss. The codec at the end goes
 * through Load too, so fields naming the same path share one mixer. The cache has its own lock; a
 * mixer guards its parameters and pitch with another.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

std::mutex gCacheMutex;
std::map<std::string, std::shared_ptr<AudioMixer>> gCache;

// Clearing drops only the cache's share: a mixer still held elsewhere lives on, while the next
// Load of its path builds a new one.
const bool kReg = ProcessState::Register([] {
  std::lock_guard lock(gCacheMutex);
  gCache.clear();
});

// The asset's form, or why it is not one.
std::shared_ptr<AudioMixer> Parse(const std::string& path, const Json& doc, std::string& why) {
  if (!doc.is_object()) {
    why = "not a JSON object";
    return nullptr;
  }
  auto mixer = std::make_shared<AudioMixer>(path);
  if (auto it = doc.find("exposed"); it != doc.end()) {
    if (!it->is_object()) {
      why = "exposed is an object of names and dB";
      return nullptr;
    }
    for (const auto& [name, db] : it->items()) {
      if (!db.is_number()) {
        why = "exposed " + name + " is not a number";
        return nullptr;
      }
      mixer->Expose(name, db.get<float>());
    }
  }
  if (auto it = doc.find("pitch"); it != doc.end()) {
    // Zero and negatives fail the load; a positive ratio outside the shifter's range passes and is
    // clamped by set_pitch.
    if (!it->is_number() || !(it->get<float>() > 0)) {
      why = "pitch is a positive number";
      return nullptr;
    }
    mixer->set_pitch(it->get<float>());
  }
  return mixer;
}

}  // namespace

std::shared_ptr<AudioMixer> AudioMixer::Load(const std::string& path) {
  // Held through the read and parse, so two threads asking for a new path at once get one mixer.
  std::lock_guard lock(gCacheMutex);
  if (auto it = gCache.find(path); it != gCache.end()) return it->second;
  std::string why = "no such resource";
  std::shared_ptr<AudioMixer> mixer;
  if (auto text = Resources::LoadText(path)) {
    Json doc = Json::parse(*text, nullptr, false);
    if (doc.is_discarded()) why = "not valid JSON";
    else mixer = Parse(path, doc, why);
  }
  if (!mixer) {
    Log::Error("audio mixer " + path + ": " + why);
    return nullptr;
  }
  // Failures are not kept, so a bad path is read and logged again on the next Load.
  gCache[path] = mixer;
  return mixer;
}

float AudioMixer::DbToGain(float db) {
  // The negated test sends NaN to silence too.
  if (!(db > kMinDb)) return 0.0f;
  // 0 dB gives 1, -20 gives 0.1, and 40 is held to 20, which gives 10.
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
  // Two stages at -20 dB give 0.01; with no stages the gain stays 1.
  for (const auto& [name, db] : params_) g *= DbToGain(db);
  return g;
}

float AudioMixer::pitch() const {
  std::lock_guard lock(mutex_);
  return pitch_;
}

void AudioMixer::set_pitch(float ratio) {
  // std::clamp would let NaN through.
  if (!std::isfinite(ratio)) return;
  std::lock_guard lock(mutex_);
  pitch_ = std::clamp(ratio, PitchShifter::kMinRatio, PitchShifter::kMaxRatio);
}

bool FieldCodec<std::shared_ptr<AudioMixer>>::Read(JsonIn in, std::shared_ptr<AudioMixer>& out, LoadContext& ctx,
                                                    std::string& err) {
  const Json& v = AsJson(in);
  if (v.is_null()) {
    out = nullptr;
    return true;
  }
  if (!v.is_string()) {
    err = "expected a mixer resource path or null";
    return false;
  }
  out = AudioMixer::Load(v.get<std::string>());
  // A missing mixer leaves the field empty; the sound then goes straight out.
  if (!out) Log::Warning(ctx.file + ": no mixer " + v.get<std::string>());
  return true;
}

}  // namespace engine
