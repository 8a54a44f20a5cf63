#pragma once
// The reward dialog of the main scene (dialog 4): "+" and the amount just
// paid, with a coin, or a diamond when the shop's diamond tab asked. It
// pays nothing; whoever pays writes the amount and opens it through the
// navigator (PodesiRewardDijalog).
#include <string>

#include "mainscene/DijalogSkelet.h"

class RewardDijalogController : public DijalogSkelet {
 public:
  // After closing, the share or follow offers instead. No flow sets them.
  static inline bool upaliSharePonudePosle = false;
  static inline bool upaliFollowPonudePosle = false;

  engine::Ref<engine::GameObject> icoCoin;
  engine::Ref<engine::GameObject> icoDiam;

  RewardDijalogController() { imeDijaloga = "RewardDijalog"; }

  void OnEnable() override;
  void OnDisable() override;
  void KlikNa2DObjekat(const std::string& ime) override;
  void Nazad() override { Zatvori(); }
  // Any release over the pressed object of the dialog clicks.
  void Otpusten(engine::GameObject* pritisnut, engine::GameObject* pusten) override;
  void Zatvori();

  // Diamonds only for the diamond tab alone; coins otherwise.
  static bool PrikaziDijamant();
};
