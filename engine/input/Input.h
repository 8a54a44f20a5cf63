#pragma once
// Pointer, touch and key input, sampled once per frame. The host feeds raw
// events as they arrive (the window, the driver's commands); the frame's
// input step turns them into per-frame states. A finger or key changes
// state at most once per frame (moves merge), so a press and a release
// that arrive before the same frame still give a press frame followed by a
// release frame, and no tap is lost.
//
// Positions are screen pixels with the origin at the bottom left. Every
// pointer is a touch with a small finger index; finger 0 is the primary
// pointer (the mouse of the desktop host, the first finger of a phone).
// Keys are named in lower case ("escape", "space", "up", "w", ...). The
// device back key is "escape" and always reads; other keys read only with
// the developer keys switched on (the driver's --dev), so that a player
// never wins anything by a stray key.
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // moved since the previous frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

class Input {
 public:
  // The primary pointer. The position stays where the pointer last was.
  static Vector3 mousePosition();
  static bool GetMouseButtonDown(int button);  // pressed this frame
  static bool GetMouseButton(int button);      // held
  static bool GetMouseButtonUp(int button);    // released this frame

  // Touches of this frame in the order their fingers went down; a touch
  // that ended stays in the list for the frame it ended in.
  static int touchCount();
  // An index out of range is logged and answers an ended touch.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  static bool GetKeyDown(const std::string& name);
  static bool GetKey(const std::string& name);
  static bool GetKeyUp(const std::string& name);
  // The device back key.
  static bool GetBackDown() { return GetKeyDown("escape"); }
  static bool GetBackUp() { return GetKeyUp("escape"); }

  static void SetDevKeys(bool on);
  static bool devKeys();
  // Whether a phone or the desktop window has this key: "escape" (also
  // "back", "esc"), "space", "return", the arrows, letters and digits.
  static bool IsKeyName(const std::string& name);

  // Raw events from the host, on the main thread. Non-finite positions are
  // dropped with a log line.
  static void PointerDown(float x, float y, int finger = 0);
  static void PointerMove(float x, float y, int finger = 0);
  static void PointerUp(float x, float y, int finger = 0);
  static void PointerCancel(int finger = 0);
  static void Key(const std::string& name, bool down);
  // A press of the back key, released on the following frame.
  static void Back();
  // Events fed but not yet sampled into a frame.
  static size_t pendingEvents();

  // Adds the driver commands down, move, up and key.
  static void RegisterCommands();
};

}  // namespace engine
