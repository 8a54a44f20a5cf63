#pragma once
// What the phone's services look like on the desktop while the window is
// open: due notifications through the desktop's notifier, web addresses
// through its opener, full-screen ads as a card over the game. Constructing
// it installs the hooks into the offline services; destroying it takes them
// out again, so the headless game never has them.
#include <memory>
#include <optional>
#include <string>

#include "app/AdCardView.h"
#include "app/DesktopLaunch.h"
#include "engine/picture/RenderTarget.h"
#include "engine/window/GameWindow.h"
#include "platform/Ads.h"

namespace app {

class WindowServices {
 public:
  struct Desktop {
    std::string notifier;  // full path of notify-send; "" when there is none
    std::string opener;    // full path of xdg-open
    Launcher launch = SpawnDetached;
    // Both looked up on PATH.
    static Desktop FromPath();
  };

  explicit WindowServices(Desktop desktop = Desktop::FromPath());
  // An ad card still up ends as not watched to the end, however far it got.
  ~WindowServices();
  WindowServices(const WindowServices&) = delete;
  WindowServices& operator=(const WindowServices&) = delete;

  // Real seconds since the last frame (0 while the window is minimised).
  void Advance(double realSeconds);
  // What to present: `frame` itself, or a copy with the ad card over it.
  const engine::RenderTarget& Compose(const engine::RenderTarget& frame);
  // Window input while a card shows is the card's (true), never the game's.
  bool Intercept(const engine::WindowInput& in, int windowWidth, int windowHeight);

  const AdCardView* Card() const { return card_ ? &*card_ : nullptr; }

 private:
  void Present(const platform::AdCard& card, std::function<void(bool)> finish);
  void CloseCard(bool watched);

  Desktop desktop_;
  std::optional<AdCardView> card_;
  std::function<void(bool)> finish_;
  std::unique_ptr<engine::RenderTarget> overlay_;
  int frameWidth_ = 0, frameHeight_ = 0;
};

}  // namespace app
