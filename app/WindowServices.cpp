#include "app/WindowServices.h"

#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "platform/Notifications.h"
#include "platform/WebOpener.h"

namespace app {

WindowServices::Desktop WindowServices::Desktop::FromPath() {
  const char* path = std::getenv("PATH");
  Desktop d;
  d.notifier = FindProgram("notify-send", path ? path : "");
  d.opener = FindProgram("xdg-open", path ? path : "");
  return d;
}

WindowServices::WindowServices(Desktop desktop) : desktop_(std::move(desktop)) {
  if (auto* n = platform::OfflineNotificationsOrNull()) {
    n->SetDesktopShower([this](const platform::LocalNotification& note) {
      // False leaves the notification to the log line.
      return !desktop_.notifier.empty() && desktop_.launch(desktop_.notifier, NotifyCommand(note));
    });
  }
  if (auto* web = platform::OfflineWebOrNull()) {
    web->SetDesktopOpener([this](const std::string& url) {
      if (!platform::IsWebAddress(url)) return;  // the service refuses these already
      if (desktop_.opener.empty()) {
        engine::Log::Warning("web: no xdg-open on this desktop for " + url);
      } else if (!desktop_.launch(desktop_.opener, OpenCommand(url))) {
        engine::Log::Warning("web: xdg-open could not be started for " + url);
      }
    });
  }
  if (auto* ads = platform::OfflineAdsOrNull()) {
    ads->SetPresenter([this](const platform::AdCard& card, std::function<void(bool)> finish) {
      Present(card, std::move(finish));
    });
  }
}

WindowServices::~WindowServices() {
  if (auto* n = platform::OfflineNotificationsOrNull()) n->SetDesktopShower({});
  if (auto* web = platform::OfflineWebOrNull()) web->SetDesktopOpener({});
  if (auto* ads = platform::OfflineAdsOrNull()) ads->SetPresenter({});
  // The game is going: the ad was not watched to the end.
  if (card_) CloseCard(false);
}

void WindowServices::Present(const platform::AdCard& card, std::function<void(bool)> finish) {
  if (card_) {
    // The service shows one ad at a time; a second one ends at once.
    if (finish) finish(false);
    return;
  }
  card_.emplace(card);
  finish_ = std::move(finish);
  // Fingers the game saw go down are its no more: it gets their end now.
  for (int finger = 0; finger <= 9; ++finger) engine::Input::PointerCancel(finger);
}

void WindowServices::CloseCard(bool watched) {
  auto finish = std::move(finish_);
  finish_ = {};
  card_.reset();
  if (finish) finish(watched);
}

void WindowServices::Advance(double realSeconds) {
  if (card_) card_->Advance(realSeconds);
}

const engine::RenderTarget& WindowServices::Compose(const engine::RenderTarget& frame) {
  frameWidth_ = frame.width();
  frameHeight_ = frame.height();
  if (!card_) return frame;
  if (!overlay_ || overlay_->width() != frameWidth_ || overlay_->height() != frameHeight_)
    overlay_ = std::make_unique<engine::RenderTarget>(frameWidth_, frameHeight_, false);
  // The game's screen stays as the game drew it; the card goes on a copy.
  for (int y = 0; y < frameHeight_; ++y)
    std::memcpy(overlay_->row(y), frame.row(y), static_cast<size_t>(frameWidth_) * sizeof(uint32_t));
  card_->Draw(*overlay_);
  return *overlay_;
}

bool WindowServices::Intercept(const engine::WindowInput& in, int windowWidth, int windowHeight) {
  if (!card_) return false;
  // The card lies over the presented frame, which is scaled to the window.
  const int fw = frameWidth_ > 0 ? frameWidth_ : windowWidth, fh = frameHeight_ > 0 ? frameHeight_ : windowHeight;
  const engine::Vector2 p{in.x * static_cast<float>(fw) / static_cast<float>(std::max(windowWidth, 1)),
                          in.y * static_cast<float>(fh) / static_cast<float>(std::max(windowHeight, 1))};
  using Kind = engine::WindowInput::Kind;
  if (in.kind == Kind::Down) card_->PointerDown(p, fw, fh);
  if (in.kind == Kind::Up && card_->PointerUp(p, fw, fh)) CloseCard(card_->CountdownDone());
  // The back key closes the ad when its close button would.
  if (in.kind == Kind::Back && card_->CanClose()) CloseCard(card_->CountdownDone());
  return true;
}

}  // namespace app
