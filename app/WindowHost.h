#pragma once
// The game in its window, on the real clock at the target frame rate.
#include "app/Host.h"

namespace app {

// Runs until the window is closed (or --frames have passed); answers the
// exit code. Closing the window is application quit.
int RunWindow(Host& host);

}  // namespace app
