/*
 * Moves the clips playing on an object through time, puts their poses on it and calls the events
 * they pass. The path fields are turned into named states on demand. Update then takes each
 * playing state through new time, pose and crossed events, and starts a queued clip once nothing
 * plays. Seeking a state or switching it on or off bumps generation_, which Update compares after
 * running handlers to learn that its view of the states is out of date. Playing by name leaves one
 * clip running, while enabling states directly lets several run together.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimSupport.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

// Methods by name, so that buttons and events can start clips.
ENGINE_CLASS(Animation, Component)
    .Field(ENGINE_FIELD(Animation, clip))
    .Field(ENGINE_FIELD(Animation, clips))
    .Field(ENGINE_FIELD(Animation, playAutomatically))
    .Method("Play", static_cast<bool (Animation::*)(const std::string&)>(&Animation::Play))
    .Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));

// ------------------------------------------------------------------ state

void AnimationState::setTime(float seconds) {
  time_ = std::isfinite(seconds) ? seconds : 0.0;
  fresh_ = true;
  if (owner_) owner_->Changed();
}

float AnimationState::normalizedTime() const {
  // Not wrapped: 2.5 seconds into a looping clip of 1 second gives 2.5.
  float L = length();
  return L > 0 ? static_cast<float>(time_ / L) : 0.0f;
}

void AnimationState::setNormalizedTime(float n) { setTime((std::isfinite(n) ? n : 0.0f) * length()); }

void AnimationState::setSpeed(float s) { speed_ = std::isfinite(s) ? s : 1.0f; }

void AnimationState::setEnabled(bool on) {
  // An unchanged value returns before Changed, so a handler that enables a clip already playing
  // does not cut the running step short.
  if (on == playing_) return;
  playing_ = on;
  if (on) fresh_ = true;
  if (owner_) owner_->Changed();
}

// -------------------------------------------------------------- component


void Animation::UpdateAll(float deltaTime) {
  animsupport::ForEachLive<Animation>([deltaTime](Animation& c) { c.Update(deltaTime); });
}

void Animation::Awake() { EnsureLoaded(); }

void Animation::OnEnable() {
  EnsureLoaded();
  if (playAutomatically && !defaultName_.empty() && !IsPlaying(defaultName_)) {
    Rewind(defaultName_);
    Play(defaultName_);
  }
}

void Animation::EnsureLoaded() {
  // The fields may be set after the component was added.
  if (loaded_ && clip == loadedClip_ && clips == loadedClips_) return;
  // Recorded before loading starts: AddClip comes back here through Find and must return at once,
  // and a path that fails is not tried again until a field changes.
  loaded_ = true;
  loadedClip_ = clip;
  loadedClips_ = clips;
  auto add = [this](const std::string& path) -> std::string {
    if (path.empty()) return "";
    auto c = AnimationClip::Load(path);  // logs why it failed
    if (!c) return "";
    const AnimationState* had = nullptr;
    for (auto& s : states_)
      if (s->name_ == c->name) had = s.get();
    // A state that already holds this very clip is left alone, so editing the fields does not
    // reset it while it plays.
    if (!had || had->clip_ != c) AddClip(c, c->name);
    return c->name;
  };
  if (!clip.empty()) defaultName_ = add(clip);
  for (const auto& p : clips) add(p);
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> c, const std::string& name) {
  if (!c) {
    Log::Warning("Animation.AddClip on " + gameObject().name() + ": no clip");
    return;
  }
  std::string n = name.empty() ? c->name : name;
  AnimationState* s = Find(n);
  // An existing state is refilled in place, so pointers handed out by Find stay valid when a clip
  // is replaced.
  if (!s) {
    states_.push_back(std::make_unique<AnimationState>());
    s = states_.back().get();
    s->owner_ = this;
    s->name_ = n;
  }
  s->clip_ = std::move(c);
  s->time_ = 0;
  s->speed_ = 1;
  s->playing_ = false;
  s->fresh_ = true;
  // The setter turns Default into Once, so wrap_ does not hold Default.
  s->setWrapMode(s->clip_->wrapMode);
  Changed();
}

AnimationState* Animation::Find(const std::string& name) {
  EnsureLoaded();
  for (auto& s : states_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

AnimationState& Animation::State(const std::string& name) {
  if (AnimationState* s = Find(name)) return *s;
  Log::Warning("Animation on " + gameObject().name() + " has no clip " + name);
  missing_ = AnimationState{};
  missing_.name_ = name;
  return missing_;
}

const AnimationClip* Animation::GetClip(const std::string& name) const {
  AnimationState* s = const_cast<Animation*>(this)->Find(name);
  return s ? s->clip() : nullptr;
}

int Animation::GetClipCount() const {
  const_cast<Animation*>(this)->EnsureLoaded();
  return static_cast<int>(states_.size());
}

bool Animation::Play() {
  EnsureLoaded();
  if (defaultName_.empty()) {
    Log::Warning("Animation.Play on " + gameObject().name() + ": no default clip");
    return false;
  }
  return Play(defaultName_);
}

bool Animation::Play(const std::string& name) {
  AnimationState* target = Find(name);
  if (!target) {
    Log::Warning("Animation.Play: " + gameObject().name() + " has no clip " + name);
    return false;
  }
  queue_.clear();
  for (auto& s : states_)
    if (s.get() != target && s->playing_) {
      s->playing_ = false;
      s->time_ = 0;
    }
  if (!target->playing_) {
    target->playing_ = true;
    target->fresh_ = true;
    Changed();
  }
  // The pose of the start is there at once, before the first step.
  Pose(*target);
  return true;
}

bool Animation::PlayQueued(const std::string& name) {
  if (!Find(name)) {
    Log::Warning("Animation.PlayQueued: " + gameObject().name() + " has no clip " + name);
    return false;
  }
  if (!isPlaying()) {
    Rewind(name);
    return Play(name);
  }
  queue_.push_back(name);
  return true;
}

void Animation::Stop() {
  EnsureLoaded();
  for (auto& s : states_) {
    s->playing_ = false;
    s->time_ = 0;
    s->fresh_ = true;
  }
  queue_.clear();
  Changed();
}

// Keeps queue_, unlike the Stop for all clips, so the next Update can start a queued clip.
void Animation::Stop(const std::string& name) {
  if (AnimationState* s = Find(name)) {
    s->playing_ = false;
    s->time_ = 0;
    s->fresh_ = true;
    Changed();
  }
}

void Animation::Rewind() {
  EnsureLoaded();
  for (auto& s : states_) s->setTime(0);
}

void Animation::Rewind(const std::string& name) {
  if (AnimationState* s = Find(name)) s->setTime(0);
}

bool Animation::IsPlaying(const std::string& name) const {
  AnimationState* s = const_cast<Animation*>(this)->Find(name);
  return s && s->playing_;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing_; });
}

void Animation::Pose(const AnimationState& s) {
  if (!s.clip_ || destroyed()) return;
  // time_ may lie outside the clip, such as 2.5 in a loop of 1 second, which is posed at 0.5.
  s.clip_->SampleAnimation(gameObject(), static_cast<float>(timeline::Wrap(s.time_, s.length(), s.wrap_)));
}

void Animation::Sample() {
  for (auto& s : states_)
    if (s->playing_) Pose(*s);
}

void Animation::Update(float deltaTime) {
  if (!enabled() || destroyed() || !gameObject().activeInHierarchy()) return;
  EnsureLoaded();
  if (!std::isfinite(deltaTime) || deltaTime < 0) deltaTime = 0;
  // Read after EnsureLoaded, since adding clips bumps generation_ and would look like a handler's
  // change.
  const long gen = generation_;
  for (size_t i = 0; i < states_.size(); ++i) {
    AnimationState& s = *states_[i];
    if (!s.playing_ || !s.clip_) continue;
    const double L = s.length();
    const double from = s.time_;
    double to = from + static_cast<double>(deltaTime) * s.speed_;
    bool ended = false;
    bool clamped = s.wrap_ == ClipWrapMode::Once || s.wrap_ == ClipWrapMode::ClampForever;
    // With length 1, going from 0.9 at speed 2 for 0.1 seconds gives 1.1, which is cut to 1 and
    // ends the play. A negative speed ends at 0, so a backward play has to be given a time above 0
    // first or it ends in its first step.
    if (s.wrap_ == ClipWrapMode::Once && (s.speed_ >= 0 ? to >= L : to <= 0)) {
      to = std::clamp(to, 0.0, L);
      ended = true;
    }
    // An event at the very start of a forward play fires; playing
    // backwards from the end does not fire the end's events again.
    bool fresh = s.fresh_;
    s.fresh_ = false;
    s.time_ = to;
    // Posed before the events run, so handlers see the objects where the clip has put them.
    Pose(s);
    std::vector<AnimationEvent> crossed;
    // ClampForever keeps counting past the end. With length 1, a step from 1.5 to 1.6 becomes 1 to
    // 1, which crosses nothing, so the end's event is not called again each frame.
    timeline::Crossed(s.clip_->events(), s.length(), s.wrap_, clamped ? std::clamp(from, 0.0, L) : from,
                      clamped ? std::clamp(to, 0.0, L) : to, fresh && s.speed_ >= 0, crossed);
    // Changed is not called here: a new generation_ would make Fire stop after the first event.
    if (ended) {
      // Stopped before the handlers run, so one that plays it again
      // starts it afresh.
      s.playing_ = false;
      s.time_ = 0;
      s.fresh_ = true;
    }
    timeline::Fire(gameObject(), crossed, [this, gen] { return generation_ == gen && !destroyed(); });
    if (generation_ != gen || destroyed() || !gameObject().activeInHierarchy()) return;
  }
  if (!queue_.empty() && !isPlaying()) {
    std::string next = queue_.front();
    queue_.erase(queue_.begin());
    // Play clears queue_, so the rest waits outside: from B, C the B starts and C is put back.
    std::vector<std::string> rest = std::move(queue_);
    Rewind(next);
    Play(next);
    queue_ = std::move(rest);
  }
}

}  // namespace engine
