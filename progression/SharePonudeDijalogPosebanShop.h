/*
 * Publishes the dialog in a slot of its own from Awake to OnDestroy; recording shares is left to
 * the base.
 */
#pragma once
// The special shop's share-offer dialog.
#include "engine/core/InstanceSlot.h"
#include "progression/SharePonudeBaza.h"

class SharePonudeDijalogPosebanShop : public SharePonudeBaza {
 public:
  static inline engine::InstanceSlot<SharePonudeDijalogPosebanShop> instance;

  void Awake() override { instance = this; }
  void OnDestroy() override { instance.Clear(this); }
};
