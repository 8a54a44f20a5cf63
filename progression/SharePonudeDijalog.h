#pragma once
// The share-offer dialog of the main scene; it also pays for an invite.
#include "engine/core/InstanceSlot.h"
#include "progression/SharePonudeBaza.h"

class SharePonudeDijalog : public SharePonudeBaza {
 public:
  static inline engine::InstanceSlot<SharePonudeDijalog> instance;

  void Awake() override { instance = this; }
  void OnDestroy() override { instance.Clear(this); }

  void UspesanGoogleInvite() { uspesniShareovi.push_back("invite"); }
};
