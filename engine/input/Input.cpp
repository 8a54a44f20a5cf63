/*
 * Collects raw pointer and key events in a queue and turns them, once per frame, into the touches
 * and key states that the query methods read. Host calls and driver commands both end in Feed,
 * which only queues. The hook on the Input phase runs Sample, which clears last frame's changes
 * and then offers each queued event to Apply; what Apply refuses waits for a later frame. All of
 * this lives in the one State behind S(), which the callback registered with ProcessState replaces
 * with a fresh one.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>
#include <map>
#include <set>

#include "engine/base/Commands.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/Json.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// For pointer events the key stays empty, and Sample tells the two sorts of source apart by that.
// Key events leave finger and position at zero.
struct RawEvent {
  enum Kind { Down, Move, Up, Cancel, KeyDown, KeyUp } kind;
  int finger = 0;
  Vector2 position;
  std::string key;
};

// held lasts until the opposite event; pressed and released last one frame, and at most one of
// them is set because Apply refuses a second change.
struct KeyState {
  bool held = false, pressed = false, released = false;
};

struct State {
  std::deque<RawEvent> queue;
  std::vector<Touch> touches;
  std::map<std::string, KeyState> keys;
  // Kept apart from touches, so the position outlives the touch of finger 0.
  Vector2 mouse;
  bool devKeys = false;
};
State& S() {
  static State s;
  return s;
}
const bool kReg = ProcessState::Register([] { S() = State{}; });

// Feeding and querying both go through this mapping, so "Back", "ESC" and "escape" meet at one
// entry. The unsigned char parameter matters: tolower is undefined for negative values.
std::string KeyName(const std::string& name) {
  std::string n = name;
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
  if (n == "back" || n == "esc") return "escape";
  return n;
}

// Asked when a key is queried, not when it is fed. A "w" held while developer keys are off is
// still tracked, and reads as held as soon as they are switched on.
bool Readable(const std::string& key) { return key == "escape" || S().devKeys; }

// The pointer goes into the touches vector, so it must not be used after a push_back or an erase.
Touch* FindTouch(int finger) {
  for (auto& t : S().touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

bool Ended(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

// Applies one event to this frame's state. False when the event would undo
// a change this frame already made (it waits for the next frame).
bool Apply(const RawEvent& e) {
  State& s = S();
  switch (e.kind) {
    case RawEvent::Down: {
      Touch* t = FindTouch(e.finger);
      // A touch that ended this frame is still listed. The new press waits for the next Sample,
      // which erases the old touch first.
      if (t && Ended(*t)) return false;
      if (t) {  // a second press of a finger that is down moves it
        RawEvent move = e;
        move.kind = RawEvent::Move;
        return Apply(move);
      }
      Touch n;
      n.fingerId = e.finger;
      n.position = e.position;
      n.phase = TouchPhase::Began;
      s.touches.push_back(n);
      return true;
    }
    case RawEvent::Move:
    case RawEvent::Up:
    case RawEvent::Cancel: {
      Touch* t = FindTouch(e.finger);
      if (!t || Ended(*t)) return true;  // nothing down: dropped
      // One change of phase per frame; moves within a frame merge.
      if (t->phase == TouchPhase::Began) return false;
      // A release after a move waits a frame, so that the Moved phase can be seen. Further moves
      // add up: from 10 to 14 to 20 within a frame gives a delta of 10.
      if (e.kind != RawEvent::Move && t->phase == TouchPhase::Moved) return false;
      // A cancel carries no position, so the touch stays where it was.
      Vector2 to = e.kind == RawEvent::Cancel ? t->position : e.position;
      t->deltaPosition += to - t->position;
      t->position = to;
      if (e.kind == RawEvent::Up) t->phase = TouchPhase::Ended;
      else if (e.kind == RawEvent::Cancel) t->phase = TouchPhase::Canceled;
      else if (!(t->deltaPosition == Vector2{})) t->phase = TouchPhase::Moved;
      return true;
    }
    case RawEvent::KeyDown:
    case RawEvent::KeyUp: {
      // Creates the entry on a key's first event; the queries use find and add nothing.
      KeyState& k = s.keys[e.key];
      if (k.pressed || k.released) return false;
      bool down = e.kind == RawEvent::KeyDown;
      if (k.held == down) return true;  // repeated: dropped
      k.held = down;
      (down ? k.pressed : k.released) = true;
      return true;
    }
  }
  return true;
}

// Clearing comes before applying, because Apply decides by this frame's phases and flags whether
// an event must wait. A down and an up fed together give Began in the first frame and Ended in the
// second; the third frame erases the touch.
void Sample() {
  State& s = S();
  std::erase_if(s.touches, [](const Touch& t) { return Ended(t); });
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  for (auto& [name, k] : s.keys) k.pressed = k.released = false;
  // An event that has to wait holds back the later events of its own
  // finger or key, so each keeps its order; other sources go on.
  std::deque<RawEvent> waiting;
  std::set<std::string> held;
  for (RawEvent& e : s.queue) {
    // The prefixes keep finger 1 and the key "1" from blocking each other.
    std::string source = e.key.empty() ? "finger " + std::to_string(e.finger) : "key " + e.key;
    // The held test must come first. With up, down, up on one pressed finger, the first up ends
    // the touch and the down waits; the last up, if applied now, would be dropped against the
    // ended touch and the finger would stay down.
    if (held.count(source) || !Apply(e)) {
      held.insert(source);
      waiting.push_back(std::move(e));
    }
  }
  s.queue = std::move(waiting);
  // Moves of a finger that is not down are dropped in Apply, so the mouse position changes only
  // while finger 0 has a touch.
  if (Touch* p = FindTouch(0)) s.mouse = p->position;
}

const int kHook = Runtime::AddHook(FramePhase::Input, [](double) { Sample(); });

void Feed(RawEvent e) {
  if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y)) {
    Log::Warning("pointer event with a position that is not a number dropped");
    return;
  }
  S().queue.push_back(std::move(e));
}

}  // namespace

Vector3 Input::mousePosition() { return {S().mouse.x, S().mouse.y, 0}; }

bool Input::GetMouseButtonDown(int button) {
  const Touch* t = FindTouch(0);
  return button == 0 && t && t->phase == TouchPhase::Began;
}
bool Input::GetMouseButton(int button) {
  const Touch* t = FindTouch(0);
  return button == 0 && t && !Ended(*t);
}
// A canceled touch counts as released too.
bool Input::GetMouseButtonUp(int button) {
  const Touch* t = FindTouch(0);
  return button == 0 && t && Ended(*t);
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
// This is the live list, which the next Sample changes; copy it to keep it longer than a frame.
const std::vector<Touch>& Input::touches() { return S().touches; }
Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) {
    Log::Warning("no touch " + std::to_string(index) + " this frame");
    Touch t;
    t.fingerId = -1;
    t.phase = TouchPhase::Ended;
    return t;
  }
  return S().touches[index];
}

bool Input::GetKeyDown(const std::string& name) {
  std::string k = KeyName(name);
  auto it = S().keys.find(k);
  return it != S().keys.end() && Readable(k) && it->second.pressed;
}
bool Input::GetKey(const std::string& name) {
  std::string k = KeyName(name);
  auto it = S().keys.find(k);
  return it != S().keys.end() && Readable(k) && it->second.held;
}
bool Input::GetKeyUp(const std::string& name) {
  std::string k = KeyName(name);
  auto it = S().keys.find(k);
  return it != S().keys.end() && Readable(k) && it->second.released;
}

void Input::SetDevKeys(bool on) { S().devKeys = on; }
bool Input::devKeys() { return S().devKeys; }
// Only the key command asks this; Key itself queues other names as well.
bool Input::IsKeyName(const std::string& name) {
  std::string k = KeyName(name);
  if (k.size() == 1) return std::isalnum(static_cast<unsigned char>(k[0])) != 0;
  for (const char* known : {"escape", "space", "return", "left", "right", "up", "down"})
    if (k == known) return true;
  return false;
}

void Input::PointerDown(float x, float y, int finger) { Feed({RawEvent::Down, finger, {x, y}, {}}); }
void Input::PointerMove(float x, float y, int finger) { Feed({RawEvent::Move, finger, {x, y}, {}}); }
void Input::PointerUp(float x, float y, int finger) { Feed({RawEvent::Up, finger, {x, y}, {}}); }
void Input::PointerCancel(int finger) { Feed({RawEvent::Cancel, finger, {}, {}}); }
void Input::Key(const std::string& name, bool down) {
  // An event with an empty key would pass for a pointer event of finger 0 in Sample.
  if (name.empty()) return;
  Feed({down ? RawEvent::KeyDown : RawEvent::KeyUp, 0, {}, KeyName(name)});
}
// Both events are queued at once; Apply holds the release back until the frame after the press.
void Input::Back() {
  Key("escape", true);
  Key("escape", false);
}
size_t Input::pendingEvents() { return S().queue.size(); }

namespace {
float Coordinate(const std::string& text) {
  double v = Commands::Number(text);
  if (v < -1e6 || v > 1e6) throw CommandError(text + " is out of range (-1000000 to 1000000 pixels)");
  return static_cast<float>(v);
}
int Finger(const CommandArgs& a, size_t at) {
  if (a.size() <= at) return 0;
  long long f = Commands::Integer(a[at]);
  if (f < 0 || f > 9) throw CommandError("finger must be 0 to 9");
  return static_cast<int>(f);
}
// Must run before a[0] and a[1] are read, since it is what guarantees they exist.
void NeedPosition(const CommandArgs& a, const std::string& usage) {
  if (a.size() < 2 || a.size() > 3) throw CommandError("usage: " + usage);
}
}  // namespace

void Input::RegisterCommands() {
  Commands::Add("down X Y [FINGER]", "press the pointer at screen pixels (origin bottom left)",
                [](const CommandArgs& a) {
                  NeedPosition(a, "down X Y [FINGER]");
                  float x = Coordinate(a[0]), y = Coordinate(a[1]);
                  PointerDown(x, y, Finger(a, 2));
                  return Json{{"x", x}, {"y", y}};
                });
  Commands::Add("move X Y [FINGER]", "move a pressed pointer", [](const CommandArgs& a) {
    NeedPosition(a, "move X Y [FINGER]");
    float x = Coordinate(a[0]), y = Coordinate(a[1]);
    PointerMove(x, y, Finger(a, 2));
    return Json{{"x", x}, {"y", y}};
  });
  Commands::Add("up X Y [FINGER]", "release a pressed pointer", [](const CommandArgs& a) {
    NeedPosition(a, "up X Y [FINGER]");
    float x = Coordinate(a[0]), y = Coordinate(a[1]);
    PointerUp(x, y, Finger(a, 2));
    return Json{{"x", x}, {"y", y}};
  });
  Commands::Add("key NAME", "press a key now and release it on the next frame (back: the device back key)",
                [](const CommandArgs& a) {
                  Commands::NeedArgs(a, 1, "key NAME");
                  if (!IsKeyName(a[0]))
                    throw CommandError("no key named " + a[0] + " (back, space, return, arrows, letters, digits)");
                  std::string k = KeyName(a[0]);
                  Key(k, true);
                  Key(k, false);
                  // "reads" is false for a key such as "w" while developer keys are off, although
                  // its events are queued all the same.
                  return Json{{"key", k}, {"reads", Readable(k)}};
                });
}

}  // namespace engine
