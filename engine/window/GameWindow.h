#pragma once
// The desktop window the game is played in: portrait, resizable, the
// mouse and touch as the pointer, Escape as the device back key, sound
// through the audio device and the microphone through SDL's capture
// devices. The host calls Poll and Present once per frame.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class RenderTarget;

// A pointer or back-key event of the window; positions in drawable pixels,
// origin bottom left.
struct WindowInput {
  enum class Kind { Down, Move, Up, Back } kind = Kind::Down;
  float x = 0, y = 0;
  int finger = 0;
};

class GameWindow {
 public:
  struct Options {
    std::string title = "Purrnova";
    int width = 540, height = 960;
    bool hidden = false;  // no visible window (tests under Xvfb still get one)
    bool audio = true;
  };
  GameWindow();
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // False with `error` when no display or no window can be had.
  bool Open(const Options& options, std::string& error);
  void Close();
  // Feeds this frame's window events to the engine's input; false once the
  // player closed the window.
  bool Poll();
  // Shows `frame` (rows bottom-up) scaled to the window.
  void Present(const RenderTarget& frame);
  // The drawable size in pixels; the game's screen size follows it.
  int width() const;
  int height() const;
  bool isOpen() const;
  // Called from Poll when the window is minimised (true) or shown again.
  std::function<void(bool paused)> onPause;
  // Asked first for every pointer and back-key event; true keeps the event
  // from the game (the host shows something over it).
  std::function<bool(const WindowInput&)> intercept;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
