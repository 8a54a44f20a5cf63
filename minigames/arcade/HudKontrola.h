#pragma once
// STAND-IN, until draw-lines lands: only what the leaving loaders need of
// the draw-lines game's HUD, which outlives its scene.
#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"

class HudKontrola : public engine::Component {
 public:
  static inline engine::InstanceSlot<HudKontrola> hudKontrola;

  void Awake() override;
  void OnDestroy() override { hudKontrola.Clear(this); }
};
