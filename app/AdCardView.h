#pragma once
// The window's full-screen ad: a dark panel with the ad's headline, a
// countdown on the real clock and a close button, drawn over the game's
// frame. Rewarded ads may be closed at once (then they were not watched to
// the end), interstitials once the countdown has run out, app-open ads at
// any time.
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/picture/Raster.h"
#include "engine/picture/RenderTarget.h"
#include "engine/text/Font.h"
#include "platform/Ads.h"

namespace app {

class AdCardView {
 public:
  static constexpr engine::Color32 kPanel{18, 20, 28};
  static constexpr engine::Color32 kCard{44, 48, 66};
  static constexpr engine::Color32 kButton{235, 235, 240};

  explicit AdCardView(const platform::AdCard& card);

  // Real seconds the card has been on screen since the last call.
  void Advance(double seconds);
  bool CountdownDone() const { return left_ <= 0; }
  bool CanClose() const;
  // The line under the headline: the seconds left, or that it is over.
  std::string CountdownText() const;
  const platform::AdCard& Card() const { return card_; }

  // Covers the whole target.
  void Draw(engine::RenderTarget& target);
  // The close button on a target of this size; empty while it is not shown.
  engine::PixelRect CloseButton(int width, int height) const;
  // Pointer in target pixels (origin bottom left). Up answers true when it
  // ends a tap on the close button, that is when the card should close.
  void PointerDown(engine::Vector2 p, int width, int height);
  bool PointerUp(engine::Vector2 p, int width, int height);

 private:
  void DrawText(engine::RenderTarget& target, const std::string& text, int size, float maxWidth, float centreX,
                float baseline, engine::Color32 colour);

  platform::AdCard card_;
  double left_;
  bool pressedClose_ = false;
  std::shared_ptr<engine::Font> font_;
};

}  // namespace app
