#pragma once
// Tweens: an object's position, scale or rotation moved to a target over
// a time, or its position shaken, with a delay, an ease and a loop.
//
//   Tween::MoveTo(arrow, arrow->transform().localPosition() + Vector3{0, 0.3f, 0},
//                 TweenOptions().Over(1).Looped(TweenLoop::PingPong).InLocalSpace());
//   Tween::ShakePosition(block, {0.3f, 0.3f, 0.3f}, TweenOptions().Over(0.2f));
//
// The start values are taken when the delay is over. A new tween of a
// kind replaces the object's running one of that kind. A tween waits
// while its object is inactive and ends with its object.
#include <string>
#include <utility>

#include "engine/base/Math.h"

namespace engine {

class GameObject;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutExpo };
enum class TweenLoop { None, Loop, PingPong };
enum class TweenKind { Move, Scale, Rotate, Shake };

struct TweenOptions {
  float time = 1;   // seconds of one pass
  float delay = 0;  // seconds before it starts
  Ease ease = Ease::Linear;
  TweenLoop loop = TweenLoop::None;
  // Position and rotation in the parent's space rather than the world's
  // (scale is always local).
  bool local = false;
  bool ignoreTimeScale = false;
  // Sent to the object (SendMessage) when a pass ends: once for a plain
  // tween, after every pass of a looping one.
  std::string onComplete;

  TweenOptions& Over(float seconds) { time = seconds; return *this; }
  TweenOptions& Delay(float seconds) { delay = seconds; return *this; }
  TweenOptions& Eased(Ease e) { ease = e; return *this; }
  TweenOptions& Looped(TweenLoop l) { loop = l; return *this; }
  TweenOptions& InLocalSpace(bool on = true) { local = on; return *this; }
  TweenOptions& Unscaled(bool on = true) { ignoreTimeScale = on; return *this; }
  TweenOptions& OnComplete(std::string method) { onComplete = std::move(method); return *this; }
};

class Tween {
 public:
  // False (with a log line) for a missing object or a value that is not
  // a number.
  static bool MoveTo(GameObject* obj, Vector3 position, const TweenOptions& o = {});
  static bool MoveBy(GameObject* obj, Vector3 offset, const TweenOptions& o = {});
  static bool ScaleTo(GameObject* obj, Vector3 scale, const TweenOptions& o = {});
  // Euler angles in degrees, each turned the short way.
  static bool RotateTo(GameObject* obj, Vector3 euler, const TweenOptions& o = {});
  // Jitters the position by up to `amount` on each axis, dying down over
  // the time, and puts it back where it was at the end. A looping shake
  // goes on until stopped (ping-pong loops like loop).
  static bool ShakePosition(GameObject* obj, Vector3 amount, const TweenOptions& o = {});

  // Ends the object's tweens where they stand (a shake goes back to its
  // start); no completion message.
  static void Stop(GameObject* obj);
  static void Stop(GameObject* obj, TweenKind kind);
  // Running or waiting tweens of the object.
  static int Count(GameObject* obj);

  // The eased fraction of a pass.
  static float Evaluate(Ease ease, float t);

  // Engine use: the animation phase of a frame.
  static void UpdateAll(float deltaTime, float unscaledDeltaTime);
};

}  // namespace engine
