#pragma once
// The special shop's reward dialog: "+" and the amount (written by the
// special-shop flow) with a coin or a diamond icon by the shop's tab flags.
// It pays nothing itself.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "mainscene/DijalogSkelet.h"

class KontrolaProtokaKrozEkraneZaShop;

class RewardDijalogControllerZaShop : public DijalogSkelet {
 public:
  // After closing, open the share or the follow offers instead.
  static inline bool upaliSharePonudePosle = false;
  static inline bool upaliFollowPonudePosle = false;

  engine::Ref<KontrolaProtokaKrozEkraneZaShop> kontrolaProtokaZaShop;
  engine::Ref<engine::GameObject> icoCoin, icoDiam;

  RewardDijalogControllerZaShop() { imeDijaloga = "RewardDijalogControllerZaShop"; }
  void OnEnable() override;
  void OnDisable() override;
  void KlikNa2DObjekat(const std::string& ime) override;
  void Otpusten(engine::GameObject* pritisnut, engine::GameObject* pusten) override;
  void Nazad() override { Zatvori(); }
  void Zatvori();
};
