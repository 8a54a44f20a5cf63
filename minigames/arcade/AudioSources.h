#pragma once
// STAND-IN, until draw-lines lands: only what the leaving loaders need of
// the draw-lines game's sound holder, which outlives its scene.
#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"

class AudioSources : public engine::Component {
 public:
  static inline engine::InstanceSlot<AudioSources> audioSourcesInstance;

  void Awake() override;
  void OnDestroy() override { audioSourcesInstance.Clear(this); }
};
