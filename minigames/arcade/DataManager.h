#pragma once
// STAND-IN, until draw-lines lands: only what the leaving loaders need of
// the draw-lines game's level data, which outlives its scene.
#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"

class DataManager : public engine::Component {
 public:
  static inline engine::InstanceSlot<DataManager> instance;

  void Awake() override;
  void OnDestroy() override { instance.Clear(this); }
};
