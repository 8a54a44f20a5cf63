/*
 * Keeps the screen's size, density and sleep timeout in one State shared by the whole process,
 * where a refused value leaves the previous one in place.
 */
#include "engine/input/Screen.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"

namespace engine {
namespace {
struct State {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  float dpi = Screen::kDefaultDpi;
  int sleepTimeout = Screen::kSystemSetting;
};
State& S() {
  static State s;
  return s;
}
const bool kReg = ProcessState::Register([] { S() = State{}; });
}  // namespace

int Screen::width() { return S().width; }
int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int seconds) { S().sleepTimeout = seconds; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }

void Screen::Set(int width, int height) {
  // Width and height are refused together, so one never changes without the other.
  if (width < 1 || height < 1) {
    Log::Warning("screen size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
    return;
  }
  S().width = width;
  S().height = height;
}

void Screen::SetDpi(float dpi) {
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(dpi > 0)) {
    Log::Warning("screen dpi refused");
    return;
  }
  S().dpi = dpi;
}

}  // namespace engine
