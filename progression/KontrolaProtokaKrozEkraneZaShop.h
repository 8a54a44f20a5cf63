#pragma once
// The screen flow of the special shop in scenes without the main
// navigator: it switches between the shop screen, the shop's wheel of
// fortune and the shop's share, follow and reward dialogs. It only shows
// and hides them; the hub reaches it through `instance` after a video.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "engine/gfx/TextMesh.h"

class KontrolaProtokaKrozEkraneZaShop : public engine::Component {
 public:
  // Set when shown and kept after (callers test it for a live object).
  static inline engine::InstanceSlot<KontrolaProtokaKrozEkraneZaShop> instance;

  engine::Ref<engine::GameObject> sharePonudeDijalog, followPonudeDijalog, rewardDijalog, wheelDijalog, shopEkran;
  // The reward dialog's amount line.
  engine::Ref<engine::TextMesh> rewardText;

  void OnEnable() override { instance = this; }
  void OnDestroy() override { instance.Clear(this); }

  void UgasiSveDijalogeBezPustanjeAnimcije();
  void PodesiRewardDijalog(int vrednost);
  void UpaliRewardDijalog();
  void UpaliSharePonude();
  void UpaliFollowPonude();
  void UpaliWheelOfFortuneEkran();
  void UpaliShop();
};
