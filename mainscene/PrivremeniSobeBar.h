#pragma once
// STAND-IN, until the kitchen reads the room bar itself: the taps on
// the interface it shares with the other care rooms (the room bar, the
// mini-games and shop buttons), with the rooms' click: every sound stops,
// then interface sound 0. The buttons are told apart by the names the
// rooms' tap tables use ("KuhinjaSobaDugme", ...); any other button only
// clicks. Taps wait while the shared interface is hidden, the living room,
// the bathroom or the bedroom (which read their own taps) is shown, a
// dialog or full screen is open, or a level-up is on. Only the shared
// interface's buttons count: the kitchen's own objects answer their own taps.
#include "mainscene/DijalogSkelet.h"

class PrivremeniSobeBar : public DijalogSkelet {
 public:
  void Update() override;
  void KlikNa2DObjekat(const std::string& ime) override;

 private:
  KontrolaProtokaKrozEkrane* Navigator() const;
};
