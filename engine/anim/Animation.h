#pragma once
// Clip animation: an object's named clips, each played forwards or
// backwards at its own speed, moving the object and calling methods by
// name at the clips' event times.
// A clip's name is the "name" in its file, else the file's own name.
//
// Each frame, in the animation phase, every playing clip's time moves by
// dt * its speed; the pose at the new time is put onto the objects and
// then the events the time passed are called, in the order met, each once
// per pass (every cycle of a loop). A Once clip that reaches its end (or
// its start, played backwards) stops and its time goes back to 0; a
// ClampForever clip holds its last pose and keeps playing.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class Animation;

class AnimationState {
 public:
  const std::string& name() const { return name_; }
  const AnimationClip* clip() const { return clip_.get(); }
  float length() const { return clip_ ? clip_->length() : 0.0f; }
  // Seconds into the clip; loops keep counting past the length.
  float time() const { return static_cast<float>(time_); }
  void setTime(float seconds);
  float normalizedTime() const;
  void setNormalizedTime(float n);
  // Negative plays backwards.
  float speed() const { return speed_; }
  void setSpeed(float s);
  ClipWrapMode wrapMode() const { return wrap_; }
  void setWrapMode(ClipWrapMode m) { wrap_ = m == ClipWrapMode::Default ? ClipWrapMode::Once : m; }
  // Playing.
  bool enabled() const { return playing_; }
  void setEnabled(bool on);

 private:
  friend class Animation;
  Animation* owner_ = nullptr;
  std::string name_;
  std::shared_ptr<const AnimationClip> clip_;
  double time_ = 0;
  float speed_ = 1;
  ClipWrapMode wrap_ = ClipWrapMode::Once;
  bool playing_ = false;
  bool fresh_ = true;  // an event lying exactly at the play head fires
};

class Animation : public Component {
 public:
  std::string clip;                // path of the default clip ("Animations/Menu/Open")
  std::vector<std::string> clips;  // more clip paths
  bool playAutomatically = true;   // the default clip plays when the object comes on


  // Plays the clip from where its time stands (a stopped clip stands at
  // 0) and stops every other; false for a clip this object lacks. Playing
  // a clip that already plays changes nothing.
  bool Play();
  bool Play(const std::string& name);
  // Plays `name` from its start once nothing else plays.
  bool PlayQueued(const std::string& name);
  // Stops and rewinds.
  void Stop();
  void Stop(const std::string& name);
  void Rewind();
  void Rewind(const std::string& name);
  bool IsPlaying(const std::string& name) const;
  bool isPlaying() const;
  // Puts the pose of every playing clip at its time onto the objects.
  void Sample();

  // A clip made at run time; replaces a clip of the same name. An empty
  // name takes the clip's own.
  void AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name);
  const AnimationClip* GetClip(const std::string& name) const;
  int GetClipCount() const;
  const std::string& defaultClip() const { return defaultName_; }
  // Null for a clip this object lacks.
  AnimationState* Find(const std::string& name);
  // Like Find, but a lacking clip answers a stand-in (and a log line) so
  // that `State("x").setSpeed(-1)` on a wrong name does no harm.
  AnimationState& State(const std::string& name);

  // One step of `deltaTime` scaled seconds (the frame does this itself).
  void Update(float deltaTime);
  using Component::Update;

  void Awake() override;
  void OnEnable() override;

  // Engine use: the animation phase of a frame.
  static void UpdateAll(float deltaTime);

 private:
  friend class AnimationState;
  void EnsureLoaded();
  void Changed() { ++generation_; }
  void Pose(const AnimationState& s);

  std::vector<std::unique_ptr<AnimationState>> states_;  // stable addresses
  std::vector<std::string> queue_;
  std::string defaultName_;
  std::string loadedClip_;  // what the fields named when last loaded
  std::vector<std::string> loadedClips_;
  bool loaded_ = false;
  AnimationState missing_;
  long generation_ = 0;
};

}  // namespace engine
