#pragma once
// STAND-IN, for a room, full screen or dialog whose own screen is not in
// the game yet: a titled panel with a close button ("xDugme", or a room's
// back button "NazadDugme"). Closing returns the way the navigator would: a
// dialog closes all dialogs, a full screen or room goes back to the room it
// was opened from.
#include "mainscene/DijalogSkelet.h"

class PrivremeniPanel : public DijalogSkelet {
 public:
  // true: a dialog; false: a full screen or a room.
  bool dijalog = true;

  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override { Zatvori(); }
  virtual void Zatvori();
};
