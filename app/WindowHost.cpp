#include "app/WindowHost.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "app/QuitSignals.h"
#include "app/WindowServices.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/picture/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/window/GameWindow.h"

namespace app {

int RunWindow(Host& host) {
  const Options& o = host.options();
  engine::GameWindow window;
  engine::GameWindow::Options wo;
  wo.width = o.width;
  wo.height = o.height;
  std::string error;
  if (!window.Open(wo, error)) {
    std::cerr << "purrnova: " << error << " (use --headless without a display)\n";
    host.Quit();
    return 1;
  }
  bool paused = false;
  window.onPause = [&host, &paused](bool p) {
    paused = p;
    host.Pause(p);
  };
  // Notifications, web addresses and ads reach the desktop while the window is open.
  WindowServices services;
  window.intercept = [&services, &window](const engine::WindowInput& in) {
    return services.Intercept(in, window.width(), window.height());
  };
  engine::SceneRenderer::SetPresenting(true);
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  long frames = 0;
  while (window.Poll() && !QuitSignals::Raised()) {
    auto now = Clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    host.Frame(dt);
    // An ad counts down on the real clock, and only while it can be seen.
    services.Advance(paused ? 0 : dt);
    if (auto screen = engine::SceneRenderer::Screen()) window.Present(services.Compose(*screen));
    if (o.frames > 0 && ++frames >= o.frames) break;
    // The game asks for a frame rate; the window keeps to it (60 at most).
    int fps = engine::Time::targetFrameRate();
    if (fps <= 0 || fps > 60) fps = 60;
    auto next = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    std::this_thread::sleep_until(next);
  }
  engine::Log::Debug("window: " + std::to_string(frames) + " frames");
  engine::SceneRenderer::SetPresenting(false);
  host.Quit();
  window.Close();
  return QuitSignals::Raised() ? QuitSignals::ExitStatus() : 0;
}

}  // namespace app
