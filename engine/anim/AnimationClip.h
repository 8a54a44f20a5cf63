#pragma once
// A clip: curves that move objects (position, scale, Euler rotation) and
// events that call methods by name at given times.
//
// Data file, assets/<path>.json (e.g. "Animations/Board/Appear"):
//   {
//     "name": "appear",                 optional; default the file's name
//     "length": 1.0,                    optional; default the later of the
//                                       last key and the last event
//     "wrapMode": "Once",               Once | Loop | PingPong | ClampForever
//     "curves": [
//       {"path": "", "property": "localPosition.x",
//        "keys": [[0, 15], [0.7, -0.2], [0.8, 0]]}      [time, value] pairs
//     ],
//     "events": [{"time": 1.0, "method": "EndAnimGamField", "arg": 3}]
//   }
// "path" names an object below the animated one ("Arm/Hand"), "" the
// object itself. Properties: localPosition.x|y|z, localScale.x|y|z,
// localEulerAngles.x|y|z. "arg" is optional: a number, text or bool.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/JsonView.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;

// How a clip's time runs on past its end (a texture's wrap mode is
// another type, so that both headers can be included together).
enum class ClipWrapMode { Default, Once, Loop, PingPong, ClampForever };
bool ParseWrapMode(const std::string& text, ClipWrapMode& out);

struct AnimationEvent {
  float time = 0;
  std::string method;
  Value arg;
};

class AnimationClip {
 public:
  enum class Property { PositionX, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, EulerX, EulerY, EulerZ };
  struct Binding {
    std::string path;
    Property property;
    AnimationCurve curve;
  };

  std::string name;
  ClipWrapMode wrapMode = ClipWrapMode::Default;

  // False (with a log line) for a property this engine does not animate.
  // A second curve on the same path and property replaces the first.
  bool SetCurve(const std::string& path, const std::string& property, AnimationCurve curve);
  void ClearCurves() { bindings_.clear(); }
  void AddEvent(float time, const std::string& method, Value arg = {});
  const std::vector<AnimationEvent>& events() const { return events_; }
  const std::vector<Binding>& bindings() const { return bindings_; }

  float length() const;
  void setLength(float seconds);

  // Puts the curves' values at `clipTime` onto `root` and the objects
  // below it; paths that name no object are skipped.
  void SampleAnimation(GameObject& root, float clipTime) const;

  // From the data form above; null with the reason in `error`.
  static std::shared_ptr<AnimationClip> FromJson(JsonIn doc, const std::string& name,
                                                 std::string& error);
  // assets/<path>.json, kept until unused assets are released.
  static std::shared_ptr<const AnimationClip> Load(const std::string& path, std::string* error = nullptr);

 private:
  std::vector<Binding> bindings_;
  std::vector<AnimationEvent> events_;
  float length_ = -1;  // below 0: from the keys and events
};

// The play-head arithmetic that clips and animator states share.
namespace timeline {
// Play-head seconds to clip seconds under a wrap mode.
double Wrap(double t, float length, ClipWrapMode mode);
// The events whose time the play head passes moving from `from` to `to`
// (either way), in the order it meets them; every loop cycle counts.
// `includeStart` also takes an event lying exactly at `from` (a fresh
// start).
void Crossed(const std::vector<AnimationEvent>& events, float length, ClipWrapMode mode, double from, double to,
             bool includeStart, std::vector<AnimationEvent>& out);
// Calls each event's method on the components of `target`; stops early
// when `stillValid` turns false (a handler stopped or replaced the play).
void Fire(GameObject& target, const std::vector<AnimationEvent>& events, const std::function<bool()>& stillValid);
// A list of {"time", "method", "arg"} records.
bool ParseEvents(JsonIn list, std::vector<AnimationEvent>& out, std::string& error);
}  // namespace timeline

}  // namespace engine
