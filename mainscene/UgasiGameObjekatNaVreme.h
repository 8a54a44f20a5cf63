#pragma once
// A thought bubble that hides itself `vreme` seconds after it is shown.
// While it shows, Konstante::aktivanBubble is set (the bedroom waits for it
// before it shows the next one).
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class UgasiGameObjekatNaVreme : public engine::Component {
 public:
  float vreme = 1;  // seconds

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Ugasi();
};
