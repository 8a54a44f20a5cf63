#pragma once
// The pressed look of any button of the game: its state machine's bool
// "dugmePritisnuto" (when it declares one, any case) is the opposite of
// `on`. Tap handlers pass false when the finger goes down on the button and
// true when it is lifted.
namespace engine {
class GameObject;
}

class ButtonAnimationHelper {
 public:
  static void AnimacijaDugmeta(engine::GameObject* dugme, bool on);
};
