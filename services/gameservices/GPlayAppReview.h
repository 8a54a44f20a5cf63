#pragma once
// The store's in-app review, asked for by the hub's RateTheGame.
// STAND-IN, until the game services land: it asks the platform for the
// review at once, without the fallback to the game's own rate dialog.
#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"

class GPlayAppReview : public engine::Component {
 public:
  static inline engine::InstanceSlot<GPlayAppReview> _instance;

  // Whether the settings asked (rather than a rate dialog).
  bool calledFromSettings = false;

  void Awake() override { _instance = this; }
  void OnDestroy() override { _instance.Clear(this); }

  void CallAppRate(bool fromSettings);
};
