#pragma once
// The size of the screen the game draws on, in pixels. The host sets it
// (the driver's --size, the window's size); a phone held upright is the
// default.
namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  // Sizes below 1 are refused with a log line.
  static void Set(int width, int height);
  static void SetDpi(float dpi);
  // Seconds of no input before the display sleeps; kNeverSleep keeps it
  // awake, kSystemSetting leaves it to the device (the default).
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;
  static int sleepTimeout();
  static void SetSleepTimeout(int seconds);

  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  static constexpr float kDefaultDpi = 320;
};

}  // namespace engine
